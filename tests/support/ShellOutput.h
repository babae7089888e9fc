#pragma once
#include <cstdio>
#include <string>

// A shell command's run: every byte it printed on standard output, and its wait status (-1 when it could
// not be run).
struct CommandRun {
    std::string out;
    int status = -1;
};

inline CommandRun RunCommand(const std::string& command) {
    CommandRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.out.append(buffer, got);
        run.status = pclose(pipe);
    }
    return run;
}

// What a shell command prints on standard output, without its last line ends; empty when it cannot run.
inline std::string ShellOutput(const std::string& command) {
    std::string out = RunCommand(command).out;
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
