#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

// What a body run in a forked child process reported through its pipe, and how the child ended. The body
// runs on a copy of the test's process, so what it changes of the process (its mounts, its user, its
// limits) goes with the child.
struct ChildRun {
    std::string report;
    int status = -1;  // the wait status
};

inline ChildRun RunInChild(const std::function<std::string()>& body) {
    int pipeEnds[2];
    ChildRun run;
    if (pipe(pipeEnds) != 0) return run;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const std::string report = body();
        for (std::size_t written = 0; written < report.size();) {
            const ssize_t got = write(pipeEnds[1], report.data() + written, report.size() - written);
            if (got <= 0) _exit(3);
            written += static_cast<std::size_t>(got);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.report.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    if (child > 0) waitpid(child, &run.status, 0);
    return run;
}
