#include "match/Hint.h"

namespace {

// " R C": built by appending, as g++ 12 at -O3 warns wrongly of an overlap in " " + a string's temporary.
std::string Spot(int cell, int side) {
    std::string spot = " ";
    spot += std::to_string(cell / side);
    spot += ' ';
    spot += std::to_string(cell % side);
    return spot;
}

}  // namespace

std::string Hint::Line() const {
    const std::string at = cell == kNoCell ? std::string() : Spot(cell, side);
    switch (kind) {
        case Kind::kWin:
            return "win" + at;
        case Kind::kLoss:
            return "loss" + at;
        case Kind::kOpen:
            return "open" + at;
        case Kind::kMark:
            return "reach " + std::to_string(reachable) + " mark" + at;
        case Kind::kWithdraw:
            return "reach " + std::to_string(reachable) + " withdraw" + at;
        case Kind::kNone:
            break;
    }
    return solitaire ? "reach " + std::to_string(reachable) + " none" : "none";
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
            return "Keep your marks: " + std::to_string(reachable) + " are reachable";
        case Kind::kWithdraw:
            return "Take this mark back: then " + std::to_string(reachableAfter) + " are reachable";
        case Kind::kNone:
            break;
    }
    if (!solitaire) return "No move is left";
    if (reachable >= target) return "Nothing to add: this board holds the best known count";
    return "No mark to add, and taking one back would not help";
}
