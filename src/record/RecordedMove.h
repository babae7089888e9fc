#pragma once
#include <cstdint>
#include <string>

// A mark, or the withdrawal of one (Solitaire takes marks back).
enum class MoveKind { Mark, Withdrawal };

// One move of a recorded game.
struct RecordedMove {
    MoveKind kind = MoveKind::Mark;
    int cell = 0;               // row * N + column, row 0 at the top
    std::string side;           // Notakto: "User", "Machine", "First" or "Second"; empty in Solitaire
    std::int64_t playedAt = 0;  // milliseconds since 1970-01-01 UTC

    bool operator==(const RecordedMove&) const = default;
};
