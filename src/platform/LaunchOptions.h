#pragma once
#include <cstdint>
#include <functional>
#include <string>

class Engine;

// What a backend needs to start the game: the seed of the random generator, the persistent data folder,
// the reset of the process-wide values, and the set-up that registers the scenes and opens the first one.
struct LaunchOptions {
    std::uint64_t seed = 0;
    std::string dataDir;
    std::function<void()> resetProcessValues;
    std::function<bool(Engine&)> setUp;
};
