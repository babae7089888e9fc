#include "board/LayoutSearch.h"

#include <algorithm>

namespace {

template <class Layout>
typename UctSearch<Layout>::Limits TreeLimits(std::size_t treeBytes) {
    typename UctSearch<Layout>::Limits limits;
    limits.treeBytes = treeBytes;
    return limits;
}

}  // namespace

template <class Layout>
LayoutSearch<Layout>::LayoutSearch(GrundyTable& table, std::size_t treeBytes)
    : solver_(table), tree_(solver_, TreeLimits<Layout>(treeBytes)) {}

template <class Layout>
void LayoutSearch<Layout>::Start(const Position& position, std::uint64_t seed) {
    position_ = position;
    analysis_ = ExactAnalysis{};
    seed_ = seed;
    treeStarted_ = false;
}

template <class Layout>
bool LayoutSearch<Layout>::ExactStep(const SearchClock& clock, std::int64_t deadline) {
    solver_.Limit(&clock, deadline);
    // Each slice asks again from the start; what earlier slices finished is in the table.
    return solver_.Analyse(position_, analysis_, ExactAnalysis::Detail::kDecision,
                           static_cast<unsigned>(seed_));
}

template <class Layout>
bool LayoutSearch<Layout>::TreeStep(const SearchClock& clock, std::int64_t deadline) {
    if (!treeStarted_) {
        tree_.Start(position_, seed_);
        treeStarted_ = true;
    }
    tree_.Run(clock, deadline);
    return tree_.proof() != UctSearch<Layout>::kOpen;
}

template <class Layout>
MoveAdvice LayoutSearch<Layout>::Advice() const {
    MoveAdvice advice;
    if (analysis_.settled) {
        // A proven outcome. A loss whose counting was cut short plays a counted move if there is one.
        advice.verdict = analysis_.wins ? MoveAdvice::Verdict::kWin : MoveAdvice::Verdict::kLoss;
        advice.source = MoveAdvice::Source::kExact;
        if (analysis_.count == 0) return advice;
        const ExactAnalysis::Move& move =
            analysis_.moves[static_cast<std::size_t>(std::max(analysis_.best, 0))];
        advice.cell = move.cell;
        if (!analysis_.wins && move.winningReplies >= 0) advice.winningReplies = move.winningReplies;
        return advice;
    }
    const int proof = treeStarted_ ? tree_.proof() : UctSearch<Layout>::kOpen;
    advice.verdict = proof == UctSearch<Layout>::kWon    ? MoveAdvice::Verdict::kWin
                     : proof == UctSearch<Layout>::kLost ? MoveAdvice::Verdict::kLoss
                                                         : MoveAdvice::Verdict::kOpen;
    const int bit = treeStarted_ ? tree_.BestMove() : -1;
    if (bit >= 0) {
        advice.cell = position_.geometry().IndexOf(bit);
        advice.source = MoveAdvice::Source::kTree;
    } else if (position_.playable().Any()) {
        advice.cell = position_.geometry().IndexOf(position_.playable().Lowest());
    }
    return advice;
}

template class LayoutSearch<NarrowLayout>;
template class LayoutSearch<WideLayout>;
