#include <gtest/gtest.h>

#include <stdexcept>
#include <streambuf>
#include <string>

#include "driver/DriverFixture.h"

namespace {

TEST(ScriptDriver, TheSplashFadesToTheMenuWhenTheCoverIsOpaqueAtTwoAndAHalfSeconds) {
    DriverFixture app("Splash");
    const std::string out = app.Run(
        "# the splash waits 2 s, then covers for 0.5 s\n"
        "wait 2.4\n"
        "time\n"
        "frame 5\n"
        "time\n"
        "\n"
        "frame   # the cover is opaque in this frame\n"
        "time\n");
    EXPECT_EQ(out,
              "144 2.4\n"
              "149 2.483333\n"
              "scene: Menu\n"
              "150 2.5\n");
    EXPECT_EQ(app.status(), 0);
}

struct Case {
    std::string script;
    std::string expected;
};

// A case is named after its script: lines joined by " / ", shown as the driver shows script text.
void PrintTo(const Case& c, std::ostream* os) {
    std::string lines = c.script;
    for (std::size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at))
        lines.replace(at, 1, " / ");
    const std::string shown = ScriptDriver::Excerpt(lines);
    *os << shown;
    if (shown.size() > 3 && shown.compare(shown.size() - 3, 3, "...") == 0)
        *os << " (" << c.script.size() << " bytes)";
}

using namespace std::string_literals;

const std::string kSixtyFour(64, 'a');
const std::string kSixteenNuls = [] {
    std::string shown;
    for (int i = 0; i < 16; ++i) shown += "\\x00";
    return shown;
}();

class Reading : public ::testing::TestWithParam<Case> {};

TEST_P(Reading, PrintsWhatTheSceneHolds) {
    DriverFixture app;
    EXPECT_EQ(app.Run(GetParam().script), GetParam().expected) << GetParam().script;
    EXPECT_EQ(app.status(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Reading,
    ::testing::Values(
        Case{"time", "0 0\n"}, Case{"frame\nframe 11\ntime", "12 0.2\n"}, Case{"frame 0\ntime", "0 0\n"},
        Case{"wait 0.2\ntime\nwait 0\ntime", "12 0.2\n12 0.2\n"},
        // Every number in plain decimal, however large.
        Case{"wait 10\ntime\nframe 65400\ntime", "600 10\n66000 1100\n"},
        Case{"text Title\ntext Blank", "Best: 6\nnone\n"},
        Case{"active Title\nactive Secret\nactive Board4", "true\nfalse\nfalse\n"},
        // Cell0 of the hidden board comes first in the tree; the visible one is meant.
        Case{"active Cell0\npicture Cell0\npicture Title", "true\nunSelectedSprite\nnone\n"},
        Case{"board", "..#\n...\n...\n"},
        Case{"cell 1 2\ncell 0 0\nboard\npicture 1 2\npicture 0 1\ntime",
             "X.#\n..X\n...\nUserSprite\nunSelectedSprite\n2 0.033333\n"},
        Case{"anim GameOverPanel GameOver", "true\n"}, Case{"volume ClickAud", "0.5\n"},
        // The hidden 4/4 button comes first in the tree; the visible one is tapped.
        Case{"get Flow.Level\npress Flow.Size 4/4\nget Flow.Level\npress Flow.Size\nget Flow.Level",
             "3/3\n4/4\n3/3\n"},
        Case{"key space\nkey space\nkey escape\nget Counter.spaces\nget Counter.backs\ntime",
             "2\n1\n3 0.05\n"},
        // Each focus key takes a frame; on a screen where nothing has an area the focus has no stop.
        Case{"key tab\nkey shift+tab\nkey up\nkey down\nkey left\nkey right\nkey enter\nfocus\ntime",
             "none\n7 0.116667\n"},
        Case{"press Flow.Share",
             "log: sharing\nlink: https://example.org/share?text=Hi%20there\n"
             "capture: DATA/captured.png\nsound: ClickAud\n"},
        // Nothing runs once the app has asked to end.
        Case{"press Flow.Quit\ntime\nframe", "quit\n"},
        // The longest line the driver reads, and a script whose last line has no end.
        Case{"time" + std::string(65532, ' ') + "\nframe", "0 0\n"}, Case{"frame 2\ntime", "2 0.033333\n"}));

class Refusal : public ::testing::TestWithParam<Case> {};

// Every refused command prints one error line, leaves the clock where it was and fails the run.
TEST_P(Refusal, PrintsAnErrorAndDoesNothing) {
    DriverFixture app;
    EXPECT_EQ(app.Run(std::string(GetParam().script) + "\ntime"),
              std::string(GetParam().expected) + "\n0 0\n")
        << GetParam().script;
    EXPECT_EQ(app.status(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, Refusal,
    ::testing::Values(
        Case{"jump 3", "error: unknown command: jump"}, Case{"Frame", "error: unknown command: Frame"},
        Case{"frame x", "error: malformed command: frame x (usage: frame [N])"},
        Case{"frame -1", "error: malformed command: frame -1 (usage: frame [N])"},
        Case{"frame 1 2", "error: malformed command: frame 1 2 (usage: frame [N])"},
        Case{"frame 99999999999999999999",
             "error: malformed command: frame 99999999999999999999 (usage: frame [N])"},
        Case{"frame 1000001", "error: malformed command: frame 1000001 (usage: frame [N])"},
        Case{"wait", "error: malformed command: wait (usage: wait SECONDS)"},
        Case{"wait 1s", "error: malformed command: wait 1s (usage: wait SECONDS)"},
        Case{"wait -0.5", "error: malformed command: wait -0.5 (usage: wait SECONDS)"},
        Case{"wait nan", "error: malformed command: wait nan (usage: wait SECONDS)"},
        Case{"wait 1e308", "error: malformed command: wait 1e308 (usage: wait SECONDS)"},
        // Seconds in plain decimal only, as --ad-fill takes them.
        Case{"wait 0x10", "error: malformed command: wait 0x10 (usage: wait SECONDS)"},
        Case{"wait 1e1", "error: malformed command: wait 1e1 (usage: wait SECONDS)"},
        Case{"wait 0x1p4", "error: malformed command: wait 0x1p4 (usage: wait SECONDS)"},
        Case{"wait .5", "error: malformed command: wait .5 (usage: wait SECONDS)"},
        Case{"wait 2.", "error: malformed command: wait 2. (usage: wait SECONDS)"},
        Case{"wait +1", "error: malformed command: wait +1 (usage: wait SECONDS)"},
        Case{"wait inf", "error: malformed command: wait inf (usage: wait SECONDS)"},
        Case{"wait 3600.5", "error: malformed command: wait 3600.5 (usage: wait SECONDS)"},
        Case{"press", "error: malformed command: press (usage: press Class.Operation [ARG])"},
        Case{"press Flow.Nothing", "error: no such control: Flow.Nothing"},
        Case{"press Flow.Size 11/11", "error: no such control: Flow.Size 11/11"},
        Case{"press Flow.Secret", "error: control Flow.Secret is hidden"},
        Case{"press Flow.Locked", "error: control Flow.Locked is not interactable"},
        Case{"tap Nobody", "error: no such element: Nobody"},
        Case{"tap Secret", "error: element Secret is hidden"},
        Case{"tap Title", "error: element Title is not a control"},
        Case{"tap Locked", "error: element Locked is not interactable"},
        Case{"cell 1", "error: malformed command: cell 1 (usage: cell ROW COLUMN)"},
        Case{"cell a 1", "error: malformed command: cell a 1 (usage: cell ROW COLUMN)"},
        Case{"cell 3 0", "error: no cell 3 0 on board Board3"},
        Case{"cell 0 -1", "error: no cell 0 -1 on board Board3"},
        Case{"key f1",
             "error: malformed command: key f1 (usage: key "
             "escape|space|enter|tab|shift+tab|up|down|left|right)"},
        Case{"focus Cell0", "error: malformed command: focus Cell0 (usage: focus)"},
        Case{"board 1", "error: malformed command: board 1 (usage: board)"},
        Case{"text Nobody", "error: no such element: Nobody"},
        Case{"active Nobody", "error: no such element: Nobody"},
        Case{"picture Nobody", "error: no such element: Nobody"},
        Case{"picture 0 9", "error: no cell 0 9 on board Board3"},
        Case{"picture 0 x",
             "error: malformed command: picture 0 x (usage: picture NAME | picture ROW COLUMN)"},
        Case{"anim Title GameOver", "error: no animator on element: Title"},
        Case{"anim Nobody GameOver", "error: no such element: Nobody"},
        Case{"anim GameOverPanel Other", "error: no such parameter: GameOverPanel Other"},
        Case{"anim GameOverPanel", "error: malformed command: anim GameOverPanel (usage: anim NAME PARAM)"},
        Case{"volume Title", "error: no sound source on element: Title"},
        Case{"get Counter.nothing", "error: no such field: Counter.nothing"},
        Case{"get Nobody.Level", "error: no such field: Nobody.Level"},
        Case{"get Counter", "error: malformed command: get Counter (usage: get Class.field)"},
        Case{"get .spaces", "error: malformed command: get .spaces (usage: get Class.field)"},
        Case{"time now", "error: malformed command: time now (usage: time)"},
        // A line longer than 64 KiB is skipped up to its end; error lines show a short, escaped excerpt.
        Case{std::string(65537, 'a'), "error: line longer than 65536 bytes, skipped: " + kSixtyFour + "..."},
        Case{std::string(100000, 'a') + "\ntime",
             "error: line longer than 65536 bytes, skipped: " + kSixtyFour + "...\n0 0"},
        Case{std::string(60000, 'a'), "error: unknown command: " + kSixtyFour + "..."},
        Case{"frame " + std::string(1000, '9'),
             "error: malformed command: frame " + std::string(58, '9') + "... (usage: frame [N])"},
        Case{"jump\0\x01\x1b[2J\x7f\xc3\xa9"s,
             "error: unknown command: jump\\x00\\x01\\x1b[2J\\x7f\\xc3\\xa9"},
        Case{std::string(65537, '\0'),
             "error: line longer than 65536 bytes, skipped: " + kSixteenNuls + "..."},
        Case{"tap back\\slash", "error: no such element: back\\\\slash"},
        Case{"press Flow.Size \x1b]0;title\x07", "error: no such control: Flow.Size \\x1b]0;title\\x07"},
        Case{"get Flow.\x1b", "error: no such field: Flow.\\x1b"}));

TEST(ScriptDriver, ABoardThatIsHiddenCannotBeReadOrTapped) {
    DriverFixture app;
    EXPECT_EQ(
        app.Run("press Flow.HideBoard\nboard\ncell 0 0\npicture 0 0\nactive Cell0\ntime"),
        "error: no visible board\nerror: no visible board\nerror: no visible board\nfalse\n1 0.016667\n");
    EXPECT_EQ(app.status(), 1);
}

// Hands out its text, then fails the way a file does when a read of it goes wrong.
class FailingScript : public std::streambuf {
  public:
    explicit FailingScript(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

  protected:
    int_type underflow() override { throw std::runtime_error("read error"); }

  private:
    std::string text_;
};

TEST(ScriptDriver, AScriptThatCannotBeReadToItsEndEndsTheRunAsUnreadable) {
    DriverFixture app;
    FailingScript source("time\nframe\nti");
    std::istream script(&source);
    EXPECT_EQ(app.Run(script), "0 0\nerror: cannot read the script\n") << "the broken last line does not run";
    EXPECT_EQ(app.status(), ScriptDriver::kUnreadable);
}

TEST(ScriptDriver, AFailedCommandDoesNotStopTheRest) {
    DriverFixture app;
    EXPECT_EQ(app.Run("tap Nobody\ncell 0 0\nboard"), "error: no such element: Nobody\nX.#\n...\n...\n");
    EXPECT_EQ(app.status(), 1);
}

}  // namespace
