#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "board/BitBoard.h"
#include "board/BitGeometry.h"
#include "board/BitPosition.h"
#include "board/ExactAnalysis.h"
#include "board/GrundyTable.h"
#include "board/RegionCache.h"
#include "board/SearchClock.h"

// The exact search of Notakto positions under normal play (the side that makes the last mark wins). The
// playable cells split into regions that cannot affect each other, each region is an independent game,
// and a position's Grundy value is the exclusive or of its regions' values; the side to move wins exactly
// when it is not zero. Regions are kept in the table by their canonical key.
//
// Most questions are whether a value is a given one (is this position zero?), and those are answered
// without the whole value where possible: a region's value is v when no move reaches v and every value
// below v is reached, and a sum of regions is v when its largest region is v exclusive-or the others.
//
// A search can be limited by a clock's deadline and by an amount of work (regions searched); once a limit
// is reached every call returns kStopped at once, and what was finished stays in the table, so that the
// same call made again later goes on where it stopped.
template <class Layout>
class GrundySolver {
  public:
    using Board = BitBoard<Layout>;
    using Geometry = BitGeometry<Layout>;
    using Position = BitPosition<Layout>;
    static constexpr int kStopped = -1;
    static constexpr std::int64_t kUnlimited = std::numeric_limits<std::int64_t>::max();

    explicit GrundySolver(GrundyTable& table) : table_(table) {}

    // The limits for the calls that follow: the clock's deadline (none without a clock) and a number of
    // regions to search from now; clears a stop.
    void Limit(const SearchClock* clock, std::int64_t deadline, std::int64_t work = kUnlimited);
    bool stopped() const { return stopped_; }

    // The Grundy value of the position, or kStopped.
    int Value(const Position& position) { return Value(position.playable(), position.marks()); }
    // Whether the side to move wins (1) or not (0), or kStopped.
    int Wins(const Position& position);
    // The moves' outcomes in the detail asked; false when stopped before the end. The moves are searched
    // those that take the most cells out of play first, equal ones from the first-th on, so that a
    // decision (which takes the first winning move it finds) may vary with first.
    bool Analyse(const Position& position, ExactAnalysis& analysis,
                 ExactAnalysis::Detail detail = ExactAnalysis::Detail::kEveryMove, unsigned first = 0);

  private:
    // What the cache or the table knows of a region, and knowledge gained, kept in both.
    GrundyTable::Knowledge Known(Board region, Board marks);
    void Remember(Board region, Board marks, const GrundyTable::Knowledge& known);
    // The value of a set of playable cells with the marks, or kStopped.
    int Value(Board cells, Board marks);
    // One region, connected by live lines, with the marks on its live lines.
    int RegionValue(Board region, Board marks);
    // Whether the value of the cells is the target (1) or not (0), or kStopped.
    int ValueIs(Board cells, Board marks, int target);
    int RegionValueIs(Board region, Board marks, int target);
    // Whether some move of the region reaches the target value (1) or none does (0), or kStopped.
    int Reaches(Board region, Board marks, int target);
    // A move of a position: the cells left in its region, the marks there, and the value the region must
    // have for the move to win.
    struct Move {
        int bit;
        Board cells;
        Board marks;
        int target;
    };
    using Moves = std::vector<Move>;
    // The position's moves (none when stopped).
    Moves MovesOf(const Position& position);
    // How many moves of the position leave a zero, counted up to one more than most; or kStopped.
    int WinningMoves(const Position& position, int most);
    bool Tick();

    GrundyTable& table_;
    RegionCache<Layout> cache_;
    const SearchClock* clock_ = nullptr;
    std::int64_t deadline_ = kUnlimited;
    std::int64_t workLeft_ = kUnlimited;
    std::int64_t searched_ = 0;
    bool stopped_ = false;
};
