#include "ChildRuns.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>

namespace {

struct Child {
    std::size_t job;
    int output;
};

void WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

}  // namespace

std::vector<std::string> ChildRuns::Run(const std::vector<Job>& jobs) const {
    std::vector<std::string> results(jobs.size());
    std::map<pid_t, Child> running;
    // Reads a finished child's result. Results are far smaller than a pipe holds, so a child never waits
    // for its reader before it exits.
    auto reapOne = [&running, &results] {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0 && errno != EINTR) {
            for (const auto& entry : running) {
                close(entry.second.output);
                results[entry.second.job] = "error: the job's process was lost";
            }
            running.clear();
            return;
        }
        const auto found = running.find(pid);
        if (found == running.end()) return;
        std::string text = ReadAll(found->second.output);
        close(found->second.output);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text = "error: the job's process failed";
        results[found->second.job] = text;
        running.erase(found);
    };
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        while (static_cast<int>(running.size()) >= atOnce_) reapOne();
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            results[job] = "error: no pipe";
            continue;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeEnds[0]);
            WriteAll(pipeEnds[1], jobs[job]());
            close(pipeEnds[1]);
            _exit(0);
        }
        close(pipeEnds[1]);
        if (pid < 0) {
            close(pipeEnds[0]);
            results[job] = "error: no process";
            continue;
        }
        running[pid] = Child{job, pipeEnds[0]};
    }
    while (!running.empty()) reapOne();
    return results;
}
