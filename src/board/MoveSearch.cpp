#include "board/MoveSearch.h"

#include <algorithm>

#include "board/LayoutSearch.h"
#include "board/ReflectionRule.h"
#include "board/SearchRandom.h"

namespace {

// The exact search has the whole budget on boards up to 5 x 5, on 6 x 6 from 6 marks on (before, the
// opening tables answer the Expert's turns) and wherever at most this many cells are playable; elsewhere it
// has this share of the budget before the tree search.
constexpr int kExactReach = 20;
constexpr int kExactShare = 40;
// Beyond this many playable cells the exact search is not tried at all.
constexpr int kExactLimit = 30;

int Marks(const LineBoard& board) {
    int marks = 0;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) marks += board.IsMarked(cell);
    return marks;
}

}  // namespace

MoveSearch::MoveSearch(const SearchClock& clock) : MoveSearch(clock, Options()) {}

MoveSearch::MoveSearch(const SearchClock& clock, const Options& options)
    : clock_(clock), options_(options), table_(options.tableBytes) {}

MoveSearch::~MoveSearch() = default;

std::size_t MoveSearch::bytes() const {
    return table_.bytes() + (narrow_ ? narrow_->bytes() : 0) + (wide_ ? wide_->bytes() : 0);
}

void MoveSearch::Start(const LineBoard& board) {
    advice_ = MoveAdvice{};
    done_ = true;
    spent_ = 0;
    phase_ = Phase::kExact;
    ++moves_;
    // A board of no known size has no move to make.
    if (board.side() < 3 || board.side() > LineGeometry::kMaxSide) return;
    if (FromOpenings(board)) return;
    wideActive_ = board.side() > NarrowLayout::kMaxSide;
    if (wideActive_) {
        StartSearch(wide_, board);
    } else {
        StartSearch(narrow_, board);
    }
}

template <class Layout>
void MoveSearch::StartSearch(std::unique_ptr<LayoutSearch<Layout>>& search, const LineBoard& board) {
    const BitPosition<Layout> position = BitPosition<Layout>::FromBoard(board);
    const auto& geometry = position.geometry();
    if (position.playable().Empty()) {
        advice_.verdict = MoveAdvice::Verdict::kLoss;
        return;
    }
    const int reply = ReflectionRule<Layout>::Reply(position);
    if (reply >= 0) {
        advice_ = {MoveAdvice::Verdict::kWin, geometry.IndexOf(reply), -1, MoveAdvice::Source::kReflection};
        return;
    }
    if (!search) search = std::make_unique<LayoutSearch<Layout>>(table_, options_.treeBytes);
    search->Start(position, SearchRandom(options_.seed ^ moves_).Next());
    const int playable = position.playable().Count(), side = board.side();
    const bool reaches = side <= 5 || (side == 6 && Marks(board) >= 6) || playable <= kExactReach;
    exactBudget_ = reaches                   ? options_.budgetMicros
                   : playable <= kExactLimit ? options_.budgetMicros * kExactShare / 100
                                             : 0;
    phase_ = exactBudget_ > 0 ? Phase::kExact : Phase::kTree;
    advice_ = search->Advice();
    done_ = false;
}

bool MoveSearch::Step(std::int64_t deadline) {
    if (done_) return true;
    const std::int64_t start = clock_.NowMicros();
    const std::int64_t end = std::min(deadline, start + (options_.budgetMicros - spent_));
    if (wideActive_) {
        StepSearch(*wide_, end);
    } else {
        StepSearch(*narrow_, end);
    }
    spent_ += clock_.NowMicros() - start;
    if (spent_ >= options_.budgetMicros) done_ = true;
    return done_;
}

template <class Layout>
void MoveSearch::StepSearch(LayoutSearch<Layout>& search, std::int64_t end) {
    if (phase_ == Phase::kExact) {
        const std::int64_t exactEnd = std::min(end, clock_.NowMicros() + (exactBudget_ - spent_));
        if (search.ExactStep(clock_, exactEnd)) {
            done_ = true;
        } else if (clock_.NowMicros() >= exactEnd && exactEnd < end) {
            phase_ = Phase::kTree;
        }
    }
    if (!done_ && phase_ == Phase::kTree && search.TreeStep(clock_, end)) done_ = true;
    advice_ = search.Advice();
}

bool MoveSearch::FromOpenings(const LineBoard& board) {
    const OpeningTable* openings = &OpeningTable::Builtin(board.side());
    if (!options_.openings || board.side() != openings->side()) return false;
    OpeningTable::Entry entry;
    if (openings->Find(board, entry)) {
        advice_ = {entry.wins ? MoveAdvice::Verdict::kWin : MoveAdvice::Verdict::kLoss, entry.cell,
                   entry.wins ? -1 : entry.winningReplies, MoveAdvice::Source::kOpeningTable};
        return true;
    }
    // One move before the table's positions (the opponent's turn in a game against the Expert): a move
    // wins when it leaves a lost entry; when none does, the one whose entry has the fewest winning moves.
    int best = kNoCell, fewest = 0;
    for (int cell = 0; cell < board.side() * board.side(); ++cell) {
        if (!board.IsFree(cell)) continue;
        LineBoard next = board;
        next.Place(cell);
        if (!openings->Find(next, entry)) return false;
        const int winning = entry.wins ? entry.winningMoves : 0;
        if (best == kNoCell || winning < fewest) {
            best = cell;
            fewest = winning;
        }
    }
    if (best == kNoCell) return false;
    advice_ = {fewest == 0 ? MoveAdvice::Verdict::kWin : MoveAdvice::Verdict::kLoss, best,
               fewest == 0 ? -1 : fewest, MoveAdvice::Source::kOpeningTable};
    return true;
}

MoveAdvice MoveSearch::Decide(const LineBoard& board, const SearchClock& clock, const Options& options) {
    MoveSearch search(clock, options);
    search.Start(board);
    while (!search.Step(clock.NowMicros() + options.budgetMicros)) {
    }
    return search.Advice();
}
