#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "board/BitLayout.h"
#include "board/GrundyTable.h"
#include "board/LineBoard.h"
#include "board/MoveAdvice.h"
#include "board/OpeningTable.h"
#include "board/SearchClock.h"

template <class Layout>
class LayoutSearch;

// The search of one Notakto move for the side to move, by the clock and in slices: Start on a position,
// then Step with a deadline as often as needed; each Step returns by its deadline (give or take the few
// microseconds between two looks at the clock), keeps its tables for the next, and says when the search
// is done. The budget is the search time of all the slices together. Decide does it in one go.
//
// In order: the opening table (and the positions one move before its entries), the odd boards' reflection
// reply, the exact search (alone where it reaches in the budget, else for part of it), then the tree search.
// The tables stay from one move to the next, so a game's later moves find the earlier moves' work.
class MoveSearch {
  public:
    struct Options {
        // The search time of one move, over all its slices: 48 ms, so that with the last look at the clock
        // and the start a move stays within 50 ms.
        std::int64_t budgetMicros = 48000;
        // The memory of the exact search's table (small tables are the fastest: they stay in the caches)
        // and of the tree search's tree.
        std::size_t tableBytes = std::size_t{2} << 20;
        std::size_t treeBytes = std::size_t{16} << 20;
        std::uint64_t seed = 1;
        // Whether the openings worked out beforehand are played (OpeningTable::Builtin).
        bool openings = true;
    };

    explicit MoveSearch(const SearchClock& clock);
    MoveSearch(const SearchClock& clock, const Options& options);
    ~MoveSearch();
    MoveSearch(const MoveSearch&) = delete;
    MoveSearch& operator=(const MoveSearch&) = delete;

    void Start(const LineBoard& board);
    // Searches until the clock reads the deadline, the budget is spent or the answer is proven; true once
    // the search is done.
    bool Step(std::int64_t deadline);
    bool Done() const { return done_; }
    // The advice so far, final once the search is done.
    const MoveAdvice& Advice() const { return advice_; }
    // The memory the search holds now.
    std::size_t bytes() const;

    static MoveAdvice Decide(const LineBoard& board, const SearchClock& clock, const Options& options);

  private:
    enum class Phase { kExact, kTree };

    bool FromOpenings(const LineBoard& board);
    template <class Layout>
    void StartSearch(std::unique_ptr<LayoutSearch<Layout>>& search, const LineBoard& board);
    template <class Layout>
    void StepSearch(LayoutSearch<Layout>& search, std::int64_t end);

    const SearchClock& clock_;
    Options options_;
    GrundyTable table_;
    std::unique_ptr<LayoutSearch<NarrowLayout>> narrow_;
    std::unique_ptr<LayoutSearch<WideLayout>> wide_;
    bool wideActive_ = false;
    Phase phase_ = Phase::kExact;
    std::int64_t spent_ = 0;
    std::int64_t exactBudget_ = 0;
    std::uint64_t moves_ = 0;
    MoveAdvice advice_;
    bool done_ = true;
};
