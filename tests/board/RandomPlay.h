#pragma once
#include <random>
#include <vector>

#include "board/LineBoard.h"

// The marks of a game of free cells drawn at random, up to the number of marks or until none is free.
inline std::vector<int> RandomMarks(int side, int marks, std::mt19937& random) {
    LineBoard board(side);
    std::vector<int> made;
    while (static_cast<int>(made.size()) < marks) {
        std::vector<int> free;
        for (int cell = 0; cell < side * side; ++cell) {
            if (board.IsFree(cell)) free.push_back(cell);
        }
        if (free.empty()) break;
        made.push_back(free[random() % free.size()]);
        board.Place(made.back());
    }
    return made;
}

// A whole game of free cells drawn at random, played to its end.
inline std::vector<int> RandomGame(int side, std::mt19937& random) {
    return RandomMarks(side, side * side, random);
}

// The position those marks reach.
inline LineBoard RandomPosition(int side, int marks, std::mt19937& random) {
    LineBoard board(side);
    for (int cell : RandomMarks(side, marks, random)) board.Place(cell);
    return board;
}
