#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "layout/Scenes.h"
#include "match/GsmeController.h"
#include "platform/Engine.h"
#include "render/GoldenPicture.h"
#include "render/OffscreenRenderer.h"
#include "support/FakePlatform.h"
#include "support/FrameClock.h"

namespace {

using Moves = std::vector<std::pair<int, int>>;

// The game screen of a quick start on a screen of the given size, played by presses, drawn offscreen at that
// size and compared with its golden picture in tests/golden/.
class GameScreenGolden : public ::testing::Test {
  protected:
    void Play(const QuickStart& start, const Moves& moves, int width = 540, int height = 960) {
        platform.screenWidth = width;
        platform.screenHeight = height;
        RegisterScenes(engine);
        ApplyQuickStart(start);
        ASSERT_TRUE(engine.OpenFirstScene("GamePlay"));
        clock.Seconds(0.5);  // past the start sequence and the machine's opening
        for (auto [r, c] : moves) {
            Element* board = GsmeController::GridSelected.lock().get();
            ASSERT_NE(board, nullptr);
            engine.QueuePress(*board->child(static_cast<std::size_t>(r * board->gridColumns + c)));
            clock.Seconds(0.3);  // the machine's reply
        }
        out = std::make_unique<OffscreenRenderer>(width, height);
    }
    void Expect(const char* golden) {
        ASSERT_TRUE(out->Render(engine));
        ExpectMatchesGolden(*out, golden);
    }

    FakePlatform platform;
    Engine engine{platform, 3, ResetProcessValues};
    FrameClock clock{engine};
    std::unique_ptr<OffscreenRenderer> out;
};

const QuickStart kMachine5{"NoTak", 5, true, "First"};
const Moves kMidGame{{0, 0}, {2, 2}, {4, 1}};

// Against the machine, mid-game: its newest mark ringed, the player's turn in the pill.
TEST_F(GameScreenGolden, MidGameAgainstTheMachine) {
    Play(kMachine5, kMidGame);
    clock.Seconds(1.2);  // the blinks have gone, the ring stays
    Expect("GamePlayMidGame");
}

struct End {
    const char* golden;
    QuickStart start;
    Moves moves;
};

void PrintTo(const End& end, std::ostream* os) {
    *os << end.golden;
}

class NotaktoEnd : public GameScreenGolden, public ::testing::WithParamInterface<End> {};

// The second between the end and the card: the outcome under the board, the finished board whole.
TEST_P(NotaktoEnd, LeavesTheFinishedBoardInView) {
    Play(GetParam().start, GetParam().moves);
    clock.Seconds(0.5);  // the glow has passed; the card is still to come
    Expect(GetParam().golden);
}

// With seed 3 the machine answers the centre with (0, 1); the player then wins with (2, 0) and (1, 2), or
// loses at once with (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Ends, NotaktoEnd,
    ::testing::Values(End{"NotaktoWin", {"NoTak", 3, true, "First"}, {{1, 1}, {2, 0}, {1, 2}}},
                      End{"NotaktoLose", {"NoTak", 3, true, "First"}, {{1, 1}, {0, 0}}},
                      End{"NotaktoPlayers", {"NoTak", 3, false, "First"}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}}),
    [](const auto& info) { return std::string(info.param.golden); });

TEST_F(GameScreenGolden, TwoUserEndOnTheCard) {
    Play({"NoTak", 3, false, "Second"}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    clock.Seconds(2);
    Expect("NotaktoPlayersCard");
}

TEST_F(GameScreenGolden, QuitCardMidGame) {
    Play({"NoTak", 5, false, "First"}, {{0, 0}, {4, 4}});
    engine.QueuePress(*engine.activeScene()->Find("QuitButton"));
    clock.Seconds(0.6);
    Expect("QuitCard");
}

// A 9:19.5 phone upright: the header at the top, Home and Replay at the bottom, the board between.
TEST_F(GameScreenGolden, TallPhoneUpright) {
    Play(kMachine5, kMidGame, 540, 1170);
    clock.Seconds(1.2);
    Expect("GamePlayTall");
}

// A 16:9 screen sideways: the board on the left, the controls beside it; the game-over card comes in
// beside the finished board.
TEST_F(GameScreenGolden, WideScreenSideways) {
    Play(kMachine5, kMidGame, 960, 540);
    clock.Seconds(1.2);
    Expect("GamePlaySideways");
}

TEST_F(GameScreenGolden, WideScreenSidewaysGameOver) {
    Play({"NoTak", 3, true, "First"}, {{1, 1}, {2, 0}, {1, 2}}, 960, 540);
    clock.Seconds(2.5);
    Expect("GamePlaySidewaysGameOver");
}

}  // namespace
