#pragma once
#include <cstdint>
#include <string>

// A share of the strength table: seeded games of the Expert on one board size, through the real game
// screen, against one opponent, with the Expert first or second.
//   kClassic: the Expert as the user against the classic machine.
//   kRandom: the Expert machine against a user who marks a uniformly random playable cell.
//   kSelf: the Expert machine against the Expert as the user, from the empty board; expertFirst: the
//     user's side starts. Counted: the games the side that can force the win has won.
//   kSelfFromPositions: the same from seeded positions with the user to move that the exact search has
//     decided; expertFirst: the side to move is the one that can force the win.
struct StrengthTask {
    enum class Opponent { kClassic, kRandom, kSelf, kSelfFromPositions };

    int side = 3;
    Opponent opponent = Opponent::kClassic;
    bool expertFirst = true;
    int games = 100;
    std::uint64_t seed = 1;

    // Plays the games: "WINS GAMES UNFINISHED SECONDS", where WINS counts the Expert's wins (for the games
    // against itself, those of the side that can force the win) and UNFINISHED the games the screen did
    // not bring to an end.
    std::string Run() const;

    // Whose win is known on the empty board: 3 x 3 and 4 x 4 the first player's, 5 x 5 and 6 x 6 the
    // second's; nobody's beyond.
    static bool WinnerKnown(int side) { return side >= 3 && side <= 6; }
    static bool FirstPlayerWins(int side) { return side <= 4; }
};
