#include "BruteForceNotakto.h"

std::vector<bool> BruteForceNotakto::Key(const LineBoard& board) {
    std::vector<bool> key;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) key.push_back(board.IsMarked(cell));
    return key;
}

bool BruteForceNotakto::Wins(const LineBoard& board) {
    const std::vector<bool> key = Key(board);
    const auto known = known_.find(key);
    if (known != known_.end()) return known->second;
    bool wins = false;
    for (int cell = 0; cell < board.side() * board.side() && !wins; ++cell) {
        if (!board.IsFree(cell)) continue;
        LineBoard next = board;
        next.Place(cell);
        wins = !Wins(next);
    }
    known_[key] = wins;
    return wins;
}

std::vector<int> BruteForceNotakto::WinningMoves(const LineBoard& board) {
    std::vector<int> moves;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) {
        if (!board.IsFree(cell)) continue;
        LineBoard next = board;
        next.Place(cell);
        if (!Wins(next)) moves.push_back(cell);
    }
    return moves;
}

int BruteForceNotakto::WinningReplies(const LineBoard& board, int cell) {
    LineBoard next = board;
    next.Place(cell);
    return static_cast<int>(WinningMoves(next).size());
}
