#pragma once
#include <filesystem>
#include <string>

// The facts of the machine that cannot change while the app runs, read once from the operating system:
// the processor from /proc/cpuinfo (its nominal frequency from cpufreq where the kernel gives it), the
// processors the scheduler lets this process use (as nproc counts them), the memory from /proc/meminfo
// and the product name from the firmware's tables. A fact the system does not give reads as a clear word
// or 0; nothing fails.
struct HostFacts {
    std::string processorType;
    int processorMhz = 0;
    int processorCount = 0;
    int memoryMb = 0;
    std::string deviceModel;

    // root stands for "/" so that tests can read a machine's files laid out in a folder (the processor
    // count always comes from the scheduler).
    static HostFacts Read(const std::filesystem::path& root = "/");
    // The dedicated video memory the kernel reports for the first graphics card that says (amdgpu does),
    // in megabytes; 0 when none says.
    static int VideoMemoryMb(const std::filesystem::path& root = "/");
};
