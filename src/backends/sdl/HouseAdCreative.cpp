#include "backends/sdl/HouseAdCreative.h"

const std::vector<HouseAdCreative>& HouseAdCreative::All() {
    static const std::vector<HouseAdCreative> kCards = {
        {"Solitaire",
         "How many X's fit without three in a row?",
         {"XX#.#", ".#.X.", "..X#X", "X#.##", ".X..X"},
         "Every board from 3 x 3 to 10 x 10 has a record to beat.",
         "Free in this app: choose Solitaire in the menu",
         {0.20f, 0.62f, 0.56f, 1}},
        {"Notakto",
         "The last one able to mark wins.",
         {"X..", ".X.", "..#"},
         "Play the machine, or a friend on the same phone.",
         "Free in this app: choose Notakto in the menu",
         {0.89f, 0.27f, 0.33f, 1}},
    };
    return kCards;
}
