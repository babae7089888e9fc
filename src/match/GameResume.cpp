/*
 * Carries the record's unfinished game over into the process-wide match settings, raises a flag
 * for the next scene and fades to it.
 */
#include "match/GameResume.h"

#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "platform/Engine.h"
#include "platform/SoundSource.h"
#include "record/PlayerRecord.h"

bool GameResume::Requested = false;

void GameResume::Resume() {
    const std::optional<UnfinishedGame> left = record ? record->Unfinished() : std::nullopt;
    // While a transition runs, another scene is on its way: the press waits for the menu to settle.
    if (!left || engine().fade().running()) return;
    if (clickAud) clickAud->Play();
    const GameSettings& settings = left->settings;
    FlowManager::GameName = settings.game;
    // Spelled the way the board set-up compares it: a size of 5 gives "5/5".
    FlowManager::BoardLevel = std::to_string(settings.size) + "/" + std::to_string(settings.size);
    GsmeController::SinglePlayer = settings.AgainstMachine();
    GsmeController::FristPlayerName = settings.first;
    // Solitaire and two-player games leave the machine level chosen earlier as it was.
    if (settings.AgainstMachine() && !settings.IsSolitaire()) GsmeController::MachineLevel = settings.level;
    Requested = true;
    engine().FadeToScene("GamePlay", Color::Black(), 2);
}
