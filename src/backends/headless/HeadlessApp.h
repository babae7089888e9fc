#pragma once
#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

class Engine;

// What a headless run needs to start: the seed of the random generator, the persistent data folder, the
// reset of the process-wide values, and the set-up that registers the scenes and opens the first one.
struct HeadlessOptions {
    std::uint64_t seed = 0;
    std::string dataDir;
    std::function<void()> resetProcessValues;
    std::function<bool(Engine&)> setUp;
};

// Runs the game with a virtual clock and no window, driven by the script, echoing every event and
// reading to out. Returns the exit status: 1 if the set-up or a command failed, else 0.
int RunHeadless(const HeadlessOptions& options, std::istream& script, std::ostream& out);
