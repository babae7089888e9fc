#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "driver/AppDriver.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& words, const char* separator) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : separator) + word;
    return joined.empty() ? "-" : joined;
}

// What the menu shows and holds, read through the driver in one line.
std::string MenuView(AppDriver& app) {
    const char* parameters[] = {"DoStudy", "Contribution", "NoTak", "Solitare"};
    const char* panels[] = {"Menufeild",      "gameSelectionFeild", "NotaktoOptions",
                            "BoardSizePanel", "StudyPanel",         "ContributionPanel"};
    std::string script =
        "get FlowManager.State\nget FlowManager.study\nget FlowManager.contri\n"
        "get FlowManager.GameName\nget FlowManager.NextBtton.interactable\n";
    for (const char* parameter : parameters) script += std::string("anim MainPanelAnim ") + parameter + "\n";
    for (const char* panel : panels) script += std::string("active ") + panel + "\n";
    const std::vector<std::string> read = Lines(app.Run(script));
    if (read.size() != 15) return "unreadable: " + Joined(read, " | ");
    std::vector<std::string> on, shown;
    for (int i = 0; i < 4; ++i) {
        if (read[5 + i] == "true") on.push_back(parameters[i]);
    }
    for (int i = 0; i < 6; ++i) {
        if (read[9 + i] == "true") shown.push_back(panels[i]);
    }
    return "State=" + read[0] + " on=" + Joined(on, ",") + " study=" + read[1] + " contri=" + read[2] +
           " GameName=" + read[3] + " Next=" + read[4] + " shown=" + Joined(shown, ",");
}

// The menu's states, each reached from a fresh menu by the transitions that lead to it.
const char* const kMain = "";
const char* const kSelection = "press FlowManager.OnPlaySelect";
const char* const kOptions = "press FlowManager.OnPlaySelect\npress FlowManager.NotaktoeSelected";
const char* const kBoardsAfterNotakto =
    "press FlowManager.OnPlaySelect\npress FlowManager.NotaktoeSelected\npress FlowManager.GameDecided";
const char* const kBoardsAfterSolitaire =
    "press FlowManager.OnPlaySelect\npress FlowManager.SolitareSelected";

// Views of the states after their panels have settled.
const char* const kMainView = "State= on=- study=false contri=false GameName= Next=false shown=Menufeild";
const char* const kSelectionView =
    "State= on=- study=false contri=false GameName= Next=false shown=gameSelectionFeild";

struct MenuCase {
    const char* name;
    std::string from;   // commands that reach the state the event starts from
    const char* event;  // the event's command
    const char* heard;  // what the event printed, lines joined by " | "
    const char* view;   // the menu afterwards
};

void PrintTo(const MenuCase& menuCase, std::ostream* os) {
    *os << menuCase.name;
}

class MenuFlow : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuFlow, EveryTransitionFromEveryState) {
    const MenuCase& c = GetParam();
    AppDriver app;
    for (const std::string& step : Lines(c.from)) {
        app.Run(step + "\nwait 0.5\n");
        ASSERT_EQ(app.status(), 0) << "the state is reached without refusals: " << step;
    }
    const std::string heard = Joined(Lines(app.Run(std::string(c.event) + "\n")), " | ");
    app.Run("wait 0.5\n");
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(MenuView(app), c.view);
    EXPECT_EQ(app.status(), 0);
}

constexpr const char* kClick = "sound: clickAud";

INSTANTIATE_TEST_SUITE_P(
    States, MenuFlow,
    ::testing::Values(
        MenuCase{"MainPlay", kMain, "press FlowManager.OnPlaySelect", kClick, kSelectionView},
        MenuCase{"MainBackChangesNothing", kMain, "key escape",
                 "sound: clickAud | log: Now the state is  | sound: clickAud", kMainView},
        MenuCase{"MainStudy", kMain, "press FlowManager.OnStudySelect", kClick,
                 "State= on=DoStudy study=true contri=false GameName= Next=false shown=Menufeild,StudyPanel"},
        MenuCase{"MainContribution", kMain, "press FlowManager.ContributionSelect", kClick,
                 "State= on=Contribution study=false contri=true GameName= Next=false "
                 "shown=Menufeild,ContributionPanel"},
        MenuCase{"StudyClose", std::string(kMain) + "press FlowManager.OnStudySelect",
                 "press FlowManager.OnStudyClose", kClick, kMainView},
        MenuCase{"ContributionClose", "press FlowManager.ContributionSelect",
                 "press FlowManager.ContributiondeSelect", kClick, kMainView},
        MenuCase{"BackWithStudyOpenOnTheMainMenu", "press FlowManager.OnStudySelect", "key escape",
                 "sound: clickAud | sound: clickAud | log: Now the state is  | sound: clickAud", kMainView},
        MenuCase{"BackWithStudyOpenOnTheGameSelectionBringsTheMainMenuToo",
                 std::string(kSelection) + "\npress FlowManager.OnStudySelect", "key escape",
                 "sound: clickAud | sound: clickAud | log: Now the state is  | sound: clickAud", kMainView},
        MenuCase{"BackWithContributionOpen", "press FlowManager.ContributionSelect", "key escape",
                 "sound: clickAud | sound: clickAud | log: Now the state is  | sound: clickAud", kMainView},
        MenuCase{"SelectionBackControl", kSelection, "press FlowManager.OnBackSelect", kClick, kMainView},
        MenuCase{"SelectionBackKey", kSelection, "key escape",
                 "sound: clickAud | log: Now the state is  | sound: clickAud", kMainView},
        MenuCase{"SelectionNotakto", kSelection, "press FlowManager.NotaktoeSelected", kClick,
                 "State=NoTak on=NoTak study=false contri=false GameName= Next=true "
                 "shown=gameSelectionFeild,NotaktoOptions"},
        MenuCase{"SelectionSolitaire", kSelection, "press FlowManager.SolitareSelected", kClick,
                 "State=Solitare on=Solitare study=false contri=false GameName=Solitare Next=false "
                 "shown=gameSelectionFeild,BoardSizePanel"},
        MenuCase{"OptionsNext", kOptions, "press FlowManager.GameDecided", kClick,
                 "State=NoTak on=Solitare study=false contri=false GameName=NoTak Next=true "
                 "shown=gameSelectionFeild,BoardSizePanel"},
        MenuCase{"OptionsSolitaireLeavesNextOn", kOptions, "press FlowManager.SolitareSelected", kClick,
                 "State=Solitare on=Solitare study=false contri=false GameName=Solitare Next=true "
                 "shown=gameSelectionFeild,BoardSizePanel"},
        MenuCase{"OptionsBackKeyLeavesTheGameUnwritten", kOptions, "key escape",
                 "sound: clickAud | log: Now the state is NoTak", kSelectionView},
        MenuCase{"OptionsBackControl", kOptions, "press FlowManager.WhereToBack",
                 "sound: clickAud | log: Now the state is NoTak", kSelectionView},
        MenuCase{"OptionsBackSelectKeepsTheBranch", kOptions, "press FlowManager.OnBackSelect", kClick,
                 "State=NoTak on=NoTak study=false contri=false GameName= Next=true shown=Menufeild"},
        MenuCase{"BoardsAfterNotaktoBackToTheSelection", kBoardsAfterNotakto, "key escape",
                 "sound: clickAud | log: Now the state is NoTak",
                 "State= on=- study=false contri=false GameName=NoTak Next=false shown=gameSelectionFeild"},
        MenuCase{
            "BoardsAfterSolitaireBackKey", kBoardsAfterSolitaire, "key escape",
            "sound: clickAud | log: Now the state is Solitare",
            "State= on=- study=false contri=false GameName=Solitare Next=false shown=gameSelectionFeild"},
        MenuCase{
            "BoardsAfterSolitaireBackControl", kBoardsAfterSolitaire, "press FlowManager.WhereToBack",
            "sound: clickAud | log: Now the state is Solitare",
            "State= on=- study=false contri=false GameName=Solitare Next=false shown=gameSelectionFeild"},
        MenuCase{"BackSelectWithABranchOpenThenBackClosesTheBranch",
                 std::string(kBoardsAfterSolitaire) + "\npress FlowManager.OnBackSelect", "key escape",
                 "sound: clickAud | log: Now the state is Solitare",
                 "State= on=- study=false contri=false GameName=Solitare Next=false shown=Menufeild"},
        MenuCase{
            "NotaktoThenBackKeepsTheLastGame",
            std::string(kBoardsAfterSolitaire) + "\nkey escape\npress FlowManager.NotaktoeSelected",
            "key escape", "sound: clickAud | log: Now the state is NoTak",
            "State= on=- study=false contri=false GameName=Solitare Next=false shown=gameSelectionFeild"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
