#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/SceneQuery.h"
#include "record/ChildProcess.h"
#include "support/TempFolder.h"
#include "support/WindowedGame.h"

namespace {

std::string Rows(const Element& board) {
    std::string rows;
    for (const std::string& row : SceneQuery::BoardRows(board)) rows += row + "\n";
    return rows;
}

// A game in the window whose process is killed in the middle (SIGKILL, nothing closed or saved) comes back
// at the next start of the window: the menu offers Resume, which opens the same board. The killed window
// runs in a child process of its own, which tells the board it left before it is killed.
TEST(WindowSmoke, AGameKilledInTheWindowIsResumedAtTheNextStart) {
    if (!WindowedGame::Wanted()) GTEST_SKIP() << "set NOTAKTO_WINDOW_TESTS=1 and DISPLAY to play the window";
    const TempFolder data;
    const Child child = StartChild([&](int reports) {
        std::string left = "no window";
        if (WindowedGame::StartVideo()) {
            WindowedGame game(data.path().string());
            AppOptions options;
            options.quickStart = QuickStart{"NoTak", 4, false, "First"};
            if (game.Open(options)) {
                game.Pause(std::chrono::milliseconds(600));
                Element* board = SceneQuery(game.engine()).VisibleBoard();
                for (auto [row, column] : {std::pair{0, 0}, {1, 2}, {3, 3}})
                    if (board) game.Click(*SceneQuery::Cell(*board, row, column));
                left = board ? Rows(*board) : "no board";
                if (write(reports, left.data(), left.size()) < 0) _exit(1);
                close(reports);
                for (;;) game.Pause(std::chrono::milliseconds(1000));
            }
        }
        if (write(reports, left.data(), left.size()) < 0) _exit(1);
    });
    ASSERT_GT(child.pid, 0);
    std::string left;
    char buffer[256];
    for (ssize_t got; (got = read(child.reports, buffer, sizeof buffer)) > 0;) left.append(buffer, got);
    close(child.reports);
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    ASSERT_EQ(std::count(left.begin(), left.end(), 'X'), 3) << left;

    ASSERT_TRUE(WindowedGame::StartVideo()) << SDL_GetError();
    {
        WindowedGame game(data.path().string());
        ASSERT_TRUE(game.Open(AppOptions{}));
        ASSERT_TRUE(
            game.RunUntil([&] { return game.Shows("ResumeButton") && !game.engine().fade().running(); }));
        game.Click(*game.Named("ResumeButton"));
        ASSERT_TRUE(game.RunUntil([&] {
            const Element* board = SceneQuery(game.engine()).VisibleBoard();
            return game.engine().ActiveSceneName() == "GamePlay" && board && Rows(*board) == left;
        })) << left;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
