#pragma once
#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "board/CellSet.h"
#include "board/LineBoard.h"

// The machine's random playouts from one position. The candidates are the cells both sides may mark: a
// playout marks a first candidate, then the two sides take turns marking a candidate drawn at random among
// those still free, until none is free. Each mark blocks, as the line rule does on the real board, every
// free candidate that would complete a line with it. The position is worked out once, so that a playout
// only follows the lines through a candidate that can still block something.
class RandomPlayout {
  public:
    static constexpr int kMaxCells = LineGeometry::kMaxSide * LineGeometry::kMaxSide;

    // The candidates in list order. A cell that is not free on the board, lies off it or is listed again
    // is left out; a free cell that is not a candidate counts as blocked.
    void Prepare(const LineBoard& board, const std::vector<int>& candidates);

    int count() const { return count_; }
    int Candidate(int rank) const { return cells_[static_cast<std::size_t>(rank)]; }
    // The candidate's rank in the list, or -1 for a cell that is no candidate.
    int RankOf(int cell) const;

    // One playout whose first mark is the candidate of the rank (0..count() - 1): true when that mark's side
    // also makes the last mark. draw(n) gives a uniformly drawn number in 0..n-1; it is asked for one
    // whenever at least two candidates are free, and with the free candidates kept packed in a fixed order it
    // picks the next mark.
    template <class Draw>
    bool Run(int rank, Draw&& draw) const;

  private:
    // A line window's two other cells as ranks, or the marker for a cell marked before the playout:
    // kSmallMarked while the candidates are few enough for one machine word, else kMarked.
    static constexpr int kSmall = 16;
    static constexpr std::uint8_t kSmallMarked = 63;
    static constexpr std::uint8_t kMarked = 127;
    static constexpr std::array<std::int8_t, kMaxCells> NoRanks() {
        std::array<std::int8_t, kMaxCells> none{};
        none.fill(-1);
        return none;
    }
    struct Pair {
        std::uint8_t first;
        std::uint8_t second;
    };

    // The free candidates, packed in a fixed order: the last one moves into the slot of one taken. Up to
    // sixteen ranks as four-bit fields of two words, held in registers...
    class FewSlots {
      public:
        explicit FewSlots(int count) : left_(count) {}
        int left() const { return left_; }
        int At(int slot) const { return static_cast<int>((slots_ >> (4 * slot)) & 15); }
        void Take(int rank) {
            const int slot = static_cast<int>((slotOf_ >> (4 * rank)) & 15);
            const std::uint64_t last = (slots_ >> (4 * --left_)) & 15;
            slots_ = (slots_ & ~(std::uint64_t{15} << (4 * slot))) | (last << (4 * slot));
            slotOf_ = (slotOf_ & ~(std::uint64_t{15} << (4 * last))) | (std::uint64_t(slot) << (4 * last));
        }

      private:
        static constexpr std::uint64_t kInOrder = 0xFEDCBA9876543210ull;
        std::uint64_t slots_ = kInOrder;
        std::uint64_t slotOf_ = kInOrder;
        int left_;
    };
    // ... and any number as bytes.
    class ManySlots {
      public:
        explicit ManySlots(int count) : left_(count) {
            for (int rank = 0; rank < count; ++rank)
                slots_[rank] = slotOf_[rank] = static_cast<std::uint8_t>(rank);
        }
        int left() const { return left_; }
        int At(int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
        void Take(int rank) {
            const int slot = slotOf_[static_cast<std::size_t>(rank)];
            slots_[static_cast<std::size_t>(slot)] = slots_[static_cast<std::size_t>(--left_)];
            slotOf_[slots_[static_cast<std::size_t>(slot)]] = static_cast<std::uint8_t>(slot);
        }

      private:
        std::array<std::uint8_t, kMaxCells> slots_{};
        std::array<std::uint8_t, kMaxCells> slotOf_{};
        int left_;
    };

    template <class Ranks, class Slots, class Draw>
    bool RunOn(int rank, Draw& draw) const;

    static bool Has(std::uint64_t ranks, int rank) { return (ranks >> rank) & 1u; }
    static void Add(std::uint64_t& ranks, int rank) { ranks |= std::uint64_t{1} << rank; }
    static void RemoveIf(std::uint64_t& ranks, int rank, bool remove) {
        ranks &= ~(std::uint64_t{remove} << rank);
    }
    static bool Has(const CellSet& ranks, int rank) { return ranks.Has(rank); }
    static void Add(CellSet& ranks, int rank) { ranks.Add(rank); }
    static void RemoveIf(CellSet& ranks, int rank, bool remove) {
        if (remove) ranks.Remove(rank);
    }

    int count_ = 0;
    std::uint8_t marker_ = kSmallMarked;
    std::array<std::uint8_t, kMaxCells> cells_;
    std::array<std::int8_t, kMaxCells> rankOf_ = NoRanks();
    // The windows through the candidate of rank r are windows_[firstWindow_[r]] .. [firstWindow_[r + 1] - 1].
    std::array<std::uint16_t, kMaxCells + 1> firstWindow_;
    std::array<Pair, kMaxCells * 12> windows_;
};

template <class Draw>
bool RandomPlayout::Run(int rank, Draw&& draw) const {
    if (count_ <= kSmall) return RunOn<std::uint64_t, FewSlots>(rank, draw);
    return RunOn<CellSet, ManySlots>(rank, draw);
}

template <class Ranks, class Slots, class Draw>
bool RandomPlayout::RunOn(int rank, Draw& draw) const {
    // By rank: the marks and the free candidates; the marks made before the playout stand as the marker.
    Ranks marked{}, free{};
    Add(marked, marker_);
    for (int r = 0; r < count_; ++r) Add(free, r);
    Slots slots(count_);
    bool lastMark = false;
    for (int mark = rank;;) {
        RemoveIf(free, mark, true);
        slots.Take(mark);
        Add(marked, mark);
        lastMark = !lastMark;
        if (slots.left() == 0) break;
        // A window blocks its free cell when its other cell is marked; a cell that two windows find is
        // blocked by the first, in window order.
        std::array<std::uint8_t, 12> blocked;
        int found = 0;
        for (int w = firstWindow_[mark]; w < firstWindow_[mark + 1]; ++w) {
            const int first = windows_[w].first, second = windows_[w].second;
            const bool firstMarked = Has(marked, first);
            const int target = firstMarked ? second : first;
            const bool fires = (firstMarked || Has(marked, second)) && Has(free, target);
            blocked[found] = static_cast<std::uint8_t>(target);
            found += fires;
            RemoveIf(free, target, fires);
        }
        for (int i = 0; i < found; ++i) slots.Take(blocked[i]);
        if (slots.left() == 0) break;
        mark = slots.At(slots.left() == 1 ? 0 : draw(slots.left()));
    }
    return lastMark;
}
