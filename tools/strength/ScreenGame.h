#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "QuietPlatform.h"
#include "board/LineBoard.h"
#include "platform/Engine.h"

class NoTakToLogic;

// One Notakto game on the real game screen against the machine at a level ("classic" or "expert"),
// headless, seeded and run at 60 frames a second. The caller chooses the user's marks; the machine plays
// as it does in the app, its searches on the system's steady clock.
class ScreenGame {
  public:
    enum class Outcome { kUserWon, kMachineWon, kUnfinished };
    // The user's mark on the board as it stands: a free cell.
    using Chooser = std::function<int(const LineBoard&)>;

    ScreenGame(int side, const std::string& level, bool userFirst, std::uint64_t seed);

    // Puts the board into the position before the first mark, with the user to move; only for a game the
    // user starts.
    void StartFrom(const LineBoard& position);
    // Plays the game to its end, as the screen announces it.
    Outcome Play(const Chooser& user);

  private:
    void Frame();
    void Started();
    // Runs frames until the machine has answered or no cell is left; false when it never answers.
    bool AwaitMachine();

    QuietPlatform platform_;
    Engine engine_;
    NoTakToLogic* logic_ = nullptr;
    long long frames_ = 0;
};
