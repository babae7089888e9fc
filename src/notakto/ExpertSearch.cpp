#include "notakto/ExpertSearch.h"

ExpertSearch::ExpertSearch(const SearchClock& clock, std::uint64_t seed)
    : clock_(clock), search_(clock, OptionsWith(seed)) {}

MoveSearch::Options ExpertSearch::OptionsWith(std::uint64_t seed) {
    MoveSearch::Options options;
    options.seed = seed;
    return options;
}

void ExpertSearch::Start(const LineBoard& board) {
    board_ = board;
    rounds_ = 1;
    search_.Start(board);
    done_ = search_.Done();
}

bool ExpertSearch::CutShort() const {
    const MoveAdvice& advice = search_.Advice();
    return advice.verdict == MoveAdvice::Verdict::kOpen && advice.source == MoveAdvice::Source::kNone &&
           advice.cell != kNoCell;
}

bool ExpertSearch::Step(std::int64_t deadline) {
    while (!done_) {
        if (!search_.Step(deadline)) return false;
        if (!CutShort() || rounds_ >= kMostRounds) {
            done_ = true;
        } else {
            ++rounds_;
            search_.Start(board_);
        }
        if (clock_.NowMicros() >= deadline) break;
    }
    return done_;
}

MoveAdvice ExpertSearch::Decide(const LineBoard& board) {
    Start(board);
    while (!Step(clock_.NowMicros() + kSliceMicros)) {
    }
    return Advice();
}
