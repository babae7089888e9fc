#pragma once

#include <cstdint>

// The finished game the "GameReview" scene steps through: whoever opens the review (the Stats panel, the
// driver) sets it before loading that scene.
struct ReviewMemory {
    static std::int64_t gameId;
};
