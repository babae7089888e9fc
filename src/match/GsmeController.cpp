/*
 * Serves the menu and the game screen with one component, telling them apart by the active scene's
 * name. The match settings are static, so choices made with the buttons outlast a scene change.
 * Enabling on the game screen finds the board panel for the chosen size and hands it to the active
 * game's component along with the size, while Start shows that game's rules text. The back key
 * closes an open rules panel before it leaves the game.
 */
#include "match/GsmeController.h"

#include "match/AudioManager.h"
#include "match/FlowManager.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/SoundSource.h"
#include "solitaire/SolitaireLogic.h"

bool GsmeController::SinglePlayer = false;
std::optional<std::string> GsmeController::FristPlayerName;
int GsmeController::MaxKnown = 0;
std::weak_ptr<Element> GsmeController::GridSelected;
bool GsmeController::SoundAllowed = true;
std::string GsmeController::MachineLevel = "classic";

namespace {

constexpr int kSmallestBoard = 3;
constexpr int kLargestBoard = 10;
// The best known Solitaire count for each board size, from 3 x 3 up.
constexpr int kBestKnown[] = {6, 9, 16, 20, 26, 36, 42, 52};

std::string SizeText(int n) {
    return std::to_string(n) + " X " + std::to_string(n);
}

// This setter and the two below accept null, so a layout may lack an element without a check in
// each caller.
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
    // Relies on audIsOn still holding its default of true: one toggle then brings the volumes and
    // the picture in line with a sound setting switched off earlier.
    if (!SoundAllowed) soundOnOff();
    if (engine().ActiveSceneName() == "StartScene") {
        // The menu has no board to set up. Clearing the flag also keeps ShowRules and HideRules
        // from changing Header there.
        allowed = false;
        engine().Log("Yess it is");
        return;
    }
    SetUpBoard();
}

// The size is found by comparing texts: "7/7" matches at n = 7. A level that fits no size from 3
// to 10 ends the loop at 11 and leaves the screen as it is, as does a missing panel.
void GsmeController::SetUpBoard() {
    int n = kSmallestBoard;
    while (n <= kLargestBoard && FlowManager::BoardLevel != std::to_string(n) + "/" + std::to_string(n)) ++n;
    if (n > kLargestBoard || !GamePanel) return;
    // The boards are the panel's children in order of size: 3 x 3 is child 0 and 10 x 10 is child
    // 7.
    Element* board = GamePanel->child(static_cast<std::size_t>(n - kSmallestBoard));
    if (!board) return;
    GridSelected = board->handle();
    board->active = true;
    // This exact spelling is the game's key and is compared in Start as well. A name that differs
    // from it takes the Notakto branch.
    if (FlowManager::GameName == "Solitare") {
        // Counts start at 3 x 3, so n = 5 reads index 2, which is 16.
        MaxKnown = kBestKnown[n - kSmallestBoard];
        SetText(MaxSelection, "Max Known Selection " + std::to_string(MaxKnown));
        SetText(GameText, "SOLITAIRE [ " + SizeText(n) + " ]");
        if (auto* solitaire = ScriptHandler ? ScriptHandler->GetComponent<SolitaireLogic>() : nullptr) {
            solitaire->GamePanel = board;
        }
        // The size is static, so it is set even when no component was found to take the board.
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

// Away from the game screen the mode and the first mover go back to their defaults, through
// ChangeToSinglePlayer so that the button pictures agree. On the game screen the choices must
// stay, since the match is played by them.
void GsmeController::Start() {
    if (engine().ActiveSceneName() != "GamePlay") {
        FristPlayerName = "First";
        ChangeToSinglePlayer();
    }
    if (!RulesText[0] && !RulesText[1]) return;
    // Index 0 holds the Solitaire rules, index 1 those shown for the other game.
    Element* shown = FlowManager::GameName == "Solitare" ? RulesText[0] : RulesText[1];
    if (shown) shown->active = true;
}

// On the game screen one press closes open rules and another goes home; on the menu the key only
// closes the rules.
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

// The setting and both pictures change together, so one button of the pair looks selected. The
// first-mover buttons below keep their own pair in the same way.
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
    // Update reads this flag to decide what the back key does, so it is set even when there is no
    // animator.
    RulesSelect = true;
}

void GsmeController::HideRules() {
    PlayTap();
    if (Rules) Rules->SetBool("Rule", false);
    if (allowed && Header) Header->active = true;
    RulesSelect = false;
}

// The component's own flag decides the direction and is copied to the static one, which carries
// the choice into the next scene. The sources are silenced by their volume and not stopped.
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

// Lists instance fields under their own names; the static match settings are not among them.
void GsmeController::DescribeFields(FieldTable& table) const {
    table.Add("GamePanel", GamePanel);
    table.Add("Numbered", Numbered);
    table.Add("ScriptHandler", ScriptHandler);
    table.Add("audioManager", audioManager);
    table.Add("RulesText", RulesText);
    table.Add("audIsOn", audIsOn);
    table.Add("GameText", GameText);
    table.Add("MaxSelection", MaxSelection);
    table.Add("allowed", allowed);
    table.Add("PlaywithUser", PlaywithUser);
    table.Add("PlaywithComp", PlaywithComp);
    table.Add("TurnUser", TurnUser);
    table.Add("TurnOther", TurnOther);
    table.Add("normal", normal);
    table.Add("selected", selected);
    table.Add("TurnStartWith", TurnStartWith);
    table.Add("Header", Header);
    table.Add("Rules", Rules);
    table.Add("GameOVR", GameOVR);
    table.Add("GlowParticle", GlowParticle);
    table.Add("audOn", audOn);
    table.Add("audOff", audOff);
    table.Add("AudImage", AudImage);
    table.Add("RulesSelect", RulesSelect);
}
