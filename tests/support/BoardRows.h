#pragma once
#include <string>
#include <vector>

#include "board/LineBoard.h"

// The board from rows of text, one character a cell: 'X' marked, '#' blocked, anything else free.
inline LineBoard BoardFromRows(const std::vector<std::string>& rows) {
    const int n = static_cast<int>(rows.size());
    CellSet marked, blocked;
    for (int i = 0; i < n * n; ++i) {
        if (rows[i / n][i % n] == 'X') marked.Add(i);
        if (rows[i / n][i % n] == '#') blocked.Add(i);
    }
    return LineBoard(n, marked, blocked);
}
