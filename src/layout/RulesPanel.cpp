/*
 * Builds the sliding rules card with two texts stacked in the same place, both switched off, and
 * hands them and the card's animator to the controller. The controller can then pick a text by
 * index and slide the card in and out.
 */
#include "layout/RulesPanel.h"

#include <vector>

#include "layout/LayoutKit.h"
#include "match/GsmeController.h"
#include "platform/Animator.h"

namespace {

// 20 below the 960 high reference screen, so the hidden card is fully out of sight.
constexpr float kBelowTheScreen = 980;

using Paragraphs = std::vector<const char*>;

const Paragraphs kSolitaire = {
    "Mark as many cells as you can. Every mark is the same X.",
    "No three marks may stand in a row, column or diagonal: a cell that would make three is blocked.",
    "Tap a mark again to take it back. Reach the best known count to win."};
const Paragraphs kNotakto = {
    "Two sides take turns, and both mark the same X.",
    "No three marks may stand in a row, column or diagonal: a cell that would make three is blocked.",
    "The side left without a free cell loses, so the last mark wins."};
const Paragraphs kBothGames = {
    "Every mark is the same X. No line of three marks is allowed: a cell that would make one is blocked.",
    "Notakto: take turns with the machine or a friend. The last side able to mark wins.",
    "Solitaire: mark all the cells you can on your own. Tap a mark to take it back."};

// A rules text: a heading and its paragraphs, each wrapped in a label of its own.
Element& AddRulesText(Element& rules, const char* name, const char* heading, const Paragraphs& paragraphs) {
    const float width = rules.rect.w;
    Element& text = AddPanel(rules, name, {0, 0, width, rules.rect.h});
    text.active = false;
    AddDisplayLabel(text, "Heading", {24, 36, width - 48, 48}, heading, 34);
    // Paragraphs are placed at fixed steps, not by their real height: 110, 222 and 334. Each has
    // 96 to wrap in and 16 below it, so a longer text needs a larger step.
    float y = 110;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        Element& paragraph =
            AddLabel(text, "Paragraph" + std::to_string(i), {32, y, width - 64, 96}, paragraphs[i], 23);
        paragraph.textAlign = TextAlign::Left;
        y += 112;
    }
    return text;
}

}  // namespace

void AddRulesPanel(Element& parent, GsmeController& controller, Rect shown, RulesFor rules) {
    const Rect hidden{shown.x, kBelowTheScreen, shown.w, shown.h};
    Element& card = AddOverlayCard(parent, "Rules", shown, hidden, "Rule");
    const bool both = rules == RulesFor::BothGames;
    // Index 0 is Solitaire and index 1 is Notakto. For both games the two slots get the same
    // words, so either index shows the right text.
    controller.RulesText[0] =
        &AddRulesText(card, "RulesText0", both ? "HOW TO PLAY" : "SOLITAIRE", both ? kBothGames : kSolitaire);
    controller.RulesText[1] =
        &AddRulesText(card, "RulesText1", both ? "HOW TO PLAY" : "NOTAKTO", both ? kBothGames : kNotakto);
    AddTextButton(card, "CloseRules", {(shown.w - 200) / 2, shown.h - 96, 200, 64}, "Button", "Got it",
                  "GsmeController.HideRules", [&controller] { controller.HideRules(); });
    // No animator was passed to AddOverlayCard, so the card carries its own, and this finds it.
    controller.Rules = card.GetComponent<Animator>();
}
