/*
 * Reads, writes and searches packed opening entries. The constructor checks the bytes and unpacks
 * each 7-byte word into a record; Encode packs the same fields at the same shifts, so the two must
 * change together. Find reduces a board to the least symmetric image of its marks, looks that up
 * by binary search and maps the stored move back to the board's own orientation.
 */
#include "board/OpeningTable.h"

#include <algorithm>
#include <utility>

#include "board/BitPosition.h"
#include "board/BoardSymmetry.h"
#include "board/OpeningTableData.h"

namespace {

constexpr unsigned char kMagic[4] = {'N', 'T', 'K', 'O'};
constexpr int kVersion = 1;
constexpr std::size_t kHeader = 12;
constexpr std::size_t kEntryBytes = 7;
constexpr std::uint64_t kSixBits = 0x3f;
// A side of 6 fills all 36 bits; a side of 7 would need 49 and is refused.
constexpr int kMarkBits = 36;

std::uint64_t MarksOf(const LineBoard& board) {
    std::uint64_t marks = 0;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) {
        if (board.IsMarked(cell)) marks |= std::uint64_t{1} << cell;
    }
    return marks;
}

// Whether the board's playable cells are exactly those its marks leave.
bool FollowsFromMarks(const LineBoard& board) {
    using Position = BitPosition<NarrowLayout>;
    const Position given = Position::FromBoard(board);
    return Position::FromMarks(given.geometry(), given.marks()).playable() == given.playable();
}

}  // namespace

OpeningTable::OpeningTable(const unsigned char* bytes, std::size_t size) {
    // The members are set only after the last entry has passed, so an early return leaves side 0
    // and no records, for which Find returns false.
    if (!bytes || size < kHeader || !std::equal(kMagic, kMagic + 4, bytes) || bytes[4] != kVersion) return;
    const int side = bytes[5], marksBelow = bytes[6];
    std::size_t count = 0;
    for (int i = 0; i < 4; ++i) count |= std::size_t{bytes[8 + i]} << (8 * i);
    // Comparing with the quotient keeps a huge count from overflowing a product; bytes left over
    // after the last entry are tolerated.
    if (side < 3 || side * side > kMarkBits || count > (size - kHeader) / kEntryBytes) return;
    std::vector<Record> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t word = 0;
        for (std::size_t b = 0; b < kEntryBytes; ++b)
            word |= std::uint64_t{bytes[kHeader + i * kEntryBytes + b]} << (8 * b);
        Record record{word & ((std::uint64_t{1} << kMarkBits) - 1),
                      {((word >> 42) & 1) != 0, static_cast<int>((word >> 36) & kSixBits),
                       static_cast<int>((word >> 43) & kSixBits), static_cast<int>((word >> 49) & kSixBits)}};
        // Strictly increasing marks rule out duplicates and give Find the order its search needs.
        // The six-bit move can hold up to 63, so on 6 x 6 the values 36 to 63 are refused.
        const bool ordered = records.empty() || records.back().marks < record.marks;
        if (!ordered || record.entry.cell >= side * side) return;
        records.push_back(record);
    }
    side_ = side;
    marksBelow_ = marksBelow;
    records_ = std::move(records);
}

const OpeningTable& OpeningTable::Builtin(int side) {
    static const OpeningTable none, five(kOpeningTable5x5Bytes, kOpeningTable5x5Size),
        six(kOpeningTable6x6Bytes, kOpeningTable6x6Size);
    return side == 5 ? five : side == 6 ? six : none;
}

std::vector<unsigned char> OpeningTable::Encode(int side, int marksBelow, std::vector<Record> records) {
    // Duplicate marks survive the sort, and the constructor would then refuse the whole table.
    std::sort(records.begin(), records.end(),
              [](const Record& a, const Record& b) { return a.marks < b.marks; });
    std::vector<unsigned char> bytes(kMagic, kMagic + 4);
    const std::size_t count = records.size();
    for (int value : {kVersion, side, marksBelow, 0}) bytes.push_back(static_cast<unsigned char>(value));
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(count >> (8 * i)));
    for (const Record& record : records) {
        const Entry& entry = record.entry;
        // The fields are combined unmasked: the move and both counts must lie in 0..63 and the
        // marks below bit 36, or they spill into their neighbours.
        const std::uint64_t word = record.marks | static_cast<std::uint64_t>(entry.cell) << 36 |
                                   std::uint64_t{entry.wins} << 42 |
                                   static_cast<std::uint64_t>(entry.winningReplies) << 43 |
                                   static_cast<std::uint64_t>(entry.winningMoves) << 49;
        for (std::size_t b = 0; b < kEntryBytes; ++b)
            bytes.push_back(static_cast<unsigned char>(word >> (8 * b)));
    }
    return bytes;
}

// On a miss the caller's entry is left untouched.
bool OpeningTable::Find(const LineBoard& board, Entry& entry) const {
    if (records_.empty() || board.side() != side_) return false;
    const std::uint64_t marks = MarksOf(board);
    if (__builtin_popcountll(marks) >= marksBelow_ || !FollowsFromMarks(board)) return false;
    const BoardSymmetry::Canonical least = BoardSymmetry::Least(side_, marks);
    const auto found =
        std::lower_bound(records_.begin(), records_.end(), least.marks,
                         [](const Record& record, std::uint64_t key) { return record.marks < key; });
    if (found == records_.end() || found->marks != least.marks) return false;
    entry = found->entry;
    entry.cell = BoardSymmetry::Preimage(least.symmetry, side_, found->entry.cell);
    return true;
}
