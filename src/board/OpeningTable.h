#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/LineBoard.h"

// The answers of the exact search for the openings of one board size, worked out beforehand where the
// live search would take too long: every position the Expert can meet on its turn before a number of
// marks, each kept once for its eight images under the square's symmetries.
//
// Its bytes: "NTKO", a version (1), the side, the mark limit, a spare byte, the number of entries (32
// bits, little-endian), then the entries in increasing order of their marks, 7 bytes each, little-endian:
// bits 0-35 the least image of the marks (bit row * N + column), 36-41 the move in that image, 42 set
// when the move wins, 43-48 the opponent's winning replies after it, 49-54 the position's winning moves.
class OpeningTable {
  public:
    struct Entry {
        bool wins = false;
        int cell = kNoCell;
        int winningReplies = 0;
        int winningMoves = 0;
    };
    struct Record {
        std::uint64_t marks;
        Entry entry;
    };

    OpeningTable() = default;
    // The table in the bytes; bytes it cannot read give an empty table.
    OpeningTable(const unsigned char* bytes, std::size_t size);
    // The table the app is built with for the side (5 x 5 before 3 marks, 6 x 6 before 6), or an empty one.
    static const OpeningTable& Builtin(int side);
    static std::vector<unsigned char> Encode(int side, int marksBelow, std::vector<Record> records);

    int side() const { return side_; }
    int marksBelow() const { return marksBelow_; }
    const std::vector<Record>& records() const { return records_; }

    // The entry for a position of the table's size with fewer marks than its limit, whose blocked cells
    // are exactly those its marks block; the move is a cell of the position as it is.
    bool Find(const LineBoard& board, Entry& entry) const;

  private:
    int side_ = 0;
    int marksBelow_ = 0;
    std::vector<Record> records_;
};
