/*
 * Runs up to two row searches over one board and joins their answers into one result. Start builds
 * both, but Advance finishes the search that keeps every mark first, and leaves the other
 * untouched when the first already settles the matter. Each search holds its own progress, so a
 * call cut off by the deadline resumes where it stopped.
 */
#include "board/SolitaireCompletion.h"

#include "board/SolitaireRows.h"

namespace {

constexpr int kSmallest = 3;

}  // namespace

SolitaireCompletion::SolitaireCompletion() = default;
SolitaireCompletion::~SolitaireCompletion() = default;

void SolitaireCompletion::Start(const LineBoard& board, int target) {
    board_ = board;
    target_ = target;
    result_ = Result{};
    kept_.reset();
    dropping_.reset();
    const int side = board.side();
    done_ = side < kSmallest || side > LineGeometry::kMaxSide;
    if (done_) return;
    SolitaireRows::Marks marks{};
    // Bit c of entry r is row r, column c: with side 5, cell 7 sets bit 2 of row 1.
    for (int cell = 0; cell < side * side; ++cell) {
        if (board.IsMarked(cell))
            marks[static_cast<std::size_t>(cell / side)] |=
                static_cast<SolitaireRows::Pattern>(1 << (cell % side));
    }
    kept_ = std::make_unique<SolitaireRows>(side, marks, false);
    dropping_ = std::make_unique<SolitaireRows>(side, marks, true);
}

bool SolitaireCompletion::Step(const SearchClock& clock, std::int64_t deadline) {
    return Advance(&clock, deadline);
}

bool SolitaireCompletion::Advance(const SearchClock* clock, std::int64_t deadline) {
    if (done_) return true;
    // Below zero also means that the first search has not reported yet; once it has, later calls
    // skip it.
    if (result_.reachable < 0) {
        if (!kept_->Advance(clock, deadline)) return false;
        result_.reachable = kept_->Best(false, result_.best);
        // At or above the target, or with marks that hold a line, no withdrawal is looked for.
        if (result_.reachable >= target_ || result_.reachable < 0) {
            done_ = true;
            return true;
        }
    }
    if (!dropping_->Advance(clock, deadline)) return false;
    CellSet after;
    const int reachable = dropping_->Best(true, after);
    if (reachable > result_.reachable) {
        const int side = board_.side();
        for (int cell = 0; cell < side * side; ++cell) {
            // The board found lacks exactly one current mark, so a single cell passes this test.
            if (board_.IsMarked(cell) && !after.Has(cell)) result_.withdraw = cell;
        }
        result_.reachableAfterWithdraw = reachable;
        result_.bestAfterWithdraw = after;
    }
    done_ = true;
    return true;
}

SolitaireCompletion::Result SolitaireCompletion::Analyse(const LineBoard& board, int target) {
    SolitaireCompletion completion;
    completion.Start(board, target);
    completion.Advance(nullptr, 0);
    return completion.result_;
}
