#pragma once
#include <functional>
#include <string>
#include <vector>

// Runs jobs each in a child process of its own, a few at a time, so that games on the game screen (whose
// match settings are process-wide) can run side by side. A job's result is the short text it returns; a
// job whose process fails gives "error: ..." instead.
class ChildRuns {
  public:
    using Job = std::function<std::string()>;

    explicit ChildRuns(int atOnce) : atOnce_(atOnce < 1 ? 1 : atOnce) {}

    // The results in the order of the jobs. Call it before the process starts threads of its own.
    std::vector<std::string> Run(const std::vector<Job>& jobs) const;

  private:
    int atOnce_;
};
