#include "match/FlowManager.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SoundSource.h"

std::string FlowManager::BoardLevel;
std::string FlowManager::GameName;
FlowManager* FlowManager::flow = nullptr;

namespace {

void SetActive(Element* element, bool active) {
    if (element) element->active = active;
}

}  // namespace

FlowManager::~FlowManager() {
    if (flow == this) flow = nullptr;
}

void FlowManager::Start() {
    flow = this;
}

// The back key closes an open study or contribution panel and always takes one step back as well.
void FlowManager::Update() {
    if (!engine().KeyWentDown(Key::Back)) return;
    if (study) OnStudyClose();
    if (contri) ContributiondeSelect();
    WhereToBack();
}

void FlowManager::DescribeFields(FieldTable& table) const {
    table.Add("MainPanelAnim", MainPanelAnim);
    table.Add("clickAud", clickAud);
    table.Add("NextBtton", NextBtton);
    table.Add("State", State);
    table.Add("study", study);
    table.Add("contri", contri);
    table.Add("gameSelectionFeild", gameSelectionFeild);
    table.Add("Menufeild", Menufeild);
}

void FlowManager::PlayClick() {
    if (flow && flow->clickAud) flow->clickAud->Play();
}

void FlowManager::SetPanel(const std::string& parameter, bool value) {
    if (MainPanelAnim) MainPanelAnim->SetBool(parameter, value);
}

void FlowManager::SetNextButton(bool on) {
    if (NextBtton) NextBtton->interactable = on;
}

void FlowManager::OnPlaySelect() {
    PlayClick();
    SetActive(Menufeild, false);
    SetActive(gameSelectionFeild, true);
}

void FlowManager::OnBackSelect() {
    PlayClick();
    SetActive(gameSelectionFeild, false);
    SetActive(Menufeild, true);
}

void FlowManager::OnStudySelect() {
    study = true;
    PlayClick();
    SetPanel("DoStudy", true);
}

void FlowManager::OnStudyClose() {
    study = false;
    PlayClick();
    SetPanel("DoStudy", false);
}

void FlowManager::ContributionSelect() {
    contri = true;
    PlayClick();
    SetPanel("Contribution", true);
}

void FlowManager::ContributiondeSelect() {
    contri = false;
    PlayClick();
    SetPanel("Contribution", false);
}

void FlowManager::NotaktoeSelected() {
    PlayClick();
    SetPanel("NoTak", true);
    State = "NoTak";
    SetNextButton(true);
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
    engine().FadeToScene("GamePlay", Color::Black(), 2);
}

void FlowManager::WhereToBack() {
    PlayClick();
    engine().Log("Now the state is " + State);
    if (State == "NoTak") {
        SetPanel("Solitare", false);
        SetPanel("NoTak", false);
        SetNextButton(false);
    } else if (State == "Solitare") {
        SetPanel("Solitare", false);
    } else {
        OnBackSelect();
    }
    State = "";
}
