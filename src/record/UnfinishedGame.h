#pragma once
#include <cstdint>
#include <vector>

#include "record/GameSettings.h"
#include "record/RecordedMove.h"

// The game left in progress, with what its screen needs to be built again as it was: the settings, every
// move in order (replayed through the rules, they give the board, the counts and whose turn it is) and the
// state of the numbering toggle.
struct UnfinishedGame {
    GameSettings settings;
    std::vector<RecordedMove> moves;
    bool numbering = false;
    std::int64_t startedAt = 0;  // milliseconds since 1970-01-01 UTC
};
