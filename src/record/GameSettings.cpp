#include "record/GameSettings.h"

bool GameSettings::Valid() const {
    if (game != "NoTak" && game != "Solitare") return false;
    if (size < 3 || size > 10) return false;
    if (mode != "machine" && mode != "users") return false;
    if (first != "First" && first != "Second") return false;
    if (level.empty() || level.size() > 32) return false;
    for (const char letter : level) {
        const bool plain = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                           (letter >= '0' && letter <= '9') || letter == '-' || letter == '_';
        if (!plain) return false;
    }
    return true;
}

bool GameSettings::TakesSide(const std::string& side) const {
    if (IsSolitaire()) return side.empty();
    return AgainstMachine() ? side == "User" || side == "Machine" : side == "First" || side == "Second";
}
