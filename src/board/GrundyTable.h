#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// The transposition table of the exact search: what is known of a region's Grundy value (the value
// itself, or values it is known not to have), in a fixed amount of memory, taken whole at the start so
// that no search ever waits for the table to grow (the system hands out its pages as they are first
// used). Once the slots near a new entry are taken, it takes the place of the smallest region there.
//
// A region is kept as a fingerprint of its key in 16 bytes: 63 bits of one hash and 32 of another, whose
// top bits also pick the slot. Two regions would share an entry with a chance of 2^-(95 - slot bits) per
// look-up (2^-73 in 64 MB), far below that of a hardware fault, and the table holds twice the regions that
// whole keys would allow.
class GrundyTable {
  public:
    static constexpr int kUnknown = 255;
    // Values below this can be recorded as excluded.
    static constexpr int kExcludable = 16;

    // A region's cells and marks as two 64-bit words each, and the stride of their bit layout, so that
    // keys of different layouts never meet.
    struct Key {
        std::uint64_t cells[2];
        std::uint64_t marks[2];
        int stride;
    };
    struct Knowledge {
        int value = kUnknown;
        // Bit v set: the value is not v.
        std::uint32_t excluded = 0;

        bool Exact() const { return value != kUnknown; }
        bool Excludes(int v) const { return v < kExcludable && ((excluded >> v) & 1u); }
    };

    explicit GrundyTable(std::size_t maxBytes);

    // What is known of the key; nothing when it is not in the table.
    Knowledge Find(const Key& key) const;
    void Store(const Key& key, const Knowledge& knowledge);

    std::size_t bytes() const { return (mask_ + 1) * sizeof(Entry); }

  private:
    struct Entry {
        // The second hash, never zero in a used entry.
        std::uint64_t check;
        // The first hash's top 32 bits, the excluded values, the region's cell count, the value.
        std::uint64_t tag;
    };
    struct Print {
        std::uint64_t slotHash;
        std::uint64_t check;
    };
    static constexpr int kProbes = 4;

    struct Release {
        void operator()(Entry* entries) const { std::free(entries); }
    };

    static Print PrintOf(const Key& key);
    std::size_t SlotOf(std::uint64_t slotHash) const;

    std::unique_ptr<Entry[], Release> entries_;
    int slotBits_ = 0;
    std::size_t mask_ = 0;
};
