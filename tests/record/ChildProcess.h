#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

// A forked child process and the reading end of the pipe it writes to. The body runs on a copy of the
// test's process, so what it changes of the process (its mounts, its user, its limits) goes with the child;
// it is given the writing end and never returns.
struct Child {
    pid_t pid = -1;
    int reports = -1;
};

inline Child StartChild(const std::function<void(int reports)>& body) {
    int ends[2];
    if (pipe(ends) != 0) return Child{};
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        body(ends[1]);
        _exit(0);
    }
    close(ends[1]);
    return Child{pid, ends[0]};
}

// What a body run in a child process returned, and how the child ended.
struct ChildRun {
    std::string report;
    int status = -1;  // the wait status
};

inline ChildRun RunInChild(const std::function<std::string()>& body) {
    ChildRun run;
    const Child child = StartChild([&](int reports) {
        const std::string report = body();
        for (std::size_t written = 0; written < report.size();) {
            const ssize_t got = write(reports, report.data() + written, report.size() - written);
            if (got <= 0) _exit(3);
            written += static_cast<std::size_t>(got);
        }
    });
    if (child.pid < 0) return run;
    char buffer[4096];
    for (ssize_t got; (got = read(child.reports, buffer, sizeof buffer)) > 0;)
        run.report.append(buffer, static_cast<std::size_t>(got));
    close(child.reports);
    waitpid(child.pid, &run.status, 0);
    return run;
}
