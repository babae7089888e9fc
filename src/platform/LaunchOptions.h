#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Time.h"

class Engine;

// What a backend needs to start the game: the seed of the random generator, the persistent data folder,
// the reset of the process-wide values, the set-up that registers the scenes and opens the first one, and
// how long an advert takes to load (none: no advert is ever served).
struct LaunchOptions {
    std::uint64_t seed = 0;
    std::string dataDir;
    std::function<void()> resetProcessValues;
    std::function<bool(Engine&)> setUp;
    std::optional<Micros> adFill = kMicrosPerSecond;
};
