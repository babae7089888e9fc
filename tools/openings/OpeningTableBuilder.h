#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "board/BitPosition.h"
#include "board/GrundySolver.h"
#include "board/OpeningTable.h"

// Works out the opening table of one board size: every position the Expert can meet on its turn before
// the mark limit, whether it moves first or second, with the move the live search would make there (a
// winning move, or in a lost position the one with the fewest winning replies), searched exactly.
class OpeningTableBuilder {
  public:
    using Position = BitPosition<NarrowLayout>;

    OpeningTableBuilder(int side, int marksBelow, std::size_t tableBytes);

    // Every entry, reporting progress through the callback every so many entries.
    std::vector<OpeningTable::Record> Build(void (*progress)(std::size_t entries, std::size_t tableBytes));

  private:
    void ExpertTurn(const Position& position, int marks);
    void OpponentTurn(const Position& position, int marks);
    std::uint64_t MarksOf(const Position& position) const;

    int side_;
    int marksBelow_;
    GrundyTable table_;
    GrundySolver<NarrowLayout> solver_;
    std::map<std::uint64_t, OpeningTable::Entry> entries_;
    std::set<std::uint64_t> opponentTurns_;
    void (*progress_)(std::size_t, std::size_t) = nullptr;
};
