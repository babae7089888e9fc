#include "ScreenGame.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "board/SearchRandom.h"
#include "layout/Scenes.h"
#include "notakto/NoTakToLogic.h"

namespace {

// Far more frames than any answer takes: the Expert's longest search is about 250 slices.
constexpr int kMostAnswerFrames = 20000;
// The game-over check runs in the frame after the last mark.
constexpr int kMostEndFrames = 10;

}  // namespace

ScreenGame::ScreenGame(int side, const std::string& level, bool userFirst, std::uint64_t seed)
    : engine_(platform_, seed, ResetProcessValues), userFirst_(userFirst), frames_(engine_) {
    RegisterScenes(engine_);
    ApplyQuickStart(QuickStart{"NoTak", side, true, userFirst ? "First" : "Second", level});
    engine_.OpenFirstScene("GamePlay");
    logic_ = engine_.activeScene()->FindComponent<NoTakToLogic>();
}

ScreenGame::Chooser ScreenGame::RandomPlayer(std::uint64_t seed) {
    auto random = std::make_shared<SearchRandom>(seed);
    return [random](const LineBoard& board) {
        std::vector<int> free;
        for (int cell = 0; cell < board.cellCount(); ++cell) {
            if (board.IsFree(cell)) free.push_back(cell);
        }
        return free.empty() ? kNoCell : free[random->Below(static_cast<std::uint32_t>(free.size()))];
    };
}

void ScreenGame::Frame() {
    const double taken = frames_.Step();
    turn_.milliseconds += taken;
    turn_.longestFrame = std::max(turn_.longestFrame, taken);
}

void ScreenGame::EndTurn(bool machineMarked) {
    if (machineMarked) machineTurns_.push_back(turn_);
}

// The machine that starts is asked for its move in the last frame of the start.
void ScreenGame::Started() {
    while (logic_ && !logic_->StartIsClear) {
        BeginTurn();
        Frame();
    }
}

void ScreenGame::StartFrom(const LineBoard& position) {
    Started();
    logic_->Restore(position);
    logic_->PossibilityCheckForMachine();
}

bool ScreenGame::AwaitMachine() {
    for (int frame = 0; logic_->ComputerHasNotGiven && logic_->TotalAvailableCell > 0; ++frame) {
        if (frame == kMostAnswerFrames) return false;
        Frame();
    }
    return true;
}

ScreenGame::Outcome ScreenGame::Play(const Chooser& user) {
    if (!logic_) return Outcome::kUnfinished;
    Started();
    if (!userFirst_) {
        if (!AwaitMachine()) return Outcome::kUnfinished;
        EndTurn(!logic_->moves().empty());
    }
    while (logic_->TotalAvailableCell > 0) {
        const LineBoard& board = logic_->board();
        const int cell = user(board);
        if (!board.Contains(cell) || !board.IsFree(cell)) return Outcome::kUnfinished;
        const std::size_t made = logic_->moves().size();
        engine_.QueuePress(*logic_->GridMatrix[cell / board.side()][cell % board.side()]);
        BeginTurn();
        Frame();
        if (logic_->moves().size() <= made) return Outcome::kUnfinished;
        if (!AwaitMachine()) return Outcome::kUnfinished;
        EndTurn(logic_->moves().size() == made + 2);
    }
    for (int frame = 0; frame < kMostEndFrames && !logic_->GameOver; ++frame) Frame();
    if (logic_->NotakToWin && logic_->NotakToWin->active) return Outcome::kUserWon;
    if (logic_->NoTakToLose && logic_->NoTakToLose->active) return Outcome::kMachineWon;
    return Outcome::kUnfinished;
}
