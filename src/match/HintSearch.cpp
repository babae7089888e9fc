/*
 * Runs a Notakto move search or a Solitaire completion in slices and turns the outcome into a
 * hint. A start method comes first; Step is then called with new deadlines until it returns true,
 * after which further calls return at once.
 */
#include "match/HintSearch.h"

namespace {

constexpr std::uint64_t kSeed = 1;

}  // namespace

HintSearch::HintSearch(const SearchClock& clock) : clock_(clock) {}

void HintSearch::StartNotakto(const LineBoard& board) {
    // Made for the first Notakto hint and kept for later ones.
    if (!moves_) moves_ = std::make_unique<ExpertSearch>(clock_, kSeed);
    // The reset also clears the solitaire flag, by which Step picks the search.
    hint_ = Hint{};
    hint_.side = board.side();
    moves_->Start(board);
    done_ = false;
}

void HintSearch::StartSolitaire(const LineBoard& board, int target) {
    hint_ = Hint{};
    hint_.solitaire = true;
    hint_.side = board.side();
    hint_.target = target;
    // Kept so that TakeCompletion can tell marks already made from those still to add.
    board_ = board;
    completion_.Start(board, target);
    done_ = false;
}

bool HintSearch::Step(std::int64_t deadline) {
    if (done_) return true;
    if (hint_.solitaire) {
        if (!completion_.Step(clock_, deadline)) return false;
        TakeCompletion();
    } else {
        if (!moves_->Step(deadline)) return false;
        TakeMove();
    }
    done_ = true;
    return true;
}

void HintSearch::TakeMove() {
    const MoveAdvice& advice = moves_->Advice();
    hint_.cell = advice.cell;
    // The kind stays kNone from the reset.
    if (advice.cell == kNoCell) return;
    hint_.kind = advice.verdict == MoveAdvice::Verdict::kWin    ? Hint::Kind::kWin
                 : advice.verdict == MoveAdvice::Verdict::kLoss ? Hint::Kind::kLoss
                                                                : Hint::Kind::kOpen;
}

void HintSearch::TakeCompletion() {
    const SolitaireCompletion::Result& result = completion_.result();
    hint_.reachable = result.reachable;
    // A withdrawal goes before any mark. Otherwise the lowest unmarked cell of the best board is
    // suggested, and with none the kind stays kNone.
    if (result.withdraw != kNoCell) {
        hint_.kind = Hint::Kind::kWithdraw;
        hint_.cell = result.withdraw;
        hint_.reachableAfter = result.reachableAfterWithdraw;
        return;
    }
    for (int cell = 0; cell < board_.cellCount(); ++cell) {
        if (result.best.Has(cell) && !board_.IsMarked(cell)) {
            hint_.kind = Hint::Kind::kMark;
            hint_.cell = cell;
            return;
        }
    }
}
