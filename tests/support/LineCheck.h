#pragma once

// The rule of both games worked out by brute force, for checks independent of the game's own code: would a
// mark on (r, c) stand in a line of three marks? marked(r, c) says whether a cell holds a mark and must
// answer false off the board.
template <class Marked>
bool CompletesLine(int r, int c, const Marked& marked) {
    const int steps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    for (const auto& step : steps) {
        for (int from = -2; from <= 0; ++from) {
            int others = 0;
            for (int i = from; i < from + 3; ++i) {
                if (i != 0) others += marked(r + i * step[0], c + i * step[1]);
            }
            if (others == 2) return true;
        }
    }
    return false;
}
