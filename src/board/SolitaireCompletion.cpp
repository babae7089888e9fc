#include "board/SolitaireCompletion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "board/LineGeometry.h"

namespace {

using Pattern = std::uint16_t;
// A count of marks plus one; 0 for a pair of rows no board reaches.
using Score = std::uint8_t;

constexpr int kSmallest = 3;

// One row's patterns: those without three in a row that hold the row's marks, or (with a mark dropped)
// all but exactly one of them.
struct RowPatterns {
    std::vector<Pattern> patterns;
    std::vector<std::uint8_t> counts;
    std::vector<std::uint8_t> dropped;
};

bool ThreeInARow(Pattern row) {
    return (row & (row >> 1) & (row >> 2)) != 0;
}

// The cells of the row before the previous one that may not be marked, given the previous row and the
// next one: each would complete a column or a diagonal.
Pattern Forbidden(Pattern previous, Pattern next, Pattern full) {
    return ((previous & next) | ((previous >> 1) & (next >> 2)) | ((previous << 1) & (next << 2))) & full;
}

bool Fits(Pattern before, Pattern previous, Pattern next, Pattern full) {
    return (before & Forbidden(previous, next, full)) == 0;
}

RowPatterns PatternsOf(int side, Pattern marks, bool mayDrop) {
    RowPatterns row;
    for (int pattern = 0; pattern < (1 << side); ++pattern) {
        const auto p = static_cast<Pattern>(pattern);
        if (ThreeInARow(p)) continue;
        const int missing = __builtin_popcount(marks & ~p);
        if (missing > (mayDrop ? 1 : 0)) continue;
        row.patterns.push_back(p);
        row.counts.push_back(static_cast<std::uint8_t>(__builtin_popcount(p)));
        row.dropped.push_back(static_cast<std::uint8_t>(missing));
    }
    return row;
}

// The best scores over the rows so far, for each pair (this row's pattern, the previous row's pattern),
// in two layers: no mark dropped, and one mark dropped.
struct Layer {
    std::size_t width = 0;
    std::vector<Score> kept;
    std::vector<Score> dropped;
};

class RowSearch {
  public:
    RowSearch(int side, const std::array<Pattern, LineGeometry::kMaxSide>& marks, bool mayDrop)
        : side_(side), full_(static_cast<Pattern>((1 << side) - 1)), mayDrop_(mayDrop) {
        // Two empty rows above the board start it.
        rows_.push_back({{0}, {0}, {0}});
        rows_.push_back({{0}, {0}, {0}});
        for (int r = 0; r < side; ++r)
            rows_.push_back(PatternsOf(side, marks[static_cast<std::size_t>(r)], mayDrop));
        layers_.push_back({1, {1}, {0}});
        for (std::size_t r = 2; r < rows_.size(); ++r) layers_.push_back(Next(r));
    }

    // The best count over the whole board, in the layer asked, and a board that reaches it.
    int Best(bool dropped, CellSet& board) const {
        const Layer& last = layers_.back();
        const std::vector<Score>& scores = dropped ? last.dropped : last.kept;
        const auto best = std::max_element(scores.begin(), scores.end());
        if (best == scores.end() || *best == 0) return -1;
        const auto at = static_cast<std::size_t>(best - scores.begin());
        Trace(at / last.width, at % last.width, dropped, board);
        return *best - 1;
    }

  private:
    Layer Next(std::size_t r) {
        const RowPatterns &next = rows_[r], &row = rows_[r - 1], &before = rows_[r - 2];
        const Layer& layer = layers_.back();
        Layer made{row.patterns.size(), std::vector<Score>(next.patterns.size() * row.patterns.size(), 0),
                   std::vector<Score>(next.patterns.size() * row.patterns.size(), 0)};
        // Each pair of this row and the next takes the best score over the rows before that fit them. With
        // few patterns before, they are tried one by one; with many, the best score within every set of
        // cells is worked out first, and a pair looks up the set of cells it allows.
        const bool direct = before.patterns.size() * next.patterns.size() < (std::size_t{1} << side_) * side_;
        std::vector<Score> kept(direct ? 0 : std::size_t{1} << side_), dropped(kept.size());
        for (std::size_t i = 0; i < row.patterns.size(); ++i) {
            const Score* keptRow = &layer.kept[i * layer.width];
            const Score* droppedRow = &layer.dropped[i * layer.width];
            if (!direct) {
                std::fill(kept.begin(), kept.end(), 0);
                for (std::size_t j = 0; j < before.patterns.size(); ++j)
                    kept[before.patterns[j]] = keptRow[j];
                BestWithin(kept);
                if (mayDrop_) {
                    std::fill(dropped.begin(), dropped.end(), 0);
                    for (std::size_t j = 0; j < before.patterns.size(); ++j)
                        dropped[before.patterns[j]] = droppedRow[j];
                    BestWithin(dropped);
                }
            }
            for (std::size_t x = 0; x < next.patterns.size(); ++x) {
                const Pattern forbidden = Forbidden(row.patterns[i], next.patterns[x], full_);
                Score keptBest = 0, droppedBest = 0;
                if (direct) {
                    for (std::size_t j = 0; j < before.patterns.size(); ++j) {
                        if (before.patterns[j] & forbidden) continue;
                        keptBest = std::max(keptBest, keptRow[j]);
                        droppedBest = std::max(droppedBest, droppedRow[j]);
                    }
                } else {
                    keptBest = kept[full_ & ~forbidden];
                    if (mayDrop_) droppedBest = dropped[full_ & ~forbidden];
                }
                const std::size_t at = x * made.width + i;
                if (next.dropped[x] == 0) {
                    if (keptBest) made.kept[at] = static_cast<Score>(keptBest + next.counts[x]);
                    if (droppedBest) made.dropped[at] = static_cast<Score>(droppedBest + next.counts[x]);
                } else if (keptBest) {
                    made.dropped[at] = static_cast<Score>(keptBest + next.counts[x]);
                }
            }
        }
        return made;
    }

    // Every entry becomes the best over the sets within it: for each cell in turn, a set with the cell takes
    // the better of its own score and that of the set without it. Eight scores go in one 64-bit word.
    static void BestWithin(std::vector<Score>& scores) {
        const std::size_t words = scores.size() / 8;
        std::array<std::uint64_t, (1u << LineGeometry::kMaxSide) / 8> packed;
        std::memcpy(packed.data(), scores.data(), scores.size());
        constexpr std::uint64_t kWithin[3] = {0xff00ff00ff00ff00ULL, 0xffff0000ffff0000ULL,
                                              0xffffffff00000000ULL};
        for (int bit = 0; bit < 3; ++bit) {
            for (std::size_t w = 0; w < words; ++w) {
                const std::uint64_t word = packed[w];
                packed[w] = (word & ~kWithin[bit]) | (Larger(word, word << (8 << bit)) & kWithin[bit]);
            }
        }
        for (std::size_t step = 1; step < words; step <<= 1) {
            for (std::size_t base = 0; base < words; base += step << 1) {
                for (std::size_t w = base; w < base + step; ++w)
                    packed[w + step] = Larger(packed[w + step], packed[w]);
            }
        }
        std::memcpy(scores.data(), packed.data(), scores.size());
    }

    // The larger of each pair of bytes, for bytes below 128 (scores are at most 101).
    static std::uint64_t Larger(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
        const std::uint64_t bNotSmaller = (((b | kHigh) - a) & kHigh) >> 7;
        const std::uint64_t pick = bNotSmaller * 0xff;
        return (b & pick) | (a & ~pick);
    }

    // The rows of a best board back from the last: for each row, a pattern of the row before that gives
    // the score.
    void Trace(std::size_t last, std::size_t previous, bool dropped, CellSet& board) const {
        std::size_t i = last, j = previous;
        for (std::size_t r = rows_.size() - 1; r >= 2; --r) {
            const RowPatterns &row = rows_[r], &above = rows_[r - 1], &before = rows_[r - 2];
            const Layer &layer = layers_[r - 1], &earlier = layers_[r - 2];
            const Score score = (dropped ? layer.dropped : layer.kept)[i * layer.width + j];
            for (int cell = 0; cell < side_; ++cell) {
                if ((row.patterns[i] >> cell) & 1) board.Add(static_cast<int>(r - 2) * side_ + cell);
            }
            if (r == 2) break;
            const bool droppedAbove = dropped && row.dropped[i] == 0;
            for (std::size_t k = 0; k < before.patterns.size(); ++k) {
                const Score from = (droppedAbove ? earlier.dropped : earlier.kept)[j * earlier.width + k];
                if (from && from + row.counts[i] == score &&
                    Fits(before.patterns[k], above.patterns[j], row.patterns[i], full_)) {
                    dropped = droppedAbove;
                    i = j;
                    j = k;
                    break;
                }
            }
        }
    }

    int side_;
    Pattern full_;
    bool mayDrop_;
    std::vector<RowPatterns> rows_;
    std::vector<Layer> layers_;
};

}  // namespace

SolitaireCompletion::Result SolitaireCompletion::Analyse(const LineBoard& board, int target) {
    Result result;
    const int side = board.side();
    if (side < kSmallest || side > LineGeometry::kMaxSide) return result;
    std::array<Pattern, LineGeometry::kMaxSide> marks{};
    for (int cell = 0; cell < side * side; ++cell) {
        if (board.IsMarked(cell))
            marks[static_cast<std::size_t>(cell / side)] |= static_cast<Pattern>(1 << (cell % side));
    }
    result.reachable = RowSearch(side, marks, false).Best(false, result.best);
    if (result.reachable >= target) return result;
    const RowSearch dropping(side, marks, true);
    CellSet after;
    const int reachable = dropping.Best(true, after);
    if (reachable <= result.reachable) return result;
    for (int cell = 0; cell < side * side; ++cell) {
        if (board.IsMarked(cell) && !after.Has(cell)) result.withdraw = cell;
    }
    result.reachableAfterWithdraw = reachable;
    result.bestAfterWithdraw = after;
    return result;
}
