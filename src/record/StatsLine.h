#pragma once
#include <string>

// One line of the statistics: the games of one game and board size, against the machine at one level, of
// one player between two users ("First" is User 1, "Second" User 2), or of Solitaire. Won and lost are
// from that player's side; a game left for another one counts as played and abandoned, and ends a streak.
struct StatsLine {
    std::string game;  // "NoTak" or "Solitare"
    int size = 0;
    std::string mode;    // Notakto: "machine" or "users"; empty for Solitaire
    std::string level;   // against the machine: the level; else empty
    std::string player;  // "User" against the machine and in Solitaire; "First" or "Second" between users
    int played = 0;
    int won = 0;
    int lost = 0;
    int abandoned = 0;
    int currentStreak = 0;  // wins in a row up to the latest game
    int bestStreak = 0;
    int bestCount = 0;  // Solitaire: the best count reached (0 before any game ended)
    int bestKnown = 0;  // Solitaire: the best known count of the size

    bool operator==(const StatsLine&) const = default;
};
