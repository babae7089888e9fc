#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "board/LineGeometry.h"
#include "platform/Random.h"

// The yardstick for the machine's analysis: the same random playouts written plainly on bitboards. The
// position is two 128-bit masks (marked, free), the free cells a packed list, and each mark looks at its
// line windows. It draws from the generator exactly as the game does, so both play the very same games.
class BitboardPlayouts {
  public:
    // The free cells are the candidates; every other cell not marked is blocked.
    BitboardPlayouts(int side, const std::vector<int>& marked, const std::vector<int>& candidates)
        : side_(side), count_(static_cast<int>(candidates.size())) {
        for (int cell : marked) Set(marked_, cell);
        for (int slot = 0; slot < count_; ++slot) {
            candidates_[slot] = static_cast<std::uint8_t>(candidates[slot]);
            Set(free_, candidates[slot]);
        }
    }

    // One playout from the candidate: true when its side makes the last mark.
    bool Run(int first, Random& random) const {
        std::array<std::uint64_t, 2> marked = marked_, free = free_;
        std::array<std::uint8_t, kMaxCells> cells, slotOf;
        int count = count_;
        for (int slot = 0; slot < count; ++slot) {
            cells[slot] = candidates_[slot];
            slotOf[cells[slot]] = static_cast<std::uint8_t>(slot);
        }
        const auto take = [&](int cell) {
            Clear(free, cell);
            const int slot = slotOf[cell];
            cells[slot] = cells[--count];
            slotOf[cells[slot]] = static_cast<std::uint8_t>(slot);
        };
        bool last = false;
        for (int cell = first;;) {
            take(cell);
            Set(marked, cell);
            last = !last;
            if (count == 0) break;
            for (const LineWindow& window : LineGeometry::WindowsAt(side_, cell)) {
                if (Has(marked, window.first) && Has(free, window.second)) {
                    take(window.second);
                } else if (Has(free, window.first) && Has(marked, window.second)) {
                    take(window.first);
                }
            }
            if (count == 0) break;
            cell = cells[count == 1 ? 0 : random.Range(0, count)];
        }
        return last;
    }

  private:
    using Mask = std::array<std::uint64_t, 2>;
    static bool Has(const Mask& mask, int cell) { return (mask[cell >> 6] >> (cell & 63)) & 1u; }
    static void Set(Mask& mask, int cell) { mask[cell >> 6] |= std::uint64_t{1} << (cell & 63); }
    static void Clear(Mask& mask, int cell) { mask[cell >> 6] &= ~(std::uint64_t{1} << (cell & 63)); }

    static constexpr int kMaxCells = LineGeometry::kMaxSide * LineGeometry::kMaxSide;

    int side_;
    int count_;
    std::array<std::uint8_t, kMaxCells> candidates_;
    Mask marked_{};
    Mask free_{};
};
