#pragma once
#include <string>

// The settings of one game as the menu chose them, in the app's own texts, so that a resumed game sets the
// match settings back exactly as they were.
struct GameSettings {
    std::string game = "NoTak";    // "NoTak" or "Solitare"
    int size = 3;                  // N of the N x N board, 3 to 10
    std::string mode = "machine";  // Notakto against the "machine" or between two "users"
    std::string level = "classic";
    std::string first = "First";  // who moves first in Notakto: "First" or "Second"

    bool operator==(const GameSettings&) const = default;

    bool IsSolitaire() const { return game == "Solitare"; }
    bool AgainstMachine() const { return mode == "machine"; }
    // Known texts, a size of 3 to 10 and a level of 1 to 32 letters, digits, '-' or '_'.
    bool Valid() const;
    // May a mark in this game be made by the side? Notakto against the machine: "User" or "Machine";
    // between users: "First" or "Second". Solitaire records no side.
    bool TakesSide(const std::string& side) const;
};
