#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "QuietPlatform.h"
#include "TimedFrames.h"
#include "board/LineBoard.h"
#include "platform/Engine.h"

class NoTakToLogic;

// One Notakto game on the real game screen against the machine at a level ("classic" or "expert"),
// headless, seeded and run at 60 frames a second. The caller chooses the user's marks; the machine plays
// as it does in the app, its searches on the system's steady clock. Every frame is timed, so that each of
// the machine's turns is known by its time from the frame that asked for the move to the frame of its mark.
class ScreenGame {
  public:
    enum class Outcome { kUserWon, kMachineWon, kUnfinished };
    // One machine turn: the frames from the request (the user's press, or the start) to the mark.
    struct Turn {
        double milliseconds = 0;
        double longestFrame = 0;  // milliseconds
    };
    // The user's mark on the board as it stands: a free cell.
    using Chooser = std::function<int(const LineBoard&)>;

    ScreenGame(int side, const std::string& level, bool userFirst, std::uint64_t seed);

    // A player who marks a uniformly random playable cell, seeded.
    static Chooser RandomPlayer(std::uint64_t seed);

    // Puts the board into the position before the first mark, with the user to move; only for a game the
    // user starts.
    void StartFrom(const LineBoard& position);
    // Plays the game to its end, as the screen announces it.
    Outcome Play(const Chooser& user);
    // The machine's turns so far, in order.
    const std::vector<Turn>& machineTurns() const { return machineTurns_; }

  private:
    void Frame();
    void BeginTurn() { turn_ = Turn{}; }
    void EndTurn(bool machineMarked);
    void Started();
    // Runs frames until the machine has answered or no cell is left; false when it never answers.
    bool AwaitMachine();

    QuietPlatform platform_;
    Engine engine_;
    NoTakToLogic* logic_ = nullptr;
    bool userFirst_;
    TimedFrames frames_;
    Turn turn_;
    std::vector<Turn> machineTurns_;
};
