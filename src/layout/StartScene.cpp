#include "layout/StartScene.h"

#include "layout/ContributionPanel.h"
#include "layout/LayoutKit.h"
#include "layout/MenuHints.h"
#include "layout/MenuPanels.h"
#include "layout/RulesPanel.h"
#include "layout/ScreenFit.h"
#include "layout/SoundSwitch.h"
#include "layout/StatsCard.h"
#include "layout/StatsPanel.h"
#include "layout/StudyPanel.h"
#include "match/AudioManager.h"
#include "match/FlowManager.h"
#include "match/GameResume.h"
#include "match/GsmeController.h"
#include "match/LevelChoice.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "record/PlayerRecord.h"

namespace {

// On the menu the rules card stays clear of the title.
constexpr Rect kRulesCard{20, 214, 500, 580};

// The title with three tiles of the game above it: two marks and the cell they block.
Element& AddHeader(Element& root) {
    Element& header = AddPanel(root, "Header", {0, 36, 540, 164});
    const char* tiles[] = {"UserSprite", "UserSprite", "MachineSprite"};
    for (int i = 0; i < 3; ++i) {
        AddPanel(header, "Tile" + std::to_string(i), {204 + 46 * static_cast<float>(i), 0, 40, 40}, tiles[i]);
    }
    AddDisplayLabel(header, "Title", {0, 56, 540, 64}, "Notakto & Solitaire", 44);
    Element& tagline = AddLabel(header, "Tagline", {0, 120, 540, 34}, "Never three in a row", 22);
    tagline.textColor = kSoftText;
    return header;
}

void AddToolbar(Element& root, GsmeController& controller) {
    AddSoundSwitch(root, {24, 872, 64, 64}, controller);
    AddTextButton(
        root, "RulesButton", {452, 872, 64, 64}, "normal", "?", "GsmeController.ShowRules",
        [&controller] { controller.ShowRules(); }, 32)
        .accessibleName = "Rules";
}

// Upright: the title at the top, the sound switch and the rules at the bottom, the menu's panels in the
// middle. Sideways: the title and those two buttons on the left, the menu's panels on the right, and the
// study, credits and rules cards over the middle of the screen, the tall study card a little smaller.
void FitStartScene(Element& root, ScreenFit& fit, Animator& slides) {
    constexpr float kColumn = 675;
    constexpr Spot kPanelsSideways{kColumn, -110, 0.5f, 0.5f};
    auto find = [&root](const char* name) -> Element& { return *root.Find(name); };
    fit.Fill(find("Background"));
    fit.Place(find("Header"), kTop, {67, 200, 0.5f, 0.5f});
    for (const char* name : {"SoundButton", "RulesButton"})
        fit.Place(find(name), kBottom, {67, -200, 0.5f, 1});
    fit.Place(find("MainPanelAnim"), kMiddle, kPanelsSideways);
    // Within the panels' container: the sub-panels come in from the right edge of the canvas.
    for (const char* name : {"NotaktoOptions", "BoardSizePanel"})
        fit.Slide(slides, find(name), kInPlace, kInPlace);
    fit.Fill(find("StudyPanelShade"), &slides);
    fit.Slide(slides, find("StudyPanel"), kInPlace, {-220, 99, 0, 0, 0.8f});
    fit.Fill(find("ContributionPanelShade"), &slides);
    fit.Slide(slides, find("ContributionPanel"), kInPlace, {-270, 10, 0, 0});
    if (Element* stats = root.Find("StatsCard")) {
        fit.Fill(find("StatsCardShade"), &slides);
        fit.Slide(slides, *stats, kInPlace, {-225, 86, 0, 0, 0.82f});
    }
    Animator& rules = *find("Rules").GetComponent<Animator>();
    fit.Fill(find("RulesShade"), &rules);
    fit.Slide(rules, find("Rules"), kMiddle, {405, -124, 0.5f, 0.5f});
}

}  // namespace

void BuildStartScene(Engine&, Scene& scene, KeptSettings* kept, PlayerRecord* record) {
    Element& root = scene.root();
    AddPanel(root, "Background", kScreen, "Background");
    ScreenFit& fit = root.AddChild("screenFit").AddComponent<ScreenFit>();

    FlowManager& flow = root.AddChild("flow").AddComponent<FlowManager>();
    flow.clickAud = &AddSound(root, "clickAud", "ClickAud");
    GsmeController& controller = root.AddChild("gsmeController").AddComponent<GsmeController>();
    controller.record = record;
    controller.audioManager = &AddAudioManager(root);
    controller.normal = "normal";
    controller.selected = "selected";
    controller.audOn = "audOn";
    controller.audOff = "audOff";
    controller.Header = &AddHeader(root);
    MenuHints& hints = root.AddChild("menuHints").AddComponent<MenuHints>();
    LevelChoice& level = root.AddChild("levelChoice").AddComponent<LevelChoice>();
    level.normal = "normal";
    level.selected = "selected";
    level.tap = controller.audioManager->TapAud;
    level.kept = kept;

    AddToolbar(root, controller);

    Element& mainPanel = AddPanel(root, "MainPanelAnim", kScreen);
    Animator& slides = mainPanel.AddComponent<Animator>();
    flow.MainPanelAnim = &slides;
    RecordButtons buttons;
    if (record && record->Unfinished()) {
        buttons.resume = &root.AddChild("gameResume").AddComponent<GameResume>();
        buttons.resume->record = record;
        buttons.resume->clickAud = flow.clickAud;
    }
    AddMenuPanels(mainPanel, slides, flow, controller, hints, level, buttons);
    AddStudyPanel(mainPanel, slides, flow);
    AddContributionPanel(mainPanel, slides, flow);
    if (record) {
        // Under Quit, in the room the menu's column leaves.
        StatsPanel& stats = AddStatsCard(mainPanel, slides, *record, flow.clickAud);
        AddTextButton(*flow.Menufeild, "StatsButton", {90, 700, 360, 76}, "normal", "Stats",
                      "StatsPanel.Open", [&stats] { stats.Open(); });
    }

    AddRulesPanel(root, controller, kRulesCard, RulesFor::BothGames);
    FitStartScene(root, fit, slides);
}
