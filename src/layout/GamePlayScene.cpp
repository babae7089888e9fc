#include "layout/GamePlayScene.h"

#include "ads/GoogleAdvertise.h"
#include "layout/GameOverPanel.h"
#include "layout/LayoutKit.h"
#include "layout/RulesPanel.h"
#include "layout/SolitaireLayout.h"
#include "layout/SoundSwitch.h"
#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "notakto/TurnIndicator.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/SoundSource.h"
#include "solitaire/SolitaireLogic.h"

namespace {

constexpr float kBoardSide = 500;
constexpr Rect kBoard{20, 236, kBoardSide, kBoardSide};
// The rules card covers the toolbar and the board; the header is hidden while it shows.
constexpr Rect kRulesCard{16, 150, 508, 660};

// One board panel of N x N cells: child r * N + c sits in row r from the top and column c from the left,
// with gaps that shrink as the board grows.
void AddBoardPanel(Element& gamePanel, int n, NoTakToLogic& logic) {
    Element& board = AddPanel(gamePanel, "Board" + std::to_string(n), {0, 0, kBoardSide, kBoardSide});
    board.gridColumns = n;
    board.active = false;
    board.focusDefault = true;
    const float count = static_cast<float>(n);
    const float gap = 4 + 48 / count;
    const float side = (kBoardSide - gap * (count + 1)) / count;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const Rect rect{gap + static_cast<float>(c) * (side + gap),
                            gap + static_cast<float>(r) * (side + gap), side, side};
            Element& cell = AddPanel(board, "Cell" + std::to_string(r * n + c), rect, "unSelectedSprite");
            Element* pressed = &cell;
            cell.press =
                PressBinding{"NoTakToLogic.UserTurn", {}, [&logic, pressed] { logic.UserTurn(pressed); }};
        }
    }
}

void AddHeader(Element& root, GsmeController& controller) {
    Element& header = AddPanel(root, "Header", {16, 24, 508, 124}, "HeaderBar");
    controller.Header = &header;
    controller.GameText = &AddLabel(header, "GameText", {0, 14, 508, 56}, "NOTAKTO", 36, true);
    controller.MaxSelection = &AddLabel(header, "MaxSelection", {0, 74, 508, 36}, "Never three in a row", 22);
    controller.MaxSelection->textColor = kSoftText;
}

void AddToolbar(Element& root, GsmeController& controller) {
    AddSoundSwitch(root, {24, 164, 56, 56}, controller);
    AddTextButton(
        root, "RulesButton", {460, 164, 56, 56}, "normal", "?", "GsmeController.ShowRules",
        [&controller] { controller.ShowRules(); }, 32);
    AddTextButton(
        root, "QuitButton", {92, 164, 88, 56}, "normal", "Quit", "GsmeController.QuitFromApp",
        [&controller] { controller.QuitFromApp(); }, 22);
    Element& numbered = AddPanel(root, "Numbered", {360, 164, 88, 56}, "normal");
    numbered.text = "123";
    numbered.textSize = 24;
    controller.Numbered = &numbered;
}

void AddResults(Element& root, NoTakToLogic& logic) {
    logic.AvailableCellCount = &AddLabel(root, "AvailableCellCount", {20, 752, 500, 44}, "", 30, true);
    Element& turn = AddLabel(root, "TurnIndicator", {170, 804, 200, 40}, "", 22);
    turn.picture = "TurnPill";
    turn.active = false;
    TurnIndicator& indicator = root.AddChild("turnIndicator").AddComponent<TurnIndicator>();
    indicator.logic = &logic;
    indicator.label = &turn;
}

void AddFooter(Element& root, GsmeController& controller, NoTakToLogic& logic) {
    AddButton(root, "HomeButton", {24, 880, 234, 60}, "Button", "GsmeController.GoToHome", [&controller] {
        controller.GoToHome();
    }).text = "Home";
    AddButton(root, "ReplayButton", {282, 880, 234, 60}, "Button", "NoTakToLogic.Reset", [&logic] {
        logic.Reset();
    }).text = "Replay";
}

}  // namespace

void BuildGamePlayScene(Engine&, Scene& scene) {
    Element& root = scene.root();
    AddPanel(root, "Background", kScreen, "Background");

    Element& blink = AddPanel(root, "blink", {0, 0, 0, 0}, "blink");
    blink.active = false;
    blink.interactable = false;
    blink.color = {1.0f, 0.84f, 0.35f, 1};

    Element& scriptHandler = root.AddChild("ScriptHandler");
    NoTakToLogic& logic = scriptHandler.AddComponent<NoTakToLogic>();
    SolitaireLogic& solitaire = scriptHandler.AddComponent<SolitaireLogic>();
    GsmeController& controller = root.AddChild("gsmeController").AddComponent<GsmeController>();
    AudioManager& audio = AddAudioManager(root);

    controller.ScriptHandler = &scriptHandler;
    controller.audioManager = &audio;
    controller.normal = "normal";
    controller.selected = "selected";
    controller.audOn = "audOn";
    controller.audOff = "audOff";

    logic.UserSprite = "UserSprite";
    logic.MachineSprite = "MachineSprite";
    logic.unSelectedSprite = "unSelectedSprite";
    logic.solitaire = &solitaire;
    logic.blink = &blink;
    logic.audioManager = &audio;
    logic.gsmeController = &controller;
    logic.ClickAud = &AddSound(root, "ClickAud", "ClickAud");

    AddHeader(root, controller);
    AddToolbar(root, controller);

    Element& gamePanel = AddPanel(root, "GamePanel", kBoard, "BoardFrame");
    for (int n = 3; n <= 10; ++n) AddBoardPanel(gamePanel, n, logic);
    controller.GamePanel = &gamePanel;

    AddResults(root, logic);
    solitaire.NumberText = &AddLabel(root, "NumberText", {20, 800, 500, 34}, "Your Selection: 0", 24);
    AddFooter(root, controller, logic);

    controller.GlowParticle = &AddPanel(root, "GlowParticle", kBoard).AddComponent<ParticleEffect>();
    const GameOverPanelParts gameOver = AddGameOverPanel(root, controller, logic);
    AddRulesPanel(root, controller, kRulesCard);
    WireSolitaire(solitaire, logic, controller, gameOver);
    // Over a finished Solitaire board the space key closes the card and does nothing else.
    scene.KeepSpaceKeyWhile(
        [&solitaire] { return FlowManager::GameName == "Solitare" && solitaire.GameOver; });
    // Loads an advert when the screen starts; no step of the game shows one.
    root.AddChild("Advert").AddComponent<GoogleAdvertise>();
}
