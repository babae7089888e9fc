#include "layout/StatsCard.h"

#include "layout/LayoutKit.h"
#include "layout/StatsPanel.h"

namespace {

constexpr Rect kShown{20, 57, 500, 846};
constexpr Rect kHidden{20, 980, 500, 846};
constexpr float kLeft = 28, kWidth = 444;
constexpr float kFirstRow = 226, kRowPitch = 64;
constexpr float kFirstRecent = 600, kRecentPitch = 56;

void AddRow(Element& card, StatsPanel::Row& row, std::size_t index) {
    const std::string name = "StatsRow" + std::to_string(index);
    Element& panel =
        AddPanel(card, name, {kLeft, kFirstRow + kRowPitch * static_cast<float>(index), kWidth, 58});
    row.row = &panel;
    row.name = &AddLabel(panel, name + "Name", {0, 0, kWidth, 26}, "", 20, true);
    row.name->textAlign = TextAlign::Left;
    row.counts = &AddLabel(panel, name + "Counts", {0, 0, kWidth, 26}, "", 19);
    row.counts->textAlign = TextAlign::Right;
    row.track = &AddPanel(panel, name + "Bars", {0, 34, 196, 14}, "StatsTrack");
    row.won = &AddPanel(*row.track, name + "Won", {0, 0, 0, 14}, "StatsWon");
    row.lost = &AddPanel(*row.track, name + "Lost", {0, 0, 0, 14}, "StatsLost");
    row.left = &AddPanel(*row.track, name + "Left", {0, 0, 0, 14}, "StatsLeft");
    row.streak = &AddLabel(panel, name + "Streak", {204, 28, kWidth - 204, 26}, "", 17);
    row.streak->textAlign = TextAlign::Right;
    row.streak->textColor = kSoftText;
}

void AddChoosers(Element& card, StatsPanel& panel) {
    panel.notaktoTab = &AddTextButton(
        card, "StatsNotakto", {kLeft, 82, 214, 56}, "selected", "Notakto", "StatsPanel.ShowGame",
        [&panel] { panel.ShowGame("NoTak"); }, 24);
    panel.notaktoTab->press->argument = "NoTak";
    panel.solitaireTab = &AddTextButton(
        card, "StatsSolitaire", {258, 82, 214, 56}, "normal", "Solitaire", "StatsPanel.ShowGame",
        [&panel] { panel.ShowGame("Solitare"); }, 24);
    panel.solitaireTab->press->argument = "Solitare";
    panel.previousSize = &AddTextButton(
        card, "StatsPreviousSize", {kLeft, 152, 64, 56}, "normal", "<", "StatsPanel.PreviousSize",
        [&panel] { panel.PreviousSize(); }, 28);
    panel.sizeLabel = &AddDisplayLabel(card, "StatsSize", {100, 152, 300, 56}, "", 30);
    panel.nextSize = &AddTextButton(
        card, "StatsNextSize", {408, 152, 64, 56}, "normal", ">", "StatsPanel.NextSize",
        [&panel] { panel.NextSize(); }, 28);
    panel.emptyLabel = &AddLabel(card, "StatsEmpty", {kLeft, 240, kWidth, 90}, "", 21);
    panel.emptyLabel->textColor = kSoftText;
}

void AddRecentGames(Element& card, StatsPanel& panel) {
    panel.recentHeading =
        &AddLabel(card, "StatsRecent", {kLeft, 562, kWidth, 30}, "Latest games: tap one to review", 20);
    panel.recentHeading->textAlign = TextAlign::Left;
    panel.recentHeading->textColor = kSoftText;
    for (std::size_t i = 0; i < panel.recent.size(); ++i) {
        const std::string index = std::to_string(i);
        Element& button = AddTextButton(
            card, "StatsGame" + index,
            {kLeft, kFirstRecent + kRecentPitch * static_cast<float>(i), kWidth, 48}, "normal", "",
            "StatsPanel.Review", [&panel, index] { panel.Review(index); }, 21);
        button.press->argument = index;
        panel.recent[i] = &button;
    }
}

}  // namespace

StatsPanel& AddStatsCard(Element& mainPanel, Animator& slides, PlayerRecord& record, SoundSource* clickAud) {
    Element& card = AddOverlayCard(mainPanel, "StatsCard", kShown, kHidden, "Stats", &slides);
    StatsPanel& panel = card.AddComponent<StatsPanel>();
    panel.record = &record;
    panel.slides = &slides;
    panel.clickAud = clickAud;
    AddDisplayLabel(card, "StatsTitle", {0, 18, 500, 50}, "Stats", 36);
    AddChoosers(card, panel);
    for (std::size_t i = 0; i < panel.rows.size(); ++i) AddRow(card, panel.rows[i], i);
    AddRecentGames(card, panel);
    AddTextButton(
        card, "StatsClose", {150, 774, 200, 56}, "Button", "Close", "StatsPanel.Close",
        [&panel] { panel.Close(); }, 26);
    return panel;
}
