#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/CellSet.h"
#include "board/LineGeometry.h"
#include "board/SearchClock.h"

// The row-by-row search of the Solitaire completion: a board is a sequence of rows, each without three in
// a row, in which no three rows in a row hold a line down a column or a diagonal; the best count is carried
// over pairs of consecutive rows, each row restricted to patterns that hold its marks, or (when a mark may
// be dropped) all but one of them. It advances by the clock, a few row patterns at a time.
class SolitaireRows {
  public:
    using Pattern = std::uint16_t;
    using Marks = std::array<Pattern, LineGeometry::kMaxSide>;

    SolitaireRows(int side, const Marks& marks, bool mayDrop);

    // Works until the clock reads the deadline (without a clock, to the end); true once the board is done.
    bool Advance(const SearchClock* clock, std::int64_t deadline);
    // Once done: the best count with every mark kept (or with one dropped), and a board that reaches it;
    // -1 when none does.
    int Best(bool dropped, CellSet& board) const;

  private:
    // A count of marks plus one; 0 for a pair of rows no board reaches.
    using Score = std::uint8_t;
    // One row's patterns: those without three in a row that hold the row's marks, or all but one of them.
    struct Patterns {
        std::vector<Pattern> patterns;
        std::vector<std::uint8_t> counts;
        std::vector<std::uint8_t> dropped;
    };
    // The best scores over the rows so far, for each pair (a row's pattern, the previous row's pattern), in
    // two layers: no mark dropped, and one mark dropped.
    struct Layer {
        std::size_t width = 0;
        std::vector<Score> kept;
        std::vector<Score> dropped;
    };

    static Patterns PatternsOf(int side, Pattern marks, bool mayDrop);
    void StartLayer();
    // The pairs of the next row with one pattern of the row being finished.
    void Extend(std::size_t i);
    static void BestWithin(std::vector<Score>& scores);
    static std::uint64_t Larger(std::uint64_t a, std::uint64_t b);
    void Trace(std::size_t last, std::size_t previous, bool dropped, CellSet& board) const;

    int side_;
    Pattern full_;
    bool mayDrop_;
    std::vector<Patterns> rows_;
    std::vector<Layer> layers_;
    // The layer being made, for row next_ and the one before, done up to the pattern at pattern_.
    Layer made_;
    std::size_t next_ = 2;
    std::size_t pattern_ = 0;
    bool direct_ = false;
    std::vector<Score> kept_;
    std::vector<Score> dropped_;
};
