#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "match/Hint.h"
#include "notakto/PlayFixture.h"
#include "support/HeadlessGame.h"
#include "support/TempFolder.h"

namespace {

using Kind = Hint::Kind;

struct Worded {
    Hint hint;
    const char* line;
    const char* words;
};

// What each kind of hint prints for the driver and shows on the screen.
TEST(Hint, LinesAndWordsOfEveryKind) {
    const std::vector<Worded> cases = {
        {{Kind::kWin, false, 3, 4}, "win 1 1", "You can force a win from here"},
        {{Kind::kLoss, false, 5, 7},
         "loss 1 2",
         "Every move loses against perfect play: this one is the hardest to answer"},
        {{Kind::kOpen, false, 10, 99},
         "open 9 9",
         "No sure win in sight: this looks like the strongest move"},
        {{Kind::kNone, false, 3}, "none", "No move is left"},
        {{Kind::kMark, true, 4, 2, 16, -1, 16}, "reach 16 mark 0 2", "Keep your marks: 16 are reachable"},
        {{Kind::kWithdraw, true, 3, 4, 5, 6, 6},
         "reach 5 withdraw 1 1",
         "Take this mark back: then 6 are reachable"},
        {{Kind::kNone, true, 3, kNoCell, 6, -1, 6},
         "reach 6 none",
         "Nothing to add: this board holds the best known count"},
        {{Kind::kNone, true, 4, kNoCell, 8, -1, 9},
         "reach 8 none",
         "No mark to add, and taking one back would not help"},
    };
    for (const Worded& worded : cases) {
        EXPECT_EQ(worded.hint.Line(), worded.line);
        EXPECT_EQ(worded.hint.Words(), worded.words) << worded.line;
    }
}

// The real app, headless, on a quick start; its board is built after 0.4 s.
class HintGame {
  public:
    explicit HintGame(const QuickStart& start) : game_(start, folder_.path().string()) { Run("wait 0.5"); }
    std::string Run(const std::string& commands) { return game_.Run(commands); }
    HeadlessGame& game() { return game_; }

  private:
    TempFolder folder_;
    HeadlessGame game_;
};

struct Asked {
    const char* what;
    QuickStart start;
    const char* moves;               // driver commands played first
    std::vector<std::string> lines;  // any of these; one ending in '*' stands for every line it begins
};

bool Matches(const std::string& line, const std::string& pattern) {
    if (!pattern.empty() && pattern.back() == '*')
        return line.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
    return line == pattern;
}

void PrintTo(const Asked& asked, std::ostream* os) {
    *os << asked.what;
}

class HintLine : public ::testing::TestWithParam<Asked> {};

// The driver's hint for the side to move, in each case the games know.
TEST_P(HintLine, SaysWhatIsKnown) {
    HintGame play(GetParam().start);
    play.Run(GetParam().moves);
    std::string line = play.Run("hint");
    ASSERT_FALSE(line.empty());
    line.pop_back();
    const auto& lines = GetParam().lines;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&line](const std::string& pattern) {
        return Matches(line, pattern);
    })) << line;
    EXPECT_FALSE(play.game().failed());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintLine,
    ::testing::Values(
        Asked{"NotaktoWinsOnlyByTheCentre", {"NoTak", 3, false}, "", {"win 1 1"}},
        Asked{"NotaktoWinsByACorner", {"NoTak", 4, false}, "", {"win 0 0", "win 0 3", "win 3 0", "win 3 3"}},
        Asked{"NotaktoLostFromTheStartOfFiveByFive", {"NoTak", 5, false}, "", {"loss 0 2"}},
        Asked{"NotaktoOpenOnTenByTen", {"NoTak", 10, false}, "cell 0 0", {"open *"}},
        Asked{"NotaktoWithoutAMoveLeft",
              {"NoTak", 3, false},
              "cell 0 0\ncell 0 1\ncell 1 1\ncell 1 0\nwait 0.1",
              {"none"}},
        Asked{"SolitaireMark", {"Solitare", 3}, "cell 0 0", {"reach 6 mark 0 1"}},
        Asked{"SolitaireWithdraw", {"Solitare", 3}, "cell 1 1", {"reach 5 withdraw 1 1"}},
        Asked{"SolitaireNothingToAdd",
              {"Solitare", 3},
              "cell 0 0\ncell 0 1\ncell 1 0\ncell 1 2\ncell 2 1\ncell 2 2",
              {"reach 6 none"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

namespace {

Element* GlowOn(const Element& cell) {
    for (const auto& child : cell.children()) {
        if (child->name == "HintGlow") return child.get();
    }
    return nullptr;
}

// Runs frames until the hint's card shows; false when it does not within a second.
bool AwaitCard(PlayFixture& play) {
    for (int frame = 0; frame < 60; ++frame) {
        if (play.Find("HintCard").ActiveInHierarchy()) return true;
        play.clock.Step();
    }
    return false;
}

// The suggested cell glows for a moment and the line stays a little longer; neither marks anything.
TEST(GameHintScreen, TheCellGlowsAndItsLineShowsThenBothGo) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    play.Tap("GameHint.Show");
    ASSERT_TRUE(AwaitCard(play));
    EXPECT_EQ(play.Find("HintWords").text, "You can force a win from here");
    EXPECT_NE(GlowOn(play.Cell(1, 1)), nullptr);
    ASSERT_FALSE(play.platform.announced.empty());
    EXPECT_EQ(play.platform.announced.back(), "You can force a win from here. Suggested: row 2, column 2.")
        << "what a screen reader says";
    EXPECT_EQ(play.Picture(), ".../.../...");
    play.clock.Seconds(1.6);
    EXPECT_EQ(GlowOn(play.Cell(1, 1)), nullptr);
    EXPECT_TRUE(play.Find("HintCard").ActiveInHierarchy());
    play.clock.Seconds(1.5);
    EXPECT_FALSE(play.Find("HintCard").ActiveInHierarchy());
    EXPECT_EQ(play.Picture(), ".../.../...");
}

TEST(GameHintScreen, TheHintGoesWithTheNextMark) {
    PlayFixture play;
    play.OpenAndStart({"Solitare", 4});
    play.Tap("GameHint.Show");
    ASSERT_TRUE(AwaitCard(play));
    EXPECT_EQ(play.Find("HintWords").text, "Keep your marks: 9 are reachable");
    play.Press(3, 3);
    play.clock.Step();
    EXPECT_FALSE(play.Find("HintCard").ActiveInHierarchy());
    EXPECT_EQ(GlowOn(play.Cell(0, 0)), nullptr);
}

// Asked while the machine thinks, the hint waits for the player's turn and is the hint of that position.
TEST(GameHintScreen, AskedWhileTheMachineIsToMoveItComesOnThePlayersTurn) {
    PlayFixture play;
    play.OpenAndStart({"NoTak", 3, true, "First"});
    play.Press(0, 0);
    ASSERT_TRUE(play.logic().ComputerHasNotGiven);
    play.Tap("GameHint.Show");
    EXPECT_FALSE(play.Find("HintCard").ActiveInHierarchy());
    ASSERT_TRUE(AwaitCard(play));
    EXPECT_FALSE(play.logic().ComputerHasNotGiven);
    EXPECT_EQ(play.logic().moves().size(), 2u) << "the player's mark and the machine's, no other";
}

TEST(GameHintScreen, AfterTheEndTheBulbIsDimmedAndTakesNoPress) {
    PlayFixture play;
    play.OpenAndStart(TwoUsers(3));
    EXPECT_TRUE(play.Find("HintButton").interactable);
    for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}}) play.Press(r, c);
    play.clock.Step();
    ASSERT_TRUE(play.logic().GameOver);
    EXPECT_FALSE(play.Find("HintButton").interactable);
    EXPECT_LT(play.Find("HintButton").color.a, 1.0f);
}

// The lines of a run with the hint lines taken out.
std::string WithoutHints(const std::string& printed, const std::vector<std::string>& hints) {
    std::istringstream lines(printed);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (std::find(hints.begin(), hints.end(), line) == hints.end()) kept += line + "\n";
    }
    return kept;
}

// A seeded game against the classic machine plays the same with hints asked between the moves, by the
// driver or by the bulb (each bulb press taking the frame an empty frame takes in the other run): the
// machine draws the same cells, and nothing else is printed but the hints' lines and the bulb's tap.
TEST(GameHintScreen, AHintChangesNothing) {
    const std::string moves[] = {"cell 0 0", "cell 3 3", "cell 1 3", "cell 2 2", "cell 0 2", "cell 3 1"};
    TempFolder folder;
    HeadlessGame plain({"NoTak", 4, true, "First"}, folder.path().string());
    HeadlessGame hinted({"NoTak", 4, true, "First"}, folder.path().string());
    std::string plainOut = plain.Run("wait 0.5"), hintedOut = hinted.Run("wait 0.5");
    std::vector<std::string> hints;
    for (const std::string& move : moves) {
        plainOut += plain.Run(move + "\nframe\nwait 0.5\nboard");
        const std::string line = hinted.Run("hint");
        hints.push_back(line.substr(0, line.size() - 1));
        hintedOut += line + hinted.Run(move + "\npress GameHint.Show\nwait 0.5\nboard");
    }
    hints.push_back("sound: TapAud");
    EXPECT_EQ(WithoutHints(hintedOut, hints), plainOut);
    EXPECT_FALSE(hinted.failed());
}

}  // namespace
