#include "layout/StartScene.h"

#include "layout/ContributionPanel.h"
#include "layout/LayoutKit.h"
#include "layout/MenuHints.h"
#include "layout/MenuPanels.h"
#include "layout/RulesPanel.h"
#include "layout/SoundSwitch.h"
#include "layout/StudyPanel.h"
#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "platform/Animator.h"
#include "platform/Engine.h"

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
        [&controller] { controller.ShowRules(); }, 32);
}

}  // namespace

void BuildStartScene(Engine&, Scene& scene) {
    Element& root = scene.root();
    AddPanel(root, "Background", kScreen, "Background");

    FlowManager& flow = root.AddChild("flow").AddComponent<FlowManager>();
    flow.clickAud = &AddSound(root, "clickAud", "ClickAud");
    GsmeController& controller = root.AddChild("gsmeController").AddComponent<GsmeController>();
    controller.audioManager = &AddAudioManager(root);
    controller.normal = "normal";
    controller.selected = "selected";
    controller.audOn = "audOn";
    controller.audOff = "audOff";
    controller.Header = &AddHeader(root);
    MenuHints& hints = root.AddChild("menuHints").AddComponent<MenuHints>();

    AddToolbar(root, controller);

    Element& mainPanel = AddPanel(root, "MainPanelAnim", kScreen);
    Animator& slides = mainPanel.AddComponent<Animator>();
    flow.MainPanelAnim = &slides;
    AddMenuPanels(mainPanel, slides, flow, controller, hints);
    AddStudyPanel(mainPanel, slides, flow);
    AddContributionPanel(mainPanel, slides, flow);

    AddRulesPanel(root, controller, kRulesCard, RulesFor::BothGames);
}
