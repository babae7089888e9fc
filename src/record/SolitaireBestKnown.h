#pragma once

// The best known Solitaire count of an N x N board, N = 3..10; 0 for another size.
inline int SolitaireBestKnown(int size) {
    constexpr int kBestKnown[] = {6, 9, 16, 20, 26, 36, 42, 52};
    return size >= 3 && size <= 10 ? kBestKnown[size - 3] : 0;
}
