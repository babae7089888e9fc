#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "ScriptedGames.h"
#include "record/PlayerRecord.h"
#include "support/TempFolder.h"

namespace {

// What a writing process tells its parent after each call has returned: a move of a script's game (the
// count of its moves made so far) or the game's end. Three bytes, written at once.
struct Report {
    char kind = 0;  // 'm' or 'f'
    unsigned char script = 0;
    unsigned char moves = 0;
};

int ScriptOf(const std::vector<ScriptedGame>& scripts, const GameSettings& settings) {
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        if (scripts[i].settings == settings) return static_cast<int>(i);
    }
    return -1;
}

// The writing process: plays the scripts in turn forever, going on with the game to resume if there is
// one, and tells each call's return on the pipe. It ends only when killed.
[[noreturn]] void PlayForever(const std::string& folder, int reports) {
    const std::vector<ScriptedGame> scripts = ScriptedGames();
    PlayerRecord record(folder, {});
    int script = 0;
    std::size_t move = 0;
    if (const std::optional<UnfinishedGame> left = record.Unfinished()) {
        script = ScriptOf(scripts, left->settings);
        move = left->moves.size();
    } else {
        const std::vector<GameSummary> last = record.FinishedGames({"", 0, 1, 0});
        script =
            last.empty() ? 0 : (ScriptOf(scripts, last[0].settings) + 1) % static_cast<int>(scripts.size());
        record.StartGame(scripts[static_cast<std::size_t>(script)].settings);
    }
    const auto tell = [&](char kind, std::size_t moves) {
        const Report report{kind, static_cast<unsigned char>(script), static_cast<unsigned char>(moves)};
        if (write(reports, &report, sizeof report) != sizeof report) _exit(3);
    };
    for (;;) {
        const ScriptedGame& game = scripts[static_cast<std::size_t>(script)];
        for (; move < game.moves.size(); ++move) {
            game.Play(record, move);
            tell('m', move + 1);
        }
        record.FinishGame(game.winner);
        tell('f', move);
        script = (script + 1) % static_cast<int>(scripts.size());
        move = 0;
        record.StartGame(scripts[static_cast<std::size_t>(script)].settings);
    }
}

// Is the recorded game the script's, whole (or, unfinished, its first moves)?
::testing::AssertionResult Plays(const ScriptedGame& script, const std::vector<RecordedMove>& moves,
                                 bool whole) {
    if (moves.empty() || moves.size() > script.moves.size() || (whole && moves.size() != script.moves.size()))
        return ::testing::AssertionFailure() << moves.size() << " moves of " << script.moves.size();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        RecordedMove played = moves[i];
        played.playedAt = 0;
        if (!(played == script.moves[i]))
            return ::testing::AssertionFailure() << "move " << i + 1 << " differs";
    }
    return ::testing::AssertionSuccess();
}

// Kills a process that records games, again and again at random moments of its writing (and of its start);
// after each kill a new start opens the record without finding anything broken, every finished game is
// whole, the game to resume is the start of its script, and of the calls that had returned none is lost:
// at most the one being written when the kill came is missing, or already there.
void KillWhileWriting(int kills, unsigned seed) {
    const TempFolder temp;
    const std::string folder = temp.path().string();
    const std::vector<ScriptedGame> scripts = ScriptedGames();
    std::mt19937 random(seed);
    std::size_t finished = 0;  // finished games the record holds
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1) + " of " + std::to_string(kills) + ", seed " +
                     std::to_string(seed));
        const Child writer = StartChild([&](int reports) { PlayForever(folder, reports); });
        ASSERT_GE(writer.pid, 0);
        // Three kills in four come once the writing has begun, the fourth at any moment of the start too.
        std::vector<Report> reports(1);
        if (round % 4 == 0 || read(writer.reports, &reports[0], sizeof(Report)) != sizeof(Report))
            reports.clear();
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random)));
        kill(writer.pid, SIGKILL);
        int status = 0;
        waitpid(writer.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;
        for (Report report; read(writer.reports, &report, sizeof report) == sizeof report;)
            reports.push_back(report);
        close(writer.reports);
        std::size_t ended = 0;
        for (const Report& report : reports) ended += report.kind == 'f';

        std::vector<std::string> logged;
        PlayerRecord record(folder, {[&](const std::string& line) { logged.push_back(line); }, {}, {}});
        ASSERT_TRUE(logged.empty()) << logged[0];
        ASSERT_TRUE(record.kept());
        const std::vector<GameSummary> games = record.FinishedGames({"", 0, 1 << 30, 0});
        // Every game finished since the last kill is whole; at most one more end is there than was told.
        ASSERT_GE(games.size(), finished + ended);
        ASSERT_LE(games.size(), finished + ended + 1);
        for (std::size_t i = 0; i < games.size() - finished; ++i) {
            const int script = ScriptOf(scripts, games[i].settings);
            ASSERT_GE(script, 0);
            const ScriptedGame& game = scripts[static_cast<std::size_t>(script)];
            ASSERT_TRUE(Plays(game, record.Moves(games[i].id), true)) << "finished game " << games[i].id;
            EXPECT_EQ(games[i].winner, game.winner);
            EXPECT_EQ(games[i].result, game.result);
            EXPECT_EQ(games[i].finalCount, game.finalCount);
        }
        const bool oneMoreEnd = games.size() == finished + ended + 1;
        finished = games.size();

        const std::optional<UnfinishedGame> left = record.Unfinished();
        if (left) {
            const int script = ScriptOf(scripts, left->settings);
            ASSERT_GE(script, 0);
            ASSERT_TRUE(Plays(scripts[static_cast<std::size_t>(script)], left->moves, false))
                << "the unfinished game";
        }
        if (reports.empty()) continue;
        // The last call that returned is in the file, and at most one call after it.
        const Report last = reports.back();
        const ScriptedGame& lastGame = scripts[last.script];
        if (last.kind == 'm' && !oneMoreEnd) {
            ASSERT_TRUE(left) << "the game in progress is lost";
            EXPECT_EQ(ScriptOf(scripts, left->settings), last.script);
            EXPECT_GE(left->moves.size(), last.moves);
            EXPECT_LE(left->moves.size(), last.moves + 1u);
        } else if (last.kind == 'm') {
            EXPECT_EQ(last.moves, lastGame.moves.size()) << "an end came of a game not fully played";
            EXPECT_FALSE(left);
        } else {
            EXPECT_FALSE(oneMoreEnd);
            if (left) {
                EXPECT_EQ(ScriptOf(scripts, left->settings),
                          (last.script + 1) % static_cast<int>(scripts.size()));
                EXPECT_EQ(left->moves.size(), 1u);
            }
        }
    }
    EXPECT_GT(finished, 0u);
}

TEST(RecordKill, EachKillLosesAtMostTheChangeBeingWritten) {
    KillWhileWriting(40, 20240521);
}

// The long run, labelled "stress" (ctest -L stress): 300 kills, a fresh seed each run, or
// NOTAKTO_STRESS_SEED's.
TEST(RecordKillStress, ThreeHundredKillsEachLoseAtMostTheChangeBeingWritten) {
    const char* given = std::getenv("NOTAKTO_STRESS_SEED");
    const unsigned seed =
        given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device()();
    std::cout << "NOTAKTO_STRESS_SEED=" << seed << "\n";
    KillWhileWriting(300, seed);
}

// The game in progress when the process is killed comes back at the next start with every move made.
TEST(RecordKill, TheGameInProgressComesBackAfterAKill) {
    const TempFolder temp;
    const ScriptedGame game = ScriptedGames()[2];
    const Child writer = StartChild([&](int reports) {
        PlayerRecord record(temp.path().string(), {});
        record.StartGame(game.settings);
        for (std::size_t move = 0; move < 17; ++move) game.Play(record, move);
        record.SetNumbering(true);
        if (write(reports, "x", 1) != 1) _exit(3);
        pause();
    });
    ASSERT_GE(writer.pid, 0);
    char done = 0;
    ASSERT_EQ(read(writer.reports, &done, 1), 1);
    kill(writer.pid, SIGKILL);
    waitpid(writer.pid, nullptr, 0);
    close(writer.reports);

    PlayerRecord record(temp.path().string(), {});
    const std::optional<UnfinishedGame> left = record.Unfinished();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->settings, game.settings);
    EXPECT_TRUE(Plays(game, left->moves, false));
    EXPECT_EQ(left->moves.size(), 17u);
    EXPECT_TRUE(left->numbering);
}

}  // namespace
