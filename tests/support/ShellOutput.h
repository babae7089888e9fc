#pragma once
#include <cstdio>
#include <string>

// What a shell command prints on standard output, without its last line ends; empty when it cannot run.
inline std::string ShellOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// This machine's readings as the system's own tools give them.
inline std::string FirstProcessorModel() {
    return ShellOutput("sed -n 's/^model name[[:space:]]*: *//p' /proc/cpuinfo | head -n 1");
}
inline std::string FirstProcessorMhz() {
    return ShellOutput("awk -F': *' '/^cpu MHz/ { print int($2); exit }' /proc/cpuinfo");
}
inline std::string MemTotalMb() {
    return ShellOutput("awk '/^MemTotal:/ { print int($2 / 1024) }' /proc/meminfo");
}
