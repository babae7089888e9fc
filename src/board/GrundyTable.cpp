#include "board/GrundyTable.h"

namespace {

constexpr int kFirstSlotBits = 12;
// The tag keeps 32 bits of the slot hash, of which the slot may take all.
constexpr int kMostSlotBits = 32;
constexpr std::uint64_t kHashBits = 0xffffffff00000000ULL;

std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 31;
    x *= 0x7fb5d329728ea185ULL;
    x ^= x >> 27;
    x *= 0x81dadef4bc2dd44dULL;
    return x ^ (x >> 33);
}

std::uint64_t Weight(const GrundyTable::Key& key) {
    return static_cast<std::uint64_t>(__builtin_popcountll(key.cells[0]) +
                                      __builtin_popcountll(key.cells[1]));
}

int WeightOf(std::uint64_t tag) {
    return static_cast<int>((tag >> 8) & 0xff);
}

}  // namespace

GrundyTable::GrundyTable(std::size_t maxBytes) {
    // A power of two, so that a slot is the top bits of the hash.
    slotBits_ = kFirstSlotBits;
    while (slotBits_ < kMostSlotBits && (sizeof(Entry) << (slotBits_ + 1)) <= maxBytes) ++slotBits_;
    const std::size_t entries = std::size_t{1} << slotBits_;
    entries_.reset(static_cast<Entry*>(std::calloc(entries, sizeof(Entry))));
    if (!entries_) {
        // Too much asked: the smallest table.
        slotBits_ = kFirstSlotBits;
        entries_.reset(static_cast<Entry*>(std::calloc(std::size_t{1} << slotBits_, sizeof(Entry))));
    }
    mask_ = (std::size_t{1} << slotBits_) - 1;
}

GrundyTable::Print GrundyTable::PrintOf(const Key& key) {
    const auto stride = static_cast<std::uint64_t>(key.stride);
    const std::uint64_t first =
        Mix(key.cells[0] ^ Mix(key.marks[0] ^ Mix(key.cells[1] ^ Mix(key.marks[1] ^ stride))));
    const std::uint64_t spread = key.cells[0] * 0x9e3779b97f4a7c15ULL + key.marks[0] * 0xc2b2ae3d27d4eb4fULL +
                                 key.cells[1] * 0x165667b19e3779f9ULL + key.marks[1] * 0xd6e8feb86659fd93ULL;
    return {first, Mix(first ^ spread ^ 0x94d049bb133111ebULL) | 1};
}

std::size_t GrundyTable::SlotOf(std::uint64_t slotHash) const {
    return static_cast<std::size_t>(slotHash >> (64 - slotBits_));
}

GrundyTable::Knowledge GrundyTable::Find(const Key& key) const {
    const Print print = PrintOf(key);
    std::size_t slot = SlotOf(print.slotHash);
    for (int probe = 0; probe < kProbes; ++probe, slot = (slot + 1) & mask_) {
        const Entry& entry = entries_[slot];
        if (entry.check == 0) return {};
        if (entry.check == print.check && (entry.tag & kHashBits) == (print.slotHash & kHashBits)) {
            return {static_cast<int>(entry.tag & 0xff),
                    static_cast<std::uint32_t>((entry.tag >> 16) & 0xffff)};
        }
    }
    return {};
}

void GrundyTable::Store(const Key& key, const Knowledge& knowledge) {
    const Print print = PrintOf(key);
    const Entry entry{print.check, (print.slotHash & kHashBits) |
                                       std::uint64_t{knowledge.excluded & 0xffff} << 16 | Weight(key) << 8 |
                                       static_cast<std::uint64_t>(knowledge.value)};
    std::size_t slot = SlotOf(print.slotHash), lightest = slot;
    for (int probe = 0; probe < kProbes; ++probe, slot = (slot + 1) & mask_) {
        Entry& held = entries_[slot];
        if (held.check == 0 ||
            (held.check == entry.check && (held.tag & kHashBits) == (entry.tag & kHashBits))) {
            held = entry;
            return;
        }
        if (WeightOf(held.tag) < WeightOf(entries_[lightest].tag)) lightest = slot;
    }
    entries_[lightest] = entry;
}
