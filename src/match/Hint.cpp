/*
 * Puts a hint into two texts: a terse line of fixed words with coordinates from 0, and a sentence
 * for the player. Both choose by the kind, and the counts they quote belong to Solitaire.
 */
#include "match/Hint.h"

namespace {

// On a side of 5, cell 13 gives "2 3".
std::string Spot(int cell, int side) {
    return std::to_string(cell / side) + " " + std::to_string(cell % side);
}

}  // namespace

std::string Hint::Line() const {
    // Built by appending only: g++ 12 at -O3 warns falsely of overlapping copies in a text put in front.
    std::string line;
    // Written before the kind is looked at, so a Solitaire hint without a cell still tells its
    // count, as in "reach 7 none".
    if (solitaire) {
        line += "reach ";
        line += std::to_string(reachable);
        line += ' ';
    }
    switch (kind) {
        case Kind::kWin:
            line += "win";
            break;
        case Kind::kLoss:
            line += "loss";
            break;
        case Kind::kOpen:
            line += "open";
            break;
        case Kind::kMark:
            line += "mark";
            break;
        case Kind::kWithdraw:
            line += "withdraw";
            break;
        case Kind::kNone:
            return line + "none";
    }
    if (cell != kNoCell) {
        line += ' ';
        line += Spot(cell, side);
    }
    return line;
}

std::string Hint::Words() const {
    switch (kind) {
        case Kind::kWin:
            return "You can force a win from here";
        case Kind::kLoss:
            return "Every move loses against perfect play: this one is the hardest to answer";
        case Kind::kOpen:
            return "No sure win in sight: this looks like the strongest move";
        case Kind::kMark:
            return std::string("Keep your marks: ")
                .append(std::to_string(reachable))
                .append(" are reachable");
        case Kind::kWithdraw:
            return std::string("Take this mark back: then ")
                .append(std::to_string(reachableAfter))
                .append(" are reachable");
        case Kind::kNone:
            break;
    }
    // In Solitaire, having no move to suggest has two causes: with a target of 16, a reachable
    // count of 16 gives the first text and 15 the second.
    if (!solitaire) return "No move is left";
    if (reachable >= target) return "Nothing to add: this board holds the best known count";
    return "No mark to add, and taking one back would not help";
}
