#include "layout/PlayersOutcome.h"

#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Element.h"

void PlayersOutcome::Update() {
    if (!logic || !banner) return;
    const bool over = FlowManager::GameName != "Solitare" && !GsmeController::SinglePlayer &&
                      logic->InputIsNotAllowed && logic->GameOver;
    banner->active = over;
    // The last mark wins: the next mark would have been user 1's when user 2 made it.
    if (over && headline) headline->text = logic->FirstUserTurn ? "Player 2 wins!" : "Player 1 wins!";
}
