#pragma once

// What the game screen keeps of the player's choices from one board to the next for the rest of the run:
// process-wide, reset with the other process-wide values.
struct GameScreenMemory {
    // The Solitaire numbering toggle is on.
    static bool numbering;
};
