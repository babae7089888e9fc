#include "match/GsmeController.h"

#include "match/AudioManager.h"
#include "match/FlowManager.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/SoundSource.h"
#include "platform/ValueFormat.h"
#include "solitaire/SolitaireLogic.h"

bool GsmeController::SinglePlayer = false;
std::optional<std::string> GsmeController::FristPlayerName;
int GsmeController::MaxKnown = 0;
std::weak_ptr<Element> GsmeController::GridSelected;
bool GsmeController::SoundAllowed = true;

namespace {

constexpr int kSmallestBoard = 3;
constexpr int kLargestBoard = 10;
// The best known Solitaire count for each board size, from 3 x 3 up.
constexpr int kBestKnown[] = {6, 9, 16, 20, 26, 36, 42, 52};

std::string SizeText(int n) {
    return std::to_string(n) + " X " + std::to_string(n);
}

void SetVolume(SoundSource* source, float volume) {
    if (source) source->volume = volume;
}

void SetPicture(Element* element, const std::string& picture) {
    if (element) element->picture = picture;
}

void SetText(Element* element, const std::string& text) {
    if (element) element->text = text;
}

}  // namespace

void GsmeController::OnEnable() {
    if (!SoundAllowed) soundOnOff();
    if (engine().ActiveSceneName() == "StartScene") {
        allowed = false;
        engine().Log("Yess it is");
        return;
    }
    SetUpBoard();
}

void GsmeController::SetUpBoard() {
    int n = kSmallestBoard;
    while (n <= kLargestBoard && FlowManager::BoardLevel != std::to_string(n) + "/" + std::to_string(n)) ++n;
    if (n > kLargestBoard || !GamePanel) return;
    Element* board = GamePanel->child(static_cast<std::size_t>(n - kSmallestBoard));
    if (!board) return;
    GridSelected = board->handle();
    board->active = true;
    if (FlowManager::GameName == "Solitare") {
        MaxKnown = kBestKnown[n - kSmallestBoard];
        SetText(MaxSelection, "Max Known Selection " + std::to_string(MaxKnown));
        SetText(GameText, "SOLITAIRE [ " + SizeText(n) + " ]");
        if (auto* solitaire = ScriptHandler ? ScriptHandler->GetComponent<SolitaireLogic>() : nullptr) {
            solitaire->GamePanel = board;
        }
        SolitaireLogic::row = n;
        SolitaireLogic::col = n;
    } else {
        SetText(GameText, "NOTAKTO [ " + SizeText(n) + " ]");
        if (Numbered) Numbered->active = false;
        if (auto* notakto = ScriptHandler ? ScriptHandler->GetComponent<NoTakToLogic>() : nullptr) {
            notakto->GamePanel = board;
        }
        NoTakToLogic::row = n;
        NoTakToLogic::col = n;
    }
}

void GsmeController::Start() {
    if (engine().ActiveSceneName() != "GamePlay") {
        FristPlayerName = "First";
        ChangeToSinglePlayer();
    }
    if (!RulesText[0] && !RulesText[1]) return;
    Element* shown = FlowManager::GameName == "Solitare" ? RulesText[0] : RulesText[1];
    if (shown) shown->active = true;
}

void GsmeController::Update() {
    if (!engine().KeyWentDown(Key::Back)) return;
    const std::string scene = engine().ActiveSceneName();
    if (scene == "GamePlay") {
        if (RulesSelect) {
            HideRules();
        } else {
            engine().FadeToScene("StartScene", Color::Black(), 2);
        }
    } else if (scene == "StartScene" && RulesSelect) {
        HideRules();
    }
}

void GsmeController::PlayTap() {
    if (audioManager && audioManager->TapAud) audioManager->TapAud->Play();
}

void GsmeController::ChangeToSinglePlayer() {
    PlayTap();
    SinglePlayer = true;
    SetPicture(PlaywithUser, normal);
    SetPicture(PlaywithComp, selected);
}

void GsmeController::ChangeToMultiPlayer() {
    PlayTap();
    SinglePlayer = false;
    SetPicture(PlaywithUser, selected);
    SetPicture(PlaywithComp, normal);
    if (TurnStartWith) TurnStartWith->active = true;
}

void GsmeController::SelectFirstTurn() {
    PlayTap();
    FristPlayerName = "First";
    SetPicture(TurnUser, selected);
    SetPicture(TurnOther, normal);
}

void GsmeController::SelectSecTurn() {
    PlayTap();
    FristPlayerName = "Second";
    SetPicture(TurnUser, normal);
    SetPicture(TurnOther, selected);
}

void GsmeController::ShowRules() {
    PlayTap();
    if (allowed && Header) Header->active = false;
    if (Rules) Rules->SetBool("Rule", true);
    RulesSelect = true;
}

void GsmeController::HideRules() {
    PlayTap();
    if (Rules) Rules->SetBool("Rule", false);
    if (allowed && Header) Header->active = true;
    RulesSelect = false;
}

void GsmeController::soundOnOff() {
    const bool turnOn = !audIsOn;
    audIsOn = turnOn;
    SoundAllowed = turnOn;
    const float volume = turnOn ? 1.0f : 0.0f;
    if (audioManager) {
        SetVolume(audioManager->BackAud, volume);
        SetVolume(audioManager->WinAud, volume);
        SetVolume(audioManager->LossAud, volume);
    }
    SetPicture(AudImage, turnOn ? audOn : audOff);
}

void GsmeController::GoToHome() {
    engine().FadeToScene("StartScene", Color::Black(), 2);
}

void GsmeController::QuitFromApp() {
    engine().Quit();
}

void GsmeController::ShowGameOverAnim() {
    if (GameOVR) GameOVR->SetBool("GameOver", true);
}

void GsmeController::DescribeFields(FieldTable& table) const {
    table.Add("GamePanel", [this] { return ValueFormat::Ref(GamePanel); });
    table.Add("Numbered", [this] { return ValueFormat::Ref(Numbered); });
    table.Add("ScriptHandler", [this] { return ValueFormat::Ref(ScriptHandler); });
    table.Add("audioManager",
              [this] { return ValueFormat::Ref(audioManager ? &audioManager->element() : nullptr); });
    table.Add("RulesText", [this] { return ValueFormat::Refs({RulesText[0], RulesText[1]}); });
    table.Add("audIsOn", [this] { return ValueFormat::Bool(audIsOn); });
    table.Add("GameText", [this] { return ValueFormat::Ref(GameText); });
    table.Add("MaxSelection", [this] { return ValueFormat::Ref(MaxSelection); });
    table.Add("allowed", [this] { return ValueFormat::Bool(allowed); });
    table.Add("PlaywithUser", [this] { return ValueFormat::Ref(PlaywithUser); });
    table.Add("PlaywithComp", [this] { return ValueFormat::Ref(PlaywithComp); });
    table.Add("TurnUser", [this] { return ValueFormat::Ref(TurnUser); });
    table.Add("TurnOther", [this] { return ValueFormat::Ref(TurnOther); });
    table.Add("normal", [this] { return normal; });
    table.Add("selected", [this] { return selected; });
    table.Add("TurnStartWith", [this] { return ValueFormat::Ref(TurnStartWith); });
    table.Add("Header", [this] { return ValueFormat::Ref(Header); });
    table.Add("Rules", [this] { return ValueFormat::Ref(Rules ? &Rules->element() : nullptr); });
    table.Add("GameOVR", [this] { return ValueFormat::Ref(GameOVR ? &GameOVR->element() : nullptr); });
    table.Add("GlowParticle",
              [this] { return ValueFormat::Ref(GlowParticle ? &GlowParticle->element() : nullptr); });
    table.Add("audOn", [this] { return audOn; });
    table.Add("audOff", [this] { return audOff; });
    table.Add("AudImage", [this] { return ValueFormat::Ref(AudImage); });
    table.Add("RulesSelect", [this] { return ValueFormat::Bool(RulesSelect); });
}
