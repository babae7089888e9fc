#include "match/FlowManager.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SoundSource.h"
#include "platform/ValueFormat.h"

std::string FlowManager::BoardLevel;
std::string FlowManager::GameName;
FlowManager* FlowManager::flow = nullptr;

FlowManager::~FlowManager() {
    if (flow == this) flow = nullptr;
}

void FlowManager::Start() {
    flow = this;
}

void FlowManager::DescribeFields(FieldTable& table) const {
    table.Add("MainPanelAnim",
              [this] { return ValueFormat::Ref(MainPanelAnim ? &MainPanelAnim->element() : nullptr); });
    table.Add("clickAud", [this] { return ValueFormat::Ref(clickAud ? &clickAud->element() : nullptr); });
    table.Add("NextBtton", [this] { return ValueFormat::Ref(NextBtton); });
    table.Add("State", [this] { return State; });
}

void FlowManager::PlayClick() {
    if (flow && flow->clickAud) flow->clickAud->Play();
}

void FlowManager::SetPanel(const std::string& parameter, bool value) {
    if (MainPanelAnim) MainPanelAnim->SetBool(parameter, value);
}

void FlowManager::SolitareSelected() {
    PlayClick();
    if (State == "NoTak") SetPanel("NoTak", false);
    SetPanel("Solitare", true);
    State = "Solitare";
    GameName = "Solitare";
}

void FlowManager::GameDecided() {
    PlayClick();
    GameName = "NoTak";
    if (State == "NoTak") {
        if (MainPanelAnim) MainPanelAnim->speed = 2;
        SetPanel("NoTak", false);
    }
    SetPanel("Solitare", true);
}

void FlowManager::GetBoardDetails(const std::string& bName) {
    PlayClick();
    BoardLevel = bName;
    // A board chosen before any game means Notakto.
    if (GameName.empty()) GameName = "NoTak";
    engine().FadeToScene("GamePlay", Color::Black(), 2);
}
