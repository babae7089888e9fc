#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ShellOutput.h"
#include "support/TempFolder.h"
#include "system/HostFacts.h"

namespace {

// Writes text as the file at path (a machine path such as "/proc/cpuinfo") under the folder.
void Lay(const TempFolder& root, const std::string& path, const std::string& text) {
    const std::filesystem::path file = root.path() / std::filesystem::path(path).relative_path();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

const char* kX86CpuInfo =
    "processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel name\t: AMD Ryzen 7 5800X 8-Core Processor\n"
    "cpu MHz\t\t: 3792.874\n\nprocessor\t: 1\nmodel name\t: AMD Ryzen 7 5800X 8-Core Processor\n"
    "cpu MHz\t\t: 2200.000\n";

TEST(HostFacts, ReadsTheProcessorMemoryAndModelAsTheKernelWritesThem) {
    const TempFolder root;
    Lay(root, "/proc/cpuinfo", kX86CpuInfo);
    Lay(root, "/proc/meminfo", "MemTotal:       16318480 kB\nMemFree:         1234567 kB\n");
    Lay(root, "/sys/class/dmi/id/product_name", "ThinkPad X1 Carbon Gen 9\n");
    const HostFacts facts = HostFacts::Read(root.path());
    EXPECT_EQ(facts.processorType, "AMD Ryzen 7 5800X 8-Core Processor");
    EXPECT_EQ(facts.processorMhz, 3792);  // the first processor's clock, in whole megahertz
    EXPECT_EQ(facts.memoryMb, 15936);     // 16318480 KiB
    EXPECT_EQ(facts.deviceModel, "ThinkPad X1 Carbon Gen 9");
    EXPECT_GE(facts.processorCount, 1);
}

TEST(HostFacts, PrefersTheNominalFrequencyAndReadsArmBoards) {
    const TempFolder root;
    Lay(root, "/proc/cpuinfo",
        "processor\t: 0\nBogoMIPS\t: 108.00\nCPU part\t: 0xd08\n\nHardware\t: BCM2835\nModel\t\t: Raspberry "
        "Pi 4\n");
    Lay(root, "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "1800000\n");
    // The device tree's model ends with a NUL byte.
    Lay(root, "/sys/firmware/devicetree/base/model", std::string("Raspberry Pi 4 Model B Rev 1.4\0", 31));
    const HostFacts facts = HostFacts::Read(root.path());
    EXPECT_EQ(facts.processorType, "BCM2835");
    EXPECT_EQ(facts.processorMhz, 1800);
    EXPECT_EQ(facts.deviceModel, "Raspberry Pi 4 Model B Rev 1.4");
}

TEST(HostFacts, WhatTheSystemDoesNotSayReadsAsAClearWordOrZero) {
    const TempFolder root;
    HostFacts facts = HostFacts::Read(root.path());
    EXPECT_EQ(facts.processorType, "Unknown processor");
    EXPECT_EQ(facts.processorMhz, 0);
    EXPECT_EQ(facts.memoryMb, 0);
    EXPECT_EQ(facts.deviceModel, "Unknown device");
    EXPECT_EQ(HostFacts::VideoMemoryMb(root.path()), 0);

    // Files that are there but say nothing useful.
    Lay(root, "/proc/cpuinfo", "model name\t:\ncpu MHz\t\t: fast\n");
    Lay(root, "/proc/meminfo", "MemTotal: lots\n");
    Lay(root, "/sys/class/dmi/id/product_name", "  \n");
    Lay(root, "/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "-5\n");
    facts = HostFacts::Read(root.path());
    EXPECT_EQ(facts.processorType, "Unknown processor");
    EXPECT_EQ(facts.processorMhz, 0);
    EXPECT_EQ(facts.memoryMb, 0);
    EXPECT_EQ(facts.deviceModel, "Unknown device");
}

TEST(HostFacts, VideoMemoryComesFromTheFirstCardThatReportsIt) {
    const TempFolder root;
    Lay(root, "/sys/class/drm/card0/device/vendor", "0x8086\n");
    Lay(root, "/sys/class/drm/card1/device/mem_info_vram_total", "8573157376\n");
    EXPECT_EQ(HostFacts::VideoMemoryMb(root.path()), 8176);
}

TEST(HostFacts, ThisMachineAgreesWithProcAndNproc) {
    const HostFacts facts = HostFacts::Read();
    EXPECT_EQ(std::to_string(facts.processorCount), ShellOutput("nproc"));
    EXPECT_EQ(std::to_string(facts.memoryMb), MemTotalMb());
    if (const std::string model = FirstProcessorModel(); !model.empty()) {
        EXPECT_EQ(facts.processorType, model);
    }
}

}  // namespace
