#include "match/GameRecorder.h"

#include <utility>

#include "match/FlowManager.h"
#include "match/GameResume.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "record/PlayerRecord.h"
#include "solitaire/SolitaireLogic.h"

namespace {

// The machine's level as the record names it.
constexpr const char* kClassicLevel = "classic";

// The game the match settings describe, in the record's terms; none when they name no board the game
// screen has (it then sets nothing up).
std::optional<GameSettings> MatchSettings() {
    for (int n = 3; n <= 10; ++n) {
        if (FlowManager::BoardLevel != std::to_string(n) + "/" + std::to_string(n)) continue;
        const bool solitaire = FlowManager::GameName == "Solitare";
        // The level is the machine's in a Notakto game against it, else the classic one.
        const bool machine =
            !solitaire && GsmeController::SinglePlayer && !GsmeController::MachineLevel.empty();
        return GameSettings{solitaire ? "Solitare" : "NoTak", n,
                            GsmeController::SinglePlayer ? "machine" : "users",
                            machine ? GsmeController::MachineLevel : kClassicLevel,
                            GsmeController::FristPlayerName.value_or("First")};
    }
    return std::nullopt;
}

Element* CellOf(const std::vector<std::vector<Element*>>& grid, int cell) {
    const std::size_t side = grid.size();
    if (side == 0 || cell < 0 || static_cast<std::size_t>(cell) >= side * side) return nullptr;
    return grid[static_cast<std::size_t>(cell) / side][static_cast<std::size_t>(cell) % side];
}

}  // namespace

void GameRecorder::OnEnable() {
    const bool resume = std::exchange(GameResume::Requested, false);
    if (!record) return;
    const std::optional<GameSettings> settings = MatchSettings();
    if (!settings) return;
    std::optional<UnfinishedGame> left = resume ? record->Unfinished() : std::nullopt;
    if (left && left->settings == *settings) {
        resumed_ = std::move(left);
        return;
    }
    record->StartGame(*settings);
    // The numbering toggle carried over from the last board.
    if (solitaire && solitaire->useNum) record->SetNumbering(true);
}

void GameRecorder::Marked(int cell, const std::string& side) {
    lastSide_ = side;
    if (PlayerRecord* told = Listening()) told->Mark(cell, side);
}

void GameRecorder::Withdrawn(int cell) {
    if (PlayerRecord* told = Listening()) told->Withdraw(cell);
}

void GameRecorder::NumberingShown(bool shown) {
    if (PlayerRecord* told = Listening()) told->SetNumbering(shown);
}

void GameRecorder::Ended() {
    if (PlayerRecord* told = Listening()) told->FinishGame(lastSide_);
}

bool GameRecorder::Replay(NoTakToLogic& notakto) {
    if (!resumed_ || resumed_->settings.IsSolitaire()) return false;
    replaying_ = true;
    // No flash over the cells the replay marks and blocks.
    Element* blink = std::exchange(notakto.blink, nullptr);
    for (const RecordedMove& move : resumed_->moves) {
        Element* cell = CellOf(notakto.GridMatrix, move.cell);
        if (!cell || move.kind != MoveKind::Mark) continue;
        notakto.MakeSlectionInBoard(move.side, cell);
        notakto.SuperAI(false, nullptr);
    }
    notakto.blink = blink;
    replaying_ = false;
    if (GsmeController::SinglePlayer) {
        // After the player's mark the machine is to move, as it was when the game was left.
        const bool machineToMove = lastSide_ == "User";
        notakto.machineTurn = machineToMove;
        notakto.ComputerHasNotGiven = machineToMove;
    } else {
        notakto.FirstUserTurn = lastSide_ != "First";
    }
    resumed_.reset();
    return true;
}

bool GameRecorder::Replay(SolitaireLogic& solitaire) {
    if (!resumed_ || !resumed_->settings.IsSolitaire()) return false;
    replaying_ = true;
    Element* blink = std::exchange(solitaire.blink, nullptr);
    for (const RecordedMove& move : resumed_->moves) {
        Element* cell = CellOf(solitaire.GridMatrix, move.cell);
        if (!cell) continue;
        if (move.kind == MoveKind::Withdrawal) {
            solitaire.ReTurn(cell);
            continue;
        }
        solitaire.MakeSlectionInBoard("User", cell);
        solitaire.Numbering(false);
        solitaire.SuperAI();
    }
    solitaire.blink = blink;
    if (resumed_->numbering != solitaire.useNum)
        solitaire.SelectNumbering(solitaire.gsmeController ? solitaire.gsmeController->Numbered : nullptr);
    replaying_ = false;
    resumed_.reset();
    return true;
}
