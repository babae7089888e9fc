#include "system/HostFacts.h"

#include <sched.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr const char* kUnknownProcessor = "Unknown processor";
constexpr const char* kUnknownDevice = "Unknown device";

std::filesystem::path Under(const std::filesystem::path& root, const std::string& path) {
    return root / std::filesystem::path(path).relative_path();
}

std::string Trim(const std::string& text) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c) && c != '\0'; };
    const auto begin = std::find_if(text.begin(), text.end(), notSpace);
    const auto end = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    return begin < end ? std::string(begin, end) : std::string();
}

// The first line of a small file, trimmed; nothing when it cannot be read or is blank.
std::optional<std::string> FirstLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    line = Trim(line);
    if (line.empty()) return std::nullopt;
    return line;
}

// The leading whole number of text ("1996.249" gives 1996), if it starts with one.
std::optional<long long> LeadingNumber(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc() || stop == text.data()) return std::nullopt;
    return value;
}

int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, 2'000'000'000));
}

// The value of a "key : value" line of a /proc file: of the first key in keys that has a line with a
// value, its first such line.
std::optional<std::string> ProcValue(const std::filesystem::path& path,
                                     std::initializer_list<const char*> keys) {
    std::map<std::string, std::string> first;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string value = Trim(line.substr(colon + 1));
        if (!value.empty()) first.emplace(Trim(line.substr(0, colon)), value);
    }
    for (const char* key : keys) {
        if (auto found = first.find(key); found != first.end()) return found->second;
    }
    return std::nullopt;
}

std::string ProcessorType(const std::filesystem::path& root) {
    // x86 names the model; ARM kernels give the board's hardware or the processor instead.
    if (auto name =
            ProcValue(Under(root, "/proc/cpuinfo"), {"model name", "Hardware", "Processor", "cpu model"}))
        return *name;
    return kUnknownProcessor;
}

int ProcessorMhz(const std::filesystem::path& root) {
    // cpufreq gives the nominal top frequency in kHz; without it, the clock cpuinfo reports.
    if (auto khz = FirstLine(Under(root, "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"))) {
        if (auto value = LeadingNumber(*khz); value && *value > 0) return ClampToInt(*value / 1000);
    }
    if (auto mhz = ProcValue(Under(root, "/proc/cpuinfo"), {"cpu MHz", "clock"})) {
        if (auto value = LeadingNumber(*mhz)) return ClampToInt(*value);
    }
    return 0;
}

// The processors the scheduler lets this process run on, as nproc counts them.
int ProcessorCount() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
#endif
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int MemoryMb(const std::filesystem::path& root) {
    if (auto total = ProcValue(Under(root, "/proc/meminfo"), {"MemTotal"})) {
        if (auto kib = LeadingNumber(*total)) return ClampToInt(*kib / 1024);
    }
    return 0;
}

std::string DeviceModel(const std::filesystem::path& root) {
    for (const char* path : {"/sys/class/dmi/id/product_name", "/sys/firmware/devicetree/base/model",
                             "/proc/device-tree/model"}) {
        if (auto model = FirstLine(Under(root, path))) return *model;
    }
    return kUnknownDevice;
}

}  // namespace

HostFacts HostFacts::Read(const std::filesystem::path& root) {
    HostFacts facts;
    facts.processorType = ProcessorType(root);
    facts.processorMhz = ProcessorMhz(root);
    facts.processorCount = ProcessorCount();
    facts.memoryMb = MemoryMb(root);
    facts.deviceModel = DeviceModel(root);
    return facts;
}

int HostFacts::VideoMemoryMb(const std::filesystem::path& root) {
    std::error_code error;
    const std::filesystem::path cards = Under(root, "/sys/class/drm");
    std::vector<std::filesystem::path> found;
    for (std::filesystem::directory_iterator it(cards, error), end; !error && it != end; it.increment(error))
        found.push_back(it->path() / "device" / "mem_info_vram_total");
    std::sort(found.begin(), found.end());
    for (const auto& path : found) {
        if (auto bytes = FirstLine(path)) {
            if (auto value = LeadingNumber(*bytes); value && *value > 0) return ClampToInt(*value >> 20);
        }
    }
    return 0;
}
