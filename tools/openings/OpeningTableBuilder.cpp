#include "openings/OpeningTableBuilder.h"

#include "board/BoardSymmetry.h"

namespace {

constexpr std::size_t kProgressPeriod = 100;

}  // namespace

OpeningTableBuilder::OpeningTableBuilder(int side, int marksBelow, std::size_t tableBytes)
    : side_(side), marksBelow_(marksBelow), table_(tableBytes), solver_(table_) {}

std::uint64_t OpeningTableBuilder::MarksOf(const Position& position) const {
    std::uint64_t marks = 0;
    for (int cell = 0; cell < side_ * side_; ++cell) {
        if (position.marks().Has(position.geometry().BitOf(cell))) marks |= std::uint64_t{1} << cell;
    }
    return marks;
}

std::vector<OpeningTable::Record> OpeningTableBuilder::Build(void (*progress)(std::size_t, std::size_t)) {
    progress_ = progress;
    const Position empty = Position::FromMarks(Position::Geometry::For(side_), {});
    ExpertTurn(empty, 0);
    OpponentTurn(empty, 0);
    std::vector<OpeningTable::Record> records;
    for (const auto& [marks, entry] : entries_) records.push_back({marks, entry});
    return records;
}

void OpeningTableBuilder::ExpertTurn(const Position& position, int marks) {
    const BoardSymmetry::Canonical least = BoardSymmetry::Least(side_, MarksOf(position));
    if (entries_.count(least.marks) != 0 || position.playable().Empty()) return;
    // The move as the live search decides it; in a won position every move is searched as well, for the
    // number of winning moves, which answers the opponent's turn one move before.
    ExactAnalysis decision, every;
    solver_.Analyse(position, decision, ExactAnalysis::Detail::kDecision);
    int winningMoves = 0;
    if (decision.wins) {
        solver_.Analyse(position, every, ExactAnalysis::Detail::kEveryMove);
        winningMoves = every.WinningMoves();
    }
    const ExactAnalysis::Move& move = decision.moves[static_cast<std::size_t>(decision.best)];
    entries_[least.marks] = {decision.wins, BoardSymmetry::Image(least.symmetry, side_, move.cell),
                             decision.wins ? 0 : move.winningReplies, winningMoves};
    if (progress_ && entries_.size() % kProgressPeriod == 0) progress_(entries_.size(), table_.bytes());
    if (marks + 1 < marksBelow_)
        OpponentTurn(position.After(position.geometry().BitOf(move.cell)), marks + 1);
}

void OpeningTableBuilder::OpponentTurn(const Position& position, int marks) {
    if (!opponentTurns_.insert(BoardSymmetry::Least(side_, MarksOf(position)).marks).second) return;
    for (auto rest = position.playable(); rest.Any(); rest = rest.WithoutLowest()) {
        if (marks + 1 < marksBelow_) ExpertTurn(position.After(rest.Lowest()), marks + 1);
    }
}
