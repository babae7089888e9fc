#include "ScreenGame.h"

#include "layout/Scenes.h"
#include "notakto/NoTakToLogic.h"

namespace {

constexpr long long kFps = 60;
// Far more frames than any answer takes: the Expert's longest search is about 250 slices.
constexpr int kMostAnswerFrames = 20000;
// The game-over check runs in the frame after the last mark.
constexpr int kMostEndFrames = 10;

}  // namespace

ScreenGame::ScreenGame(int side, const std::string& level, bool userFirst, std::uint64_t seed)
    : engine_(platform_, seed, ResetProcessValues) {
    RegisterScenes(engine_);
    ApplyQuickStart(QuickStart{"NoTak", side, true, userFirst ? "First" : "Second", level});
    engine_.OpenFirstScene("GamePlay");
    logic_ = engine_.activeScene()->FindComponent<NoTakToLogic>();
}

void ScreenGame::Frame() {
    ++frames_;
    const Micros next = (frames_ * kMicrosPerSecond + kFps / 2) / kFps;
    engine_.Frame(next - engine_.now());
}

void ScreenGame::Started() {
    while (logic_ && !logic_->StartIsClear) Frame();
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
    for (;;) {
        if (!AwaitMachine()) return Outcome::kUnfinished;
        if (logic_->TotalAvailableCell == 0) break;
        const LineBoard& board = logic_->board();
        const int cell = user(board);
        if (!board.Contains(cell) || !board.IsFree(cell)) return Outcome::kUnfinished;
        const std::size_t made = logic_->moves().size();
        engine_.QueuePress(*logic_->GridMatrix[cell / board.side()][cell % board.side()]);
        Frame();
        if (logic_->moves().size() <= made) return Outcome::kUnfinished;
    }
    for (int frame = 0; frame < kMostEndFrames && !logic_->GameOver; ++frame) Frame();
    if (logic_->NotakToWin && logic_->NotakToWin->active) return Outcome::kUserWon;
    if (logic_->NoTakToLose && logic_->NoTakToLose->active) return Outcome::kMachineWon;
    return Outcome::kUnfinished;
}
