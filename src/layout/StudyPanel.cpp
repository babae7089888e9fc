#include "layout/StudyPanel.h"

#include "layout/LayoutKit.h"
#include "match/FlowManager.h"

namespace {

constexpr Rect kShown{20, 36, 500, 888};
constexpr Rect kHidden{20, 980, 500, 888};

Element& AddParagraph(Element& parent, const std::string& name, Rect rect, const std::string& text) {
    Element& paragraph = AddLabel(parent, name, rect, text, 21);
    paragraph.textAlign = TextAlign::Left;
    return paragraph;
}

void AddSection(Element& card, const std::string& name, float y, const std::string& heading) {
    Element& title = AddDisplayLabel(card, name, {28, y, 444, 36}, heading, 26);
    title.textAlign = TextAlign::Left;
    title.textColor = kAccentText;
}

// An example board with its caption on the right.
void AddExample(Element& card, const std::string& name, float y, const std::string& rows,
                const std::string& caption) {
    AddExampleBoard(card, name, {28, y, 132, 132}, rows);
    Element& text = AddParagraph(card, name + "Caption", {180, y, 292, 132}, caption);
    text.textColor = kSoftText;
}

}  // namespace

void AddStudyPanel(Element& mainPanel, Animator& slides, FlowManager& flow) {
    Element& card = AddOverlayCard(mainPanel, "StudyPanel", kShown, kHidden, "DoStudy", &slides);
    AddDisplayLabel(card, "StudyTitle", {0, 18, 500, 50}, "How to play", 36);
    AddParagraph(card, "StudyIntro", {28, 74, 444, 60},
                 "Every mark is the same X, and three in a line are never allowed.");
    AddExample(card, "BlockExample", 144, "...XX#...",
               "Two marks side by side block the cell that would make three.");

    AddSection(card, "NotaktoHeading", 296, "Notakto");
    AddParagraph(card, "NotaktoText", {28, 334, 444, 84},
                 "Take turns with the machine or a friend. The side left without a free cell loses: the last "
                 "mark wins.");
    AddExample(card, "EndExample", 426, "XX#XX####", "No free cell is left: whoever marked last has won.");

    AddSection(card, "SolitaireHeading", 578, "Solitaire");
    AddParagraph(
        card, "SolitaireText", {28, 616, 444, 108},
        "Mark as many cells as you can on your own. Tap a mark to take it back. Reach the best known "
        "count of the board to win.");
    AddTextButton(card, "StudyClose", {150, 796, 200, 64}, "Button", "Got it", "FlowManager.OnStudyClose",
                  [&flow] { flow.OnStudyClose(); });
}
