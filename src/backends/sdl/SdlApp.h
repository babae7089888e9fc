#pragma once
#include <cstdint>
#include <functional>
#include <string>

class Engine;

// What the windowed app needs to start: the seed of the random generator, the persistent data folder, the
// reset of the process-wide values, and the set-up that registers the scenes and opens the first one.
struct WindowOptions {
    std::uint64_t seed = 0;
    std::string dataDir;
    std::function<void()> resetProcessValues;
    std::function<bool(Engine&)> setUp;
};

// Runs the game in a resizable window until it is closed or quits; returns the exit status. Without a
// display it prints one line naming the headless way to run and returns non-zero.
int RunWindowed(const WindowOptions& options);
