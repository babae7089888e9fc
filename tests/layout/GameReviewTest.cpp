#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "layout/ReviewMemory.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"
#include "platform/ScreenShape.h"
#include "record/PlayerRecord.h"
#include "support/FakePlatform.h"
#include "support/FrameClock.h"
#include "support/RecordedApp.h"
#include "support/TempFolder.h"

namespace {

struct Move {
    int cell;
    std::string side;  // Notakto's sides; empty in Solitaire
    bool withdrawn = false;
};

// Writes a finished game into the record in the folder; returns its id.
std::int64_t RecordGame(const std::string& folder, const GameSettings& settings,
                        const std::vector<Move>& moves, bool finished = true) {
    PlayerRecord record(folder, {});
    record.StartGame(settings);
    for (const Move& move : moves) {
        if (move.withdrawn) {
            record.Withdraw(move.cell);
        } else {
            record.Mark(move.cell, move.side);
        }
    }
    if (!finished) return 0;
    record.FinishGame(settings.IsSolitaire() ? "" : moves.back().side);
    return record.FinishedGames({}).front().id;
}

// The centre wins on 3 x 3; the second side's corner has no win to keep, the first side's mark beside it
// hands the win over, and the second side's last mark keeps it.
const GameSettings kTwoUsers{"NoTak", 3, "users", "classic", "First"};
const std::vector<Move> kLostByFirst = {{4, "First"}, {0, "Second"}, {1, "First"}, {3, "Second"}};

TEST(GameReview, StepsThroughAKnownLostGameWithItsVerdicts) {
    const TempFolder data;
    RecordGame(data.path().string(), kTwoUsers, kLostByFirst);
    RecordedApp app(data.path().string());
    app.Run("wait 0.5");
    EXPECT_EQ(app.Run("review last\nwait 0.2\ntext Subtitle\nreview\nboard"),
              "scene: GameReview\nNotakto 3 x 3 between two players: Player 2 won\n"
              "move 0 of 4: The win slipped away at move 3\n...\n...\n...\n");
    struct Step {
        const char* commands;
        const char* shown;
    };
    const Step steps[] = {
        {"step forward\nreview\ntext MoverText\nactive SlipText",
         "move 1 of 4: 1 1 marked by First: Keeps the win\nPlayer 1 marked row 2, column 2\nfalse\n"},
        {"step forward\nreview", "move 2 of 4: 0 0 marked by Second: Already lost\n"},
        {"step forward\nreview\ntext VerdictText\nactive SlipText\nactive MoveMark\nboard",
         "move 3 of 4: 0 1 marked by First: Loses the win: Here the win slipped away\nLoses the "
         "win\ntrue\ntrue\n"
         "XX#\n.X.\n.##\n"},
        {"step last\nreview\ntext StepText\nboard",
         "move 4 of 4: 1 0 marked by Second: Keeps the win\nMove 4 of 4\nXX#\nXX#\n###\n"},
        {"step back\nreview", "move 3 of 4: 0 1 marked by First: Loses the win: Here the win slipped away\n"},
        {"step first\nreview\nactive MoveMark\nboard",
         "move 0 of 4: The win slipped away at move 3\nfalse\n...\n...\n...\n"},
    };
    for (const Step& step : steps) EXPECT_EQ(app.Run(step.commands), step.shown) << step.commands;
    EXPECT_FALSE(app.failed());

    // The ends cannot be stepped past: back and first at the start, forward and last at the end.
    EXPECT_EQ(app.Run("step back"), "error: control GameReview.Back is not interactable\n");
    EXPECT_EQ(app.Run("step last\nstep forward\nreview"),
              "error: control GameReview.Forward is not interactable\n"
              "move 4 of 4: 1 0 marked by Second: Keeps the win\n");

    // The back key leads to the menu.
    EXPECT_EQ(app.Run("key escape\nwait 1.5\nreview").substr(0, 18), "scene: StartScene\n");
}

TEST(GameReview, SolitaireStepsThroughItsWithdrawalsWithoutVerdicts) {
    const TempFolder data;
    const GameSettings solitaire{"Solitare", 3, "machine", "classic", "First"};
    // Marks 0 and 1 block 2; taking 0 back frees 2 again.
    const std::int64_t id =
        RecordGame(data.path().string(), solitaire, {{0, ""}, {1, ""}, {0, "", true}, {2, ""}, {4, ""}});
    RecordedApp app(data.path().string());
    app.Run("wait 0.5");
    EXPECT_EQ(app.Run("review " + std::to_string(id) +
                      "\nwait 0.2\nreview\nstep forward\nstep forward\nboard\nstep forward\nreview\ntext "
                      "MoverText\nboard\nstep last\nreview\nboard"),
              "scene: GameReview\nmove 0 of 5: Solitaire moves are not judged\nXX#\n...\n...\n"
              "move 3 of 5: 0 0 taken back by You: Solitaire moves are not judged\n"
              "You took back row 1, column 1\n.X.\n...\n...\n"
              "move 5 of 5: 1 1 marked by You: Solitaire moves are not judged\n#XX\n.X.\n##.\n");
    EXPECT_FALSE(app.failed());
}

TEST(GameReview, BoardsAboveSixBySixAreSteppedWithoutVerdicts) {
    const TempFolder data;
    RecordGame(data.path().string(), {"NoTak", 7, "machine", "classic", "First"},
               {{24, "User"}, {0, "Machine"}});
    RecordedApp app(data.path().string());
    app.Run("wait 0.5");
    EXPECT_EQ(
        app.Run("review last\nwait 0.2\nstep last\nreview\ntext MoverText"),
        "scene: GameReview\nmove 2 of 2: 0 0 marked by Machine: Moves are judged on boards up to 6 x 6\n"
        "The machine marked row 1, column 1\n");
}

TEST(GameReview, TheDriverRefusesWhatThereIsNoReviewOf) {
    const TempFolder data;
    // A game in play is not finished: it has no review.
    RecordGame(data.path().string(), kTwoUsers, {{4, "First"}}, false);
    RecordedApp app(data.path().string());
    app.Run("wait 0.5");
    for (const char* command : {"review last", "review 1", "review 0", "review x1", "review -1"}) {
        EXPECT_EQ(app.Run(std::string("wait 0.2\n") + command),
                  std::string("error: no finished game: ") + (command + 7) + "\n");
    }
    for (const char* command : {"review", "step first", "step back", "step forward", "step last"})
        EXPECT_EQ(app.Run(command), "error: no review open\n") << command;
    EXPECT_EQ(app.Run("step sideways").rfind("error: malformed command: step sideways", 0), 0u);
}

// The review's controls take the keyboard's focus, and Enter steps as a tap does.
TEST(GameReview, StepsByKeyboard) {
    const TempFolder data;
    RecordGame(data.path().string(), kTwoUsers, kLostByFirst);
    RecordedApp app(data.path().string());
    app.Run("wait 0.5\nreview last\nwait 1");
    EXPECT_EQ(app.Run("key tab\nfocus\nkey enter\nkey enter\nfocus\nget GameReview.step"),
              "ForwardButton\nForwardButton\n2\n");
    EXPECT_EQ(app.Run("key shift+tab\nkey enter\nget GameReview.step\nkey tab\nkey tab\nfocus\nkey "
                      "enter\nget GameReview.step"),
              "1\nLastButton\n4\n");
}

// On every shape of screen the board and the controls lie on the canvas, sideways the controls beside the
// board, and a game no longer in the record shows a line saying so with the way back.
TEST(GameReview, FitsEveryShapeOfScreen) {
    const TempFolder data;
    const std::int64_t id = RecordGame(data.path().string(), kTwoUsers, kLostByFirst);
    auto record = std::make_shared<PlayerRecord>(data.path().string(), PlayerRecord::Hooks{});
    const char* const kShown[] = {"Title",       "ReviewBoard",   "StepText",   "MoverText", "VerdictText",
                                  "FirstButton", "ForwardButton", "LastButton", "HomeButton"};
    for (auto [width, height] : {std::pair{540, 960}, {960, 540}, {390, 844}, {1080, 1920}}) {
        FakePlatform platform;
        platform.screenWidth = width;
        platform.screenHeight = height;
        Engine engine(platform, 1, ResetProcessValues);
        FrameClock clock(engine);
        RegisterScenes(engine, {}, record);
        ReviewMemory::gameId = id;
        ASSERT_TRUE(engine.OpenFirstScene("GameReview"));
        clock.Step();
        const ScreenShape shape = ScreenShape::Of(width, height);
        Element& root = engine.activeScene()->root();
        const Rect board = root.Find("ReviewBoard")->WorldRect();
        for (const char* name : kShown) {
            const Rect rect = root.Find(name)->WorldRect();
            EXPECT_GE(rect.x, 0) << name << " " << width;
            EXPECT_GE(rect.y, 0) << name << " " << width;
            EXPECT_LE(rect.x + rect.w, shape.width + 0.01f) << name << " " << width;
            EXPECT_LE(rect.y + rect.h, shape.height + 0.01f) << name << " " << width;
            if (shape.sideways && std::string(name) != "ReviewBoard") {
                EXPECT_GT(rect.x, board.x + board.w) << name;
            }
        }
    }
    FakePlatform platform;
    Engine engine(platform, 1, ResetProcessValues);
    RegisterScenes(engine, {}, record);
    ReviewMemory::gameId = id + 1;
    ASSERT_TRUE(engine.OpenFirstScene("GameReview"));
    Element& root = engine.activeScene()->root();
    EXPECT_EQ(root.Find("Missing")->text, "This game is no longer in the record");
    EXPECT_TRUE(root.Find("HomeButton")->ActiveInHierarchy());
    EXPECT_EQ(root.Find("ReviewBoard"), nullptr);
}

}  // namespace
