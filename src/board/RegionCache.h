#pragma once
#include <cstdint>
#include <vector>

#include "board/BitBoard.h"
#include "board/GrundyTable.h"

// A small cache in front of the transposition table, by the region as it lies: most regions come back in
// the same place by another order of the same marks, and a hit here spares the canonical key and a look-up
// in the large table. Direct-mapped and exact; a newer region takes the slot.
template <class Layout>
class RegionCache {
  public:
    using Board = BitBoard<Layout>;
    static constexpr int kSlotBits = 14;

    RegionCache() : slots_(std::size_t{1} << kSlotBits) {}

    // The knowledge kept for the region; found false when it is not here.
    bool Find(Board cells, Board marks, GrundyTable::Knowledge& knowledge) const {
        const Slot& slot = slots_[SlotOf(cells, marks)];
        if (slot.cells != cells || slot.marks != marks || slot.cells.Empty()) return false;
        knowledge = {slot.value, slot.excluded};
        return true;
    }
    void Store(Board cells, Board marks, const GrundyTable::Knowledge& knowledge) {
        slots_[SlotOf(cells, marks)] = {cells, marks, static_cast<std::uint8_t>(knowledge.value),
                                        static_cast<std::uint16_t>(knowledge.excluded)};
    }
    static constexpr std::size_t bytes() { return (std::size_t{1} << kSlotBits) * sizeof(Slot); }

  private:
    struct Slot {
        Board cells;
        Board marks;
        std::uint8_t value;
        std::uint16_t excluded;
    };

    static std::size_t SlotOf(Board cells, Board marks) {
        const std::uint64_t hash =
            (cells.Low() ^ cells.High() * 0xff51afd7ed558ccdULL) * 0x9e3779b97f4a7c15ULL ^
            (marks.Low() ^ marks.High() * 0xc4ceb9fe1a85ec53ULL) * 0xc2b2ae3d27d4eb4fULL;
        return static_cast<std::size_t>(hash >> (64 - kSlotBits));
    }

    std::vector<Slot> slots_;
};
