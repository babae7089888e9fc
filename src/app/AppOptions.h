#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "layout/Scenes.h"
#include "platform/Time.h"

// Where the player's record is kept: in notakto.db in the data folder, or in memory for the run alone.
enum class RecordPlace { File, Memory };

// Everything the command line chooses for one run of the app.
struct AppOptions {
    bool help = false;
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::string dataDir;  // empty: the user's data folder for the app
    std::optional<QuickStart> quickStart;
    std::string scriptFile;                           // empty: standard input
    std::optional<Micros> adFill = kMicrosPerSecond;  // how long an advert takes to load; none: never
    // none: in the file for the window and the page, in memory for a headless run
    std::optional<RecordPlace> record;
};
