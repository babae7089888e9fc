#pragma once
#include <cstdint>
#include <string>

#include "record/GameSettings.h"

// A finished game as the review lists it.
struct GameSummary {
    std::int64_t id = 0;  // what Moves() takes
    GameSettings settings;
    std::int64_t startedAt = 0;  // milliseconds since 1970-01-01 UTC
    std::int64_t endedAt = 0;
    // "won" or "lost": for the user against the machine, for the first user ("User 1") between two users,
    // and in Solitaire whether the best known count was reached.
    std::string result;
    std::string winner;  // Notakto: the side that made the last mark; empty in Solitaire
    int finalCount = 0;  // marks on the board at the (last) end
    int bestCount = 0;   // Solitaire: the best count of the game's ends; else the final count
    int moveCount = 0;
};
