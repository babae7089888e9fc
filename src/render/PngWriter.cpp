#include "render/PngWriter.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "render/PngCodec.h"

namespace {

// A temporary is the target's name, then ".tmp-", the writing process's id, "-" and a counter.
const char kTemporaryMark[] = ".tmp-";

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    const std::uint8_t* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, at, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes a rename in folder last through a power loss; where a folder cannot be synced, it stays as it is.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The id of the process that wrote name, when name is one of our temporaries of a picture:
// "NAME.png.tmp-PID-COUNTER".
std::optional<unsigned long long> TemporaryWriter(const std::string& name) {
    const std::string mark = std::string(".png") + kTemporaryMark;
    const std::size_t at = name.rfind(mark);
    if (at == std::string::npos || at == 0) return std::nullopt;
    const std::string rest = name.substr(at + mark.size());
    const std::size_t dash = rest.find('-');
    auto number = [](const std::string& text) {
        return !text.empty() && text.size() <= 19 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string::npos || !number(rest.substr(0, dash)) || !number(rest.substr(dash + 1)))
        return std::nullopt;
    return std::stoull(rest.substr(0, dash));
}

// Is the process that wrote a temporary still running (and so perhaps still writing it)?
bool WriterRuns(unsigned long long pid) {
    if (pid == 0 || pid > static_cast<unsigned long long>(INT_MAX)) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
                      std::string* error) {
    auto fail = [&](const std::string& reason) {
        if (error) *error = FailureLine(path, reason);
        return false;
    };
    if (path.empty()) return fail("no file name");
    const std::vector<std::uint8_t> bytes = PngCodec::Encode(width, height, rgb);
    if (bytes.empty()) return fail("the picture could not be encoded");

    const std::filesystem::path target(path);
    std::error_code ignored;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ignored);

    static std::atomic<unsigned> counter{0};
    const std::string temporary =
        path + kTemporaryMark + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1));
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    if (!WriteAll(fd, bytes) || fsync(fd) != 0) {
        const int cause = errno;
        close(fd);
        unlink(temporary.c_str());
        return fail(std::strerror(cause));
    }
    if (close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(temporary.c_str());
        return fail(std::strerror(cause));
    }
    SyncFolder(target.parent_path());
    return true;
}

std::string PngWriter::FailureLine(const std::string& path, const std::string& reason) {
    return "could not write " + path + ": " + reason;
}

void PngWriter::RemoveStaleTemporaries(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<unsigned long long> writer = TemporaryWriter(entry->path().filename().string());
        std::error_code ignored;
        if (!writer || !entry->is_regular_file(ignored) || WriterRuns(*writer)) continue;
        std::filesystem::remove(entry->path(), ignored);
    }
}
