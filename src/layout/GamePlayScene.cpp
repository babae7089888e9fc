#include "layout/GamePlayScene.h"

#include "ads/GoogleAdvertise.h"
#include "layout/BoardCues.h"
#include "layout/GameNarrator.h"
#include "layout/GameOverPanel.h"
#include "layout/LayoutKit.h"
#include "layout/QuitCard.h"
#include "layout/RulesPanel.h"
#include "layout/ScreenFit.h"
#include "layout/SolitaireLayout.h"
#include "layout/SoundSwitch.h"
#include "match/AudioManager.h"
#include "match/FlowManager.h"
#include "match/GameHint.h"
#include "match/GameRecorder.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "notakto/TurnIndicator.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/SoundSource.h"
#include "solitaire/SolitaireLogic.h"

namespace {

constexpr float kBoardSide = 500;
constexpr Rect kBoard{20, 236, kBoardSide, kBoardSide};
// The rules card covers the toolbar and the board; the header is hidden while it shows.
constexpr Rect kRulesCard{16, 150, 508, 660};
constexpr Rect kQuitCard{40, 350, 460, 250};

// One board panel of N x N cells: child r * N + c sits in row r from the top and column c from the left,
// with gaps that shrink as the board grows. Every press on a cell goes to the Notakto component, with the
// board's cues and its narrator told before and after.
void AddBoardPanel(Element& gamePanel, int n, NoTakToLogic& logic, BoardCues& cues, GameNarrator& narrator) {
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
            cell.press = PressBinding{"NoTakToLogic.UserTurn", {}, [&logic, &cues, &narrator, pressed] {
                                          narrator.Pressing(*pressed);
                                          cues.Pressing(*pressed);
                                          logic.UserTurn(pressed);
                                          cues.Pressed(*pressed);
                                          narrator.Pressed(*pressed);
                                      }};
        }
    }
}

void AddHeader(Element& root, GsmeController& controller) {
    Element& header = AddPanel(root, "Header", {16, 24, 508, 124}, "HeaderBar");
    controller.Header = &header;
    controller.GameText = &AddDisplayLabel(header, "GameText", {0, 14, 508, 56}, "NOTAKTO", 36);
    controller.MaxSelection = &AddLabel(header, "MaxSelection", {0, 74, 508, 36}, "Never three in a row", 22);
    controller.MaxSelection->textColor = kSoftText;
}

// The sound switch and Quit on the left, the hint's bulb in the middle, the numbering toggle and the rules
// on the right.
Element& AddToolbar(Element& root, GsmeController& controller) {
    AddSoundSwitch(root, {24, 164, 56, 56}, controller);
    AddTextButton(
        root, "RulesButton", {460, 164, 56, 56}, "normal", "?", "GsmeController.ShowRules",
        [&controller] { controller.ShowRules(); }, 32)
        .accessibleName = "Rules";
    Element& quit = AddTextButton(
        root, "QuitButton", {92, 164, 88, 56}, "normal", "Quit", "GsmeController.QuitFromApp",
        [&controller] { controller.QuitFromApp(); }, 22);
    Element& numbered = AddPanel(root, "Numbered", {360, 164, 88, 56}, "normal");
    numbered.text = "123";
    numbered.textSize = 24;
    numbered.textBold = true;
    numbered.accessibleName = "Numbering";
    controller.Numbered = &numbered;
    return quit;
}

// The bulb in the middle of the toolbar, and the card of the hint's line over the counts under the board.
void AddHint(Element& root, GameHint& hint) {
    Element& bulb = AddButton(root, "HintButton", {206, 164, 128, 56}, "normal", "GameHint.Show",
                              [&hint] { hint.Show(); });
    Element& icon = AddPanel(bulb, "HintBulb", {8, 4, 48, 48}, "HintBulb");
    icon.interactable = false;
    Element& caption = AddLabel(bulb, "HintCaption", {52, 0, 68, 56}, "Hint", 24, true);
    caption.interactable = false;
    hint.bulb = &bulb;
    Element& card = AddPanel(root, "HintCard", {20, 748, 500, 108}, "HintCard");
    card.interactable = false;
    card.active = false;
    hint.card = &card;
    hint.words = &AddLabel(card, "HintWords", {20, 6, 460, 96}, "", 23);
    hint.glowPicture = "HintGlow";
}

void AddResults(Element& root, NoTakToLogic& logic) {
    logic.AvailableCellCount = &AddLabel(root, "AvailableCellCount", {20, 752, 500, 44}, "", 30, true);
    Element& turn = AddLabel(root, "TurnIndicator", {145, 802, 250, 50}, "", 26, true);
    turn.picture = "TurnPill";
    turn.active = false;
    TurnIndicator& indicator = root.AddChild("turnIndicator").AddComponent<TurnIndicator>();
    indicator.logic = &logic;
    indicator.label = &turn;
    indicator.ownTurnPicture = "TurnPillYou";
    indicator.otherTurnPicture = "TurnPillMachine";
}

// Home on the left, Replay on the right, as on the game-over card.
void AddFooter(Element& root, GsmeController& controller, NoTakToLogic& logic) {
    AddTextButton(
        root, "HomeButton", {24, 880, 234, 60}, "Button", "Home", "GsmeController.GoToHome",
        [&controller] { controller.GoToHome(); }, 28);
    AddTextButton(
        root, "ReplayButton", {282, 880, 234, 60}, "Button", "Replay", "NoTakToLogic.Reset",
        [&logic] { logic.Reset(); }, 28);
}

// The board's overlay with the ring around the machine's newest mark; it takes no presses.
void AddBoardCues(Element& root, BoardCues& cues, Element& gamePanel, const NoTakToLogic& logic) {
    Element& overlay = AddPanel(root, "BoardMarks", kBoard);
    overlay.interactable = false;
    Element& ring = AddPanel(overlay, "MachineMark", {0, 0, 0, 0}, "MachineMark");
    ring.interactable = false;
    ring.active = false;
    cues.board = &gamePanel;
    cues.overlay = &overlay;
    cues.ring = &ring;
    cues.logic = &logic;
}

// The card that asks before a game in progress is left: Quit on the left, Keep playing on the right.
void AddQuitCard(Element& root, GsmeController& controller, NoTakToLogic& logic, SolitaireLogic& solitaire,
                 Element& quitButton, bool kept) {
    const Rect hidden{kQuitCard.x, 980, kQuitCard.w, kQuitCard.h};
    Element& card = AddOverlayCard(root, "QuitCard", kQuitCard, hidden, "Open");
    QuitCard& guard = root.AddChild("quitCard").AddComponent<QuitCard>();
    guard.controller = &controller;
    guard.notakto = &logic;
    guard.solitaire = &solitaire;
    guard.button = &quitButton;
    guard.card = card.GetComponent<Animator>();
    guard.tap = controller.audioManager ? controller.audioManager->TapAud : nullptr;
    AddDisplayLabel(card, "QuitTitle", {0, 34, kQuitCard.w, 48}, "Leave the game?", 32);
    // With the player's record the game is kept, and the menu's Resume brings it back.
    Element& line = AddLabel(card, "QuitLine", {20, 90, kQuitCard.w - 40, 36},
                             kept ? "It is kept: the menu offers Resume." : "This game will be lost.", 21);
    line.textColor = kSoftText;
    AddTextButton(
        card, "QuitConfirm", {24, 156, 196, 64}, "normal", "Quit", "GsmeController.QuitFromApp",
        [&controller] { controller.QuitFromApp(); }, 24);
    AddTextButton(
        card, "KeepPlaying", {240, 156, 196, 64}, "Button", "Keep playing", "QuitCard.Hide",
        [&guard] { guard.Hide(); }, 24);
}

// Upright: the header at the top, the board with its toolbar, count and turn in the middle, Home and Replay
// at the bottom, the cards over the middle. Sideways: the board, larger, on the left; the header,
// the toolbar, the count and turn, Home and Replay and the cards in a column on its right, so that the
// game-over card leaves the finished board in view.
void FitGamePlay(Element& root, ScreenFit& fit) {
    constexpr float kColumn = 760;
    constexpr Spot kBoardSideways{30, -186, 0.5f, 0.5f, 1.32f};
    constexpr Spot kTopSideways{kColumn, 26, 0.5f, 0};
    constexpr Spot kStatusSideways{kColumn, -352, 0.5f, 0.5f};
    constexpr Spot kFooterSideways{kColumn, -230, 0.5f, 1};
    // Over the header, just as wide, and as tall as the screen allows.
    constexpr Spot kCardSideways{kColumn - 4, -212, 0.5f, 0.5f, 508.0f / 500};
    auto find = [&root](const char* name) -> Element& { return *root.Find(name); };
    auto slides = [&find](const char* name) -> Animator& { return *find(name).GetComponent<Animator>(); };

    fit.Fill(find("Background"));
    fit.Place(find("Header"), kTop, kTopSideways);
    // Upright the toolbar keeps to the board it serves.
    for (const char* name : {"SoundButton", "QuitButton", "HintButton", "Numbered", "RulesButton"})
        fit.Place(find(name), kMiddle, kTopSideways);
    for (const char* name : {"GamePanel", "BoardMarks", "GlowParticle"})
        fit.Place(find(name), kMiddle, kBoardSideways);
    for (const char* name : {"AvailableCellCount", "TurnIndicator", "NumberText", "HintCard"})
        fit.Place(find(name), kMiddle, kStatusSideways);
    for (const char* name : {"HomeButton", "ReplayButton"}) fit.Place(find(name), kBottom, kFooterSideways);

    Animator& gameOver = slides("GameOverPanel");
    auto shownEnd = [&gameOver, &find](const char* name) {
        for (const Animator::Track& track : gameOver.tracks()) {
            if (track.target.lock().get() == &find(name)) return track.shown;
        }
        return Rect{};
    };
    const Rect card = shownEnd("GameOverPanel");
    fit.Slide(gameOver, find("GameOverPanel"), kMiddle, kCardSideways);
    for (const char* name : {"GameOverOutcome", "GameOverLines"})
        fit.Move(gameOver, find(name), kMiddle, kMiddle, kStatusSideways,
                 Riding(kCardSideways, card, shownEnd(name)));
    fit.Fill(find("RulesShade"), &slides("Rules"));
    fit.Slide(slides("Rules"), find("Rules"), kMiddle, {kColumn, -100, 0.5f, 0.5f});
    fit.Fill(find("QuitCardShade"), &slides("QuitCard"));
    fit.Slide(slides("QuitCard"), find("QuitCard"), kMiddle, {405, -95, 0.5f, 0.5f});
}

}  // namespace

void BuildGamePlayScene(Engine&, Scene& scene, PlayerRecord* record) {
    Element& root = scene.root();
    AddPanel(root, "Background", kScreen, "Background");
    ScreenFit& fit = root.AddChild("screenFit").AddComponent<ScreenFit>();

    Element& blink = AddPanel(root, "blink", {0, 0, 0, 0}, "blink");
    blink.active = false;
    blink.interactable = false;
    blink.color = {1.0f, 0.84f, 0.35f, 1};

    Element& scriptHandler = root.AddChild("ScriptHandler");
    NoTakToLogic& logic = scriptHandler.AddComponent<NoTakToLogic>();
    SolitaireLogic& solitaire = scriptHandler.AddComponent<SolitaireLogic>();
    GsmeController& controller = root.AddChild("gsmeController").AddComponent<GsmeController>();
    if (record) {
        // After the controller, which sets the board up for the game it starts or resumes.
        GameRecorder& recorder = root.AddChild("gameRecorder").AddComponent<GameRecorder>();
        recorder.record = record;
        recorder.solitaire = &solitaire;
        logic.recorder = &recorder;
        solitaire.recorder = &recorder;
    }
    AudioManager& audio = AddAudioManager(root);
    BoardCues& cues = root.AddChild("boardCues").AddComponent<BoardCues>();
    GameNarrator& narrator = root.AddChild("gameNarrator").AddComponent<GameNarrator>();
    narrator.notakto = &logic;
    narrator.solitaire = &solitaire;

    controller.ScriptHandler = &scriptHandler;
    controller.record = record;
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
    Element& quitButton = AddToolbar(root, controller);

    Element& gamePanel = AddPanel(root, "GamePanel", kBoard, "BoardFrame");
    for (int n = 3; n <= 10; ++n) AddBoardPanel(gamePanel, n, logic, cues, narrator);
    controller.GamePanel = &gamePanel;
    AddBoardCues(root, cues, gamePanel, logic);

    AddResults(root, logic);
    solitaire.NumberText = &AddLabel(root, "NumberText", {20, 800, 500, 34}, "Your Selection: 0", 24);
    AddFooter(root, controller, logic);
    GameHint& hint = root.AddChild("gameHint").AddComponent<GameHint>();
    hint.notakto = &logic;
    hint.solitaire = &solitaire;
    hint.tap = audio.TapAud;
    AddHint(root, hint);

    controller.GlowParticle = &AddPanel(root, "GlowParticle", kBoard).AddComponent<ParticleEffect>();
    const GameOverPanelParts gameOver = AddGameOverPanel(root, controller, logic);
    AddRulesPanel(root, controller, kRulesCard, RulesFor::EachGame);
    AddQuitCard(root, controller, logic, solitaire, quitButton, record != nullptr);
    WireSolitaire(solitaire, logic, controller, gameOver);
    // Over a finished Solitaire board the space key closes the card and does nothing else.
    scene.KeepSpaceKeyWhile(
        [&solitaire] { return FlowManager::GameName == "Solitare" && solitaire.GameOver; });
    // Loads an advert when the screen starts; no step of the game shows one.
    root.AddChild("Advert").AddComponent<GoogleAdvertise>();
    FitGamePlay(root, fit);
}
