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
    const bool own = GsmeController::SinglePlayer ? !logic->ComputerHasNotGiven : logic->FirstUserTurn;
    if (GsmeController::SinglePlayer) {
        label->text = own ? "Your turn" : "Machine";
    } else {
        label->text = own ? "User 1" : "User 2";
    }
    const std::string& picture = own ? ownTurnPicture : otherTurnPicture;
    if (!picture.empty()) label->picture = picture;
}

void TurnIndicator::DescribeFields(FieldTable& table) const {
    table.Add("logic", logic);
    table.Add("label", label);
}
