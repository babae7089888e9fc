#include "board/SolitaireRows.h"

#include <algorithm>
#include <cstring>

namespace {

// The clock is read once in this many row patterns.
constexpr std::size_t kClockPeriod = 8;

bool ThreeInARow(SolitaireRows::Pattern row) {
    return (row & (row >> 1) & (row >> 2)) != 0;
}

// The cells of the row before the previous one that may not be marked, given the previous row and the
// next one: each would complete a column or a diagonal.
SolitaireRows::Pattern Forbidden(SolitaireRows::Pattern previous, SolitaireRows::Pattern next,
                                 SolitaireRows::Pattern full) {
    return ((previous & next) | ((previous >> 1) & (next >> 2)) | ((previous << 1) & (next << 2))) & full;
}

}  // namespace

SolitaireRows::SolitaireRows(int side, const Marks& marks, bool mayDrop)
    : side_(side), full_(static_cast<Pattern>((1 << side) - 1)), mayDrop_(mayDrop) {
    // Two empty rows above the board start it.
    rows_.push_back({{0}, {0}, {0}});
    rows_.push_back({{0}, {0}, {0}});
    for (int r = 0; r < side; ++r)
        rows_.push_back(PatternsOf(side, marks[static_cast<std::size_t>(r)], mayDrop));
    layers_.push_back({1, {1}, {0}});
    StartLayer();
}

SolitaireRows::Patterns SolitaireRows::PatternsOf(int side, Pattern marks, bool mayDrop) {
    Patterns row;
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

void SolitaireRows::StartLayer() {
    if (next_ >= rows_.size()) return;
    const std::size_t pairs = rows_[next_].patterns.size() * rows_[next_ - 1].patterns.size();
    made_ = {rows_[next_ - 1].patterns.size(), std::vector<Score>(pairs, 0), std::vector<Score>(pairs, 0)};
    pattern_ = 0;
    // Each pair of a row and the next takes the best score over the rows before that fit them. With few
    // patterns before, they are tried one by one; with many, the best score within every set of cells is
    // worked out first, and a pair looks up the set of cells it allows.
    const std::size_t sets = std::size_t{1} << side_;
    direct_ = rows_[next_ - 2].patterns.size() * rows_[next_].patterns.size() <
              sets * static_cast<std::size_t>(side_);
    kept_.assign(direct_ ? 0 : sets, 0);
    dropped_.assign(direct_ || !mayDrop_ ? 0 : sets, 0);
}

bool SolitaireRows::Advance(const SearchClock* clock, std::int64_t deadline) {
    while (next_ < rows_.size()) {
        if (pattern_ < rows_[next_ - 1].patterns.size()) {
            if (clock && pattern_ % kClockPeriod == 0 && clock->NowMicros() >= deadline) return false;
            Extend(pattern_++);
            continue;
        }
        layers_.push_back(std::move(made_));
        ++next_;
        StartLayer();
    }
    return true;
}

void SolitaireRows::Extend(std::size_t i) {
    const Patterns &next = rows_[next_], &row = rows_[next_ - 1], &before = rows_[next_ - 2];
    const Layer& layer = layers_.back();
    const Score* keptRow = layer.kept.data() + i * layer.width;
    const Score* droppedRow = layer.dropped.data() + i * layer.width;
    if (!direct_) {
        std::fill(kept_.begin(), kept_.end(), 0);
        for (std::size_t j = 0; j < before.patterns.size(); ++j) kept_[before.patterns[j]] = keptRow[j];
        BestWithin(kept_);
        if (mayDrop_) {
            std::fill(dropped_.begin(), dropped_.end(), 0);
            for (std::size_t j = 0; j < before.patterns.size(); ++j)
                dropped_[before.patterns[j]] = droppedRow[j];
            BestWithin(dropped_);
        }
    }
    for (std::size_t x = 0; x < next.patterns.size(); ++x) {
        const Pattern forbidden = Forbidden(row.patterns[i], next.patterns[x], full_);
        Score keptBest = 0, droppedBest = 0;
        if (direct_) {
            for (std::size_t j = 0; j < before.patterns.size(); ++j) {
                if (before.patterns[j] & forbidden) continue;
                keptBest = std::max(keptBest, keptRow[j]);
                droppedBest = std::max(droppedBest, droppedRow[j]);
            }
        } else {
            keptBest = kept_[full_ & ~forbidden];
            if (mayDrop_) droppedBest = dropped_[full_ & ~forbidden];
        }
        const std::size_t at = x * made_.width + i;
        if (next.dropped[x] == 0) {
            if (keptBest) made_.kept[at] = static_cast<Score>(keptBest + next.counts[x]);
            if (droppedBest) made_.dropped[at] = static_cast<Score>(droppedBest + next.counts[x]);
        } else if (keptBest) {
            made_.dropped[at] = static_cast<Score>(keptBest + next.counts[x]);
        }
    }
}

// Every entry becomes the best over the sets within it: for each cell in turn, a set with the cell takes
// the better of its own score and that of the set without it. Eight scores go in one 64-bit word.
void SolitaireRows::BestWithin(std::vector<Score>& scores) {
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
std::uint64_t SolitaireRows::Larger(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    const std::uint64_t bNotSmaller = (((b | kHigh) - a) & kHigh) >> 7;
    const std::uint64_t pick = bNotSmaller * 0xff;
    return (b & pick) | (a & ~pick);
}

int SolitaireRows::Best(bool dropped, CellSet& board) const {
    if (next_ < rows_.size()) return -1;
    const Layer& last = layers_.back();
    const std::vector<Score>& scores = dropped ? last.dropped : last.kept;
    const auto best = std::max_element(scores.begin(), scores.end());
    if (best == scores.end() || *best == 0) return -1;
    const auto at = static_cast<std::size_t>(best - scores.begin());
    Trace(at / last.width, at % last.width, dropped, board);
    return *best - 1;
}

// The rows of a best board back from the last: for each row, a pattern of the row before that gives the
// score.
void SolitaireRows::Trace(std::size_t last, std::size_t previous, bool dropped, CellSet& board) const {
    std::size_t i = last, j = previous;
    for (std::size_t r = rows_.size() - 1; r >= 2; --r) {
        const Patterns &row = rows_[r], &above = rows_[r - 1], &before = rows_[r - 2];
        const Layer &layer = layers_[r - 1], &earlier = layers_[r - 2];
        const Score score = (dropped ? layer.dropped : layer.kept)[i * layer.width + j];
        for (int cell = 0; cell < side_; ++cell) {
            if ((row.patterns[i] >> cell) & 1) board.Add(static_cast<int>(r - 2) * side_ + cell);
        }
        if (r == 2) break;
        const bool droppedAbove = dropped && row.dropped[i] == 0;
        for (std::size_t k = 0; k < before.patterns.size(); ++k) {
            const Score from = (droppedAbove ? earlier.dropped : earlier.kept)[j * earlier.width + k];
            const bool fits =
                (before.patterns[k] & Forbidden(above.patterns[j], row.patterns[i], full_)) == 0;
            if (from && from + row.counts[i] == score && fits) {
                dropped = droppedAbove;
                i = j;
                j = k;
                break;
            }
        }
    }
}
