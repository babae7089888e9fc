#include "layout/RulesPanel.h"

#include <vector>

#include "layout/LayoutKit.h"
#include "match/GsmeController.h"
#include "platform/Animator.h"

namespace {

constexpr Rect kShown{30, 150, 480, 600};
constexpr Rect kHidden{30, -620, 480, 600};

Element& AddRulesText(Element& rules, const char* name, const std::vector<const char*>& lines) {
    Element& text = AddPanel(rules, name, {0, 0, kShown.w, kShown.h});
    text.active = false;
    float y = 40;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Element& line = AddLabel(text, "Line" + std::to_string(i), {24, y, kShown.w - 48, 40}, lines[i],
                                 i == 0 ? 32.0f : 22.0f, i == 0);
        y += i == 0 ? 72 : 46;
        line.textAlign = i == 0 ? TextAlign::Center : TextAlign::Left;
    }
    return text;
}

}  // namespace

void AddRulesPanel(Element& parent, GsmeController& controller) {
    Element& rules = AddPanel(parent, "Rules", kShown, "Card");
    controller.RulesText[0] = &AddRulesText(
        rules, "RulesText0",
        {"SOLITAIRE", "Mark as many cells as you can.", "No three marks may ever stand in a row,",
         "column or diagonal: a cell that", "would make three is blocked.",
         "Tap a mark again to take it back.", "Reach the best known count to win."});
    controller.RulesText[1] =
        &AddRulesText(rules, "RulesText1",
                      {"NOTAKTO", "Both sides mark the same X.", "No three marks may ever stand in a row,",
                       "column or diagonal: a cell that", "would make three is blocked.",
                       "Whoever is left without a free cell", "loses: the last mark wins."});
    AddButton(rules, "CloseRules", {140, kShown.h - 96, 200, 64}, "Button", "GsmeController.HideRules",
              [&controller] { controller.HideRules(); })
        .text = "Got it";
    Animator& slide = rules.AddComponent<Animator>();
    slide.AddTrack({"Rule", &rules, kHidden, kShown});
    controller.Rules = &slide;
}
