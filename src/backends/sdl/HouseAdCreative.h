#pragma once
#include <string>
#include <vector>

#include "platform/Color.h"

// One card of the house-advert network: it tells the player about a game of this app. The board is drawn
// from its rows: 'X' a mark, '#' a blocked cell, '.' a free one.
struct HouseAdCreative {
    std::string title;
    std::string tagline;
    std::vector<std::string> board;
    std::string pitch;
    std::string action;
    Color accent;

    // The network's cards, served in turn.
    static const std::vector<HouseAdCreative>& All();
};
