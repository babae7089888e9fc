#include "notakto/TurnIndicator.h"

#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Element.h"

void TurnIndicator::Update() {
    if (!logic || !label) return;
    const bool playing = FlowManager::GameName == "NoTak" && logic->StartIsClear && !logic->GameOver &&
                         logic->TotalAvailableCell > 0;
    label->active = playing;
    if (!playing) return;
    if (GsmeController::SinglePlayer) {
        label->text = logic->ComputerHasNotGiven ? "Machine" : "Your turn";
    } else {
        label->text = logic->FirstUserTurn ? "User 1" : "User 2";
    }
}

void TurnIndicator::DescribeFields(FieldTable& table) const {
    table.Add("logic", logic);
    table.Add("label", label);
}
