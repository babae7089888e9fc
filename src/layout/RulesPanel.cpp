#include "layout/RulesPanel.h"

#include <vector>

#include "layout/LayoutKit.h"
#include "match/GsmeController.h"
#include "platform/Animator.h"

namespace {

constexpr Rect kShown{30, 150, 480, 600};
constexpr Rect kHidden{30, -620, 480, 600};

// A rules text: a heading and its paragraphs, each wrapped in a label of its own.
Element& AddRulesText(Element& rules, const char* name, const char* heading,
                      const std::vector<const char*>& paragraphs) {
    Element& text = AddPanel(rules, name, {0, 0, kShown.w, kShown.h});
    text.active = false;
    AddLabel(text, "Heading", {24, 36, kShown.w - 48, 48}, heading, 34, true);
    float y = 110;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        Element& paragraph =
            AddLabel(text, "Paragraph" + std::to_string(i), {32, y, kShown.w - 64, 96}, paragraphs[i], 23);
        paragraph.textAlign = TextAlign::Left;
        y += 112;
    }
    return text;
}

}  // namespace

void AddRulesPanel(Element& parent, GsmeController& controller) {
    Element& rules = AddPanel(parent, "Rules", kShown, "Card");
    controller.RulesText[0] = &AddRulesText(
        rules, "RulesText0", "SOLITAIRE",
        {"Mark as many cells as you can. Every mark is the same X.",
         "No three marks may stand in a row, column or diagonal: a cell that would make three is blocked.",
         "Tap a mark again to take it back. Reach the best known count to win."});
    controller.RulesText[1] = &AddRulesText(
        rules, "RulesText1", "NOTAKTO",
        {"Two sides take turns, and both mark the same X.",
         "No three marks may stand in a row, column or diagonal: a cell that would make three is blocked.",
         "The side left without a free cell loses, so the last mark wins."});
    AddButton(rules, "CloseRules", {140, kShown.h - 96, 200, 64}, "Button", "GsmeController.HideRules",
              [&controller] { controller.HideRules(); })
        .text = "Got it";
    Animator& slide = rules.AddComponent<Animator>();
    slide.AddTrack({"Rule", rules.handle(), kHidden, kShown});
    controller.Rules = &slide;
}
