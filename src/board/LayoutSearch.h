#pragma once
#include <cstdint>

#include "board/BitPosition.h"
#include "board/ExactAnalysis.h"
#include "board/GrundySolver.h"
#include "board/GrundyTable.h"
#include "board/MoveAdvice.h"
#include "board/SearchClock.h"
#include "board/UctSearch.h"

// The searches of one move in one bit layout: the exact search first where it may reach, then the tree
// search, each advanced slice by slice to the deadlines it is given. The caller keeps the clock and the
// budget; this keeps the searches and their tables from one slice, and one move, to the next.
template <class Layout>
class LayoutSearch {
  public:
    using Position = BitPosition<Layout>;

    LayoutSearch(GrundyTable& table, std::size_t treeBytes);

    void Start(const Position& position, std::uint64_t seed);
    // The exact search until the deadline; true once it is done (the advice is then proven).
    bool ExactStep(const SearchClock& clock, std::int64_t deadline);
    // The tree search until the deadline; true once the root is proven.
    bool TreeStep(const SearchClock& clock, std::int64_t deadline);
    // The advice from what is known so far.
    MoveAdvice Advice() const;
    std::size_t bytes() const { return tree_.bytes() + RegionCache<Layout>::bytes(); }

  private:
    GrundySolver<Layout> solver_;
    UctSearch<Layout> tree_;
    Position position_;
    ExactAnalysis analysis_;
    std::uint64_t seed_ = 0;
    bool treeStarted_ = false;
};
