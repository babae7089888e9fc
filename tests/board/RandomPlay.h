#pragma once
#include <random>
#include <vector>

#include "board/LineBoard.h"

// A position reached by marking free cells drawn at random, up to the number of marks or until none is
// free.
inline LineBoard RandomPosition(int side, int marks, std::mt19937& random) {
    LineBoard board(side);
    for (int made = 0; made < marks; ++made) {
        std::vector<int> free;
        for (int cell = 0; cell < side * side; ++cell) {
            if (board.IsFree(cell)) free.push_back(cell);
        }
        if (free.empty()) break;
        board.Place(free[random() % free.size()]);
    }
    return board;
}
