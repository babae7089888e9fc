#include "board/GameVerdicts.h"

#include "board/BitPosition.h"
#include "board/LostOpenings.h"
#include "board/OpeningTable.h"

GameVerdicts::GameVerdicts(int side, const std::vector<int>& marks, std::size_t tableBytes)
    : judged_(side >= 3 && side <= kLargestSide) {
    LineBoard board(judged_ ? side : 0);
    positions_.push_back(board);
    for (int cell : marks) {
        if (!board.Contains(cell) || !board.IsFree(cell)) break;
        board.Place(cell);
        marks_.push_back(cell);
        positions_.push_back(board);
    }
    won_.assign(positions_.size(), std::nullopt);
    if (!judged_) return;
    left_ = positions_.size();
    table_ = std::make_unique<GrundyTable>(tableBytes);
    solver_ = std::make_unique<Solver>(*table_);
}

GameVerdicts::~GameVerdicts() = default;

bool GameVerdicts::Step(const SearchClock& clock, std::int64_t deadline) {
    while (left_ > 0) {
        const std::size_t at = left_ - 1;
        const LineBoard& board = positions_[at];
        OpeningTable::Entry entry;
        if (at + 1 < positions_.size() && !*won_[at + 1]) {
            // The mark made here left the opponent lost: it was a winning move.
            won_[at] = true;
        } else if (OpeningTable::Builtin(board.side()).Find(board, entry)) {
            won_[at] = entry.wins;
        } else if (const std::optional<bool> lost = LostOpenings::Lost(board)) {
            won_[at] = !*lost;
        } else {
            solver_->Limit(&clock, deadline);
            const int wins = solver_->Wins(BitPosition<NarrowLayout>::FromBoard(board));
            if (wins == Solver::kStopped) return false;
            won_[at] = wins == 1;
        }
        --left_;
    }
    return true;
}

GameVerdicts::Verdict GameVerdicts::Of(std::size_t mark) const {
    if (mark >= marks_.size() || !won_[mark] || !won_[mark + 1]) return Verdict::kUnknown;
    if (!*won_[mark]) return Verdict::kNoWinToKeep;
    return *won_[mark + 1] ? Verdict::kLosesTheWin : Verdict::kKeepsTheWin;
}

std::optional<std::size_t> GameVerdicts::Slip() const {
    if (!Done() || marks_.empty()) return std::nullopt;
    // The side that made the last mark won: the loser made the marks of the other parity.
    const std::size_t loser = marks_.size() % 2;
    for (std::size_t mark = loser; mark < marks_.size(); mark += 2) {
        if (Of(mark) == Verdict::kLosesTheWin) return mark;
    }
    return std::nullopt;
}
