#include "layout/StartScene.h"

#include "layout/LayoutKit.h"
#include "layout/RulesPanel.h"
#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "platform/Engine.h"

namespace {

constexpr float kRowLeft = 40;
constexpr float kRowWidth = 460;

Element& AddChoice(Element& parent, const std::string& name, Rect rect, const std::string& picture,
                   const std::string& text, const std::string& operation, std::function<void()> handler) {
    Element& button = AddButton(parent, name, rect, picture, operation, std::move(handler));
    button.text = text;
    button.textSize = 26;
    button.textBold = true;
    return button;
}

void AddHeading(Element& parent, const std::string& name, float y, const std::string& text) {
    Element& heading = AddLabel(parent, name, {kRowLeft, y, kRowWidth, 30}, text, 22);
    heading.textAlign = TextAlign::Left;
    heading.textColor = {0.75f, 0.80f, 0.92f, 1};
}

// The two games; the chosen one (Notakto unless Solitaire was chosen) shows the chosen picture.
void AddGameChoice(Element& root, FlowManager& flow) {
    AddHeading(root, "GameHeading", 200, "Game");
    const bool solitaire = FlowManager::GameName == "Solitare";
    Element& notakto = AddChoice(root, "NotaktoButton", {kRowLeft, 234, 222, 64},
                                 solitaire ? "normal" : "selected", "Notakto", "FlowManager.GameDecided", {});
    Element& other =
        AddChoice(root, "SolitaireButton", {kRowLeft + 238, 234, 222, 64}, solitaire ? "selected" : "normal",
                  "Solitaire", "FlowManager.SolitareSelected", {});
    Element* notaktoButton = &notakto;
    Element* solitaireButton = &other;
    notakto.press->handler = [&flow, notaktoButton, solitaireButton] {
        flow.GameDecided();
        notaktoButton->picture = "selected";
        solitaireButton->picture = "normal";
    };
    other.press->handler = [&flow, notaktoButton, solitaireButton] {
        flow.SolitareSelected();
        notaktoButton->picture = "normal";
        solitaireButton->picture = "selected";
    };
}

void AddModeChoice(Element& root, GsmeController& controller) {
    AddHeading(root, "ModeHeading", 318, "Opponent");
    controller.PlaywithComp = &AddChoice(root, "PlaywithComp", {kRowLeft, 352, 222, 64}, "selected",
                                         "Machine", "GsmeController.ChangeToSinglePlayer",
                                         [&controller] { controller.ChangeToSinglePlayer(); });
    controller.PlaywithUser =
        &AddChoice(root, "PlaywithUser", {kRowLeft + 238, 352, 222, 64}, "normal", "Two players",
                   "GsmeController.ChangeToMultiPlayer", [&controller] { controller.ChangeToMultiPlayer(); });
    Element& turns = AddPanel(root, "TurnStartWith", {0, 436, 540, 118});
    controller.TurnStartWith = &turns;
    AddHeading(turns, "TurnHeading", 0, "First move");
    controller.TurnUser =
        &AddChoice(turns, "TurnUser", {kRowLeft, 34, 222, 64}, "selected", "Me",
                   "GsmeController.SelectFirstTurn", [&controller] { controller.SelectFirstTurn(); });
    controller.TurnOther =
        &AddChoice(turns, "TurnOther", {kRowLeft + 238, 34, 222, 64}, "normal", "Other side",
                   "GsmeController.SelectSecTurn", [&controller] { controller.SelectSecTurn(); });
}

void AddBoardSizes(Element& root, FlowManager& flow) {
    AddHeading(root, "SizeHeading", 572, "Board size: tap to play");
    for (int n = 3; n <= 10; ++n) {
        const int index = n - 3;
        const Rect rect{kRowLeft + static_cast<float>(index % 4) * 118,
                        606 + static_cast<float>(index / 4) * 80, 106, 66};
        const std::string level = std::to_string(n) + "/" + std::to_string(n);
        Element& button = AddButton(
            root, "Size" + std::to_string(n), rect, "Button", "FlowManager.GetBoardDetails",
            [&flow, level] { flow.GetBoardDetails(level); }, level);
        button.text = std::to_string(n) + " x " + std::to_string(n);
        button.textSize = 22;
        button.textBold = true;
    }
}

}  // namespace

void BuildStartScene(Engine&, Scene& scene) {
    Element& root = scene.root();
    AddPanel(root, "Background", {0, 0, 540, 960}, "Background");
    AddLabel(root, "Title", {0, 70, 540, 64}, "NoTak & Solitare", 46, true);
    Element& tagline = AddLabel(root, "Tagline", {0, 134, 540, 34}, "Never three in a row", 22);
    tagline.textColor = {0.75f, 0.80f, 0.92f, 1};

    FlowManager& flow = root.AddChild("flow").AddComponent<FlowManager>();
    flow.clickAud = &AddSound(root, "clickAud", "ClickAud");
    GsmeController& controller = root.AddChild("gsmeController").AddComponent<GsmeController>();
    controller.audioManager = &AddAudioManager(root);
    controller.normal = "normal";
    controller.selected = "selected";
    controller.audOn = "audOn";
    controller.audOff = "audOff";

    AddGameChoice(root, flow);
    AddModeChoice(root, controller);
    AddBoardSizes(root, flow);

    controller.AudImage = &AddButton(root, "AudImage", {24, 860, 64, 64}, "audOn",
                                     "GsmeController.soundOnOff", [&controller] { controller.soundOnOff(); });
    Element& rules = AddButton(root, "RulesButton", {160, 860, 220, 64}, "normal", "GsmeController.ShowRules",
                               [&controller] { controller.ShowRules(); });
    rules.text = "Rules";
    rules.textSize = 26;
    AddButton(root, "QuitButton", {452, 860, 64, 64}, "normal", "GsmeController.QuitFromApp", [&controller] {
        controller.QuitFromApp();
    }).text = std::string("X");  // not the literal: g++ 12 -O3 warns falsely (-Wrestrict) on it
    AddRulesPanel(root, controller);
}
