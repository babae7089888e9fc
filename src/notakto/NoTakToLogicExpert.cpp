#include <limits>

#include "notakto/NoTakToLogic.h"
#include "platform/Engine.h"

namespace {

// The classic machine's analysed turn (2 to 10 playable cells) marks four frames after the request; its
// other moves land in the frame of the request.
constexpr int kFewestAnalysed = 2;
constexpr int kMostAnalysed = 10;
constexpr long long kAnalysedFrames = 4;

int FirstFree(const LineBoard& board) {
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        if (board.IsFree(cell)) return cell;
    }
    return kNoCell;
}

}  // namespace

void NoTakToLogic::ExpertCheck() {
    const int total = TotalAvailableCell;
    // No playable cell: no move, as for the classic machine; the end-of-game check ends the game.
    if (total < 1) return;
    const bool opening = ComputerIsGivingFirst && Height == 3;
    const bool analysed = total >= kFewestAnalysed && total <= kMostAnalysed && !opening;
    if (opening) ComputerIsGivingFirst = false;
    StopRoutines("ExpertMove");
    StartRoutine(ExpertMove(engine().frame() + (analysed ? kAnalysedFrames : 0)), "ExpertMove");
}

Routine NoTakToLogic::ExpertMove(long long earliestFrame) {
    if (!expert_) {
        expertClock_ = std::make_unique<WorkClock>(engine().platform());
        const int seed = engine().RandomRange(0, std::numeric_limits<int>::max());
        expert_ = std::make_unique<ExpertSearch>(*expertClock_, static_cast<std::uint64_t>(seed));
    }
    expert_->Start(board_);
    while (!expert_->StepSlice()) co_await WaitFrame{};
    while (engine().frame() < earliestFrame) co_await WaitFrame{};
    int cell = expert_->Advice().cell;
    // A board put into another position while the search ran: its first playable cell.
    if (!board_.Contains(cell) || !board_.IsFree(cell)) cell = FirstFree(board_);
    if (cell != kNoCell) MachineMove(grid_.At(cell));
}
