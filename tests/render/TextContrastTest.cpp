#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/BruteForceNotakto.h"
#include "board/LineBoard.h"
#include "notakto/PlayFixture.h"
#include "record/PlayerRecord.h"
#include "render/OffscreenRenderer.h"
#include "support/CaseName.h"
#include "support/Contrast.h"

namespace {

// Every text shown on the screen against what it is drawn on, measured in two frames: one with each text
// in a colour of its own, which finds the pixels its glyphs cover wholly (only where the text shows: a text
// under a card or a shade covers none), and one without the texts, which holds what lies under those
// pixels. A title in the display face needs 3:1, every other text 4.5:1; the failures come back as lines.
std::vector<std::string> Faults(Engine& engine, int width, int height) {
    std::vector<Element*> texts;
    std::function<void(Element&)> collect = [&](Element& element) {
        if (!element.active) return;
        if (element.text && !element.text->empty() && texts.size() < 255) texts.push_back(&element);
        for (const auto& child : element.children()) collect(*child);
    };
    collect(engine.activeScene()->root());
    std::vector<Color> colours;
    for (Element* text : texts) colours.push_back(text->textColor);

    OffscreenRenderer keyed(width, height), bare(width, height);
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i]->textColor = {1, static_cast<float>(i) / 255, 1, 1};
    EXPECT_TRUE(keyed.Render(engine, FocusRing::LeftOut));
    for (Element* text : texts) text->textColor.a = 0;
    EXPECT_TRUE(bare.Render(engine, FocusRing::LeftOut));
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->textColor = colours[i];

    std::vector<double> worst(texts.size(), 100);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t key = keyed.Pixel(x, y);
            if ((key >> 24) != 255 || ((key >> 8) & 0xff) != 255) continue;
            const std::size_t i = (key >> 16) & 0xff;
            if (i >= texts.size()) continue;
            const std::uint32_t ground = bare.Pixel(x, y);
            const double gr = (ground >> 24) / 255.0, gg = ((ground >> 16) & 0xff) / 255.0,
                         gb = ((ground >> 8) & 0xff) / 255.0;
            const Color& ink = colours[i];
            const double shown = Luminance(ink.r * ink.a + gr * (1 - ink.a), ink.g * ink.a + gg * (1 - ink.a),
                                           ink.b * ink.a + gb * (1 - ink.a));
            worst[i] = std::min(worst[i], Contrast(shown, Luminance(gr, gg, gb)));
        }
    }
    std::vector<std::string> faults;
    if (std::count(worst.begin(), worst.end(), 100.0) == static_cast<long>(worst.size()))
        faults.push_back("no text shows");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double needed = texts[i]->textDisplay ? 3.0 : 4.5;
        if (worst[i] >= needed) continue;
        std::ostringstream line;
        line.precision(3);
        line << texts[i]->name << " \"" << *texts[i]->text << "\": " << worst[i] << ":1, needs " << needed;
        faults.push_back(line.str());
    }
    return faults;
}

int FreeCells(PlayFixture& play) {
    int free = 0;
    for (char mark : play.Picture()) free += mark == '.';
    return free;
}

// The Notakto game against the machine played out, the player taking a winning cell when perfect and one
// is left, else the first free cell; returns when no cell is free.
void PlayOut(PlayFixture& play, bool perfect) {
    const int n = play.Side();
    BruteForceNotakto search;
    for (int turn = 0; turn < 200 && FreeCells(play) > 0; ++turn) {
        if (!play.logic().ComputerHasNotGiven) {
            LineBoard board(n);
            int chosen = -1;
            for (int cell = 0; cell < n * n; ++cell) {
                const std::string& tag = play.Cell(cell / n, cell % n).tag;
                if (tag == "Selected") board.Place(cell);
                if (chosen < 0 && tag == "Untagged") chosen = cell;
            }
            const std::vector<int> winning = perfect ? search.WinningMoves(board) : std::vector<int>{};
            if (!winning.empty()) chosen = winning.front();
            play.Press(chosen / n, chosen % n);
        }
        play.clock.Seconds(0.1);
    }
}

// The Solitaire board of 3 x 3 marked in this order, cell indices row by row.
void MarkSolitaire(PlayFixture& play, std::initializer_list<int> cells) {
    play.OpenAndStart({"Solitare", 3, true, "First"});
    for (int cell : cells) play.Press(cell / 3, cell % 3);
}

struct ScreenCase {
    std::string what;
    std::function<void(PlayFixture&)> reach;
};

void Menu(PlayFixture& play, std::initializer_list<const char*> taps) {
    play.engine.OpenFirstScene("StartScene");
    play.clock.Seconds(1);
    for (const char* operation : taps) {
        play.Tap(operation);
        play.clock.Seconds(1);
    }
}

// The game against the machine on 3 x 3 played to its end, won by perfect play or lost by taking the first
// free cell; card: once the game-over card is in, else while the outcome shows alone.
void Outcome(PlayFixture& play, bool won, bool card) {
    play.OpenAndStart({"NoTak", 3, true, "First"});
    PlayOut(play, won);
    play.clock.Seconds(card ? 2.5 : 0.3);
    EXPECT_TRUE(play.Find(won ? "NotakToWin" : "NoTakToLose").active);
}

const ScreenCase kScreens[] = {
    {"Splash",
     [](PlayFixture& play) {
         play.engine.OpenFirstScene("Splash");
         play.clock.Seconds(0.5);
     }},
    {"Menu", [](PlayFixture& play) { Menu(play, {}); }},
    {"GameSelection", [](PlayFixture& play) { Menu(play, {"FlowManager.OnPlaySelect"}); }},
    {"NotaktoOptions",
     [](PlayFixture& play) {
         Menu(play, {"FlowManager.OnPlaySelect", "FlowManager.NotaktoeSelected"});
     }},
    {"BoardSizes",
     [](PlayFixture& play) {
         Menu(play, {"FlowManager.OnPlaySelect", "FlowManager.NotaktoeSelected", "FlowManager.GameDecided"});
     }},
    {"HowToPlay", [](PlayFixture& play) { Menu(play, {"FlowManager.OnStudySelect"}); }},
    {"Credits", [](PlayFixture& play) { Menu(play, {"FlowManager.ContributionSelect"}); }},
    {"MenuRules", [](PlayFixture& play) { Menu(play, {"GsmeController.ShowRules"}); }},
    {"Stats",
     [](PlayFixture& play) {
         // The menu with a record of a game won by Player 2 and one left for another.
         auto record = std::make_shared<PlayerRecord>(PlayerRecord::Hooks{});
         record->StartGame({"NoTak", 3, "users", "classic", "First"});
         for (int cell : {0, 1, 3, 5, 7, 8}) record->Mark(cell, cell % 2 == 0 ? "First" : "Second");
         record->FinishGame("Second");
         record->StartGame({"NoTak", 3, "users", "classic", "First"});
         record->Mark(4, "First");
         record->StartGame({"NoTak", 3, "users", "classic", "First"});
         RegisterScenes(play.engine, {}, record);
         Menu(play, {"StatsPanel.Open"});
     }},
    {"DeviceInfo",
     [](PlayFixture& play) {
         play.engine.OpenFirstScene("DeviceInfo");
         play.clock.Seconds(0.5);
     }},
    {"MachineToMove",
     [](PlayFixture& play) {
         play.OpenAndStart({"NoTak", 3, true, "First"});
         play.Press(0, 0);
     }},
    {"YourTurn",
     [](PlayFixture& play) {
         play.OpenAndStart({"NoTak", 5, true, "First"});
         play.Press(0, 0);
         play.clock.Seconds(1);
     }},
    {"TwoUsers",
     [](PlayFixture& play) {
         play.OpenAndStart(TwoUsers(4));
         play.Press(1, 1);
     }},
    {"WinAlone", [](PlayFixture& play) { Outcome(play, true, false); }},
    {"WinCard", [](PlayFixture& play) { Outcome(play, true, true); }},
    {"LoseAlone", [](PlayFixture& play) { Outcome(play, false, false); }},
    {"LoseCard", [](PlayFixture& play) { Outcome(play, false, true); }},
    {"TwoUsersCard",
     [](PlayFixture& play) {
         play.OpenAndStart(TwoUsers(3));
         for (int cell : {0, 1, 3, 5, 7, 8}) play.Press(cell / 3, cell % 3);
         play.clock.Seconds(0.3);
         EXPECT_TRUE(play.logic().GameOver);
         play.clock.Seconds(2.5);
     }},
    {"QuitCard",
     [](PlayFixture& play) {
         play.OpenAndStart(TwoUsers(4));
         play.Press(0, 0);
         play.Tap("QuitCard.Show");
         play.clock.Seconds(1);
     }},
    {"GameRules",
     [](PlayFixture& play) {
         play.OpenAndStart(TwoUsers(4));
         play.Tap("GsmeController.ShowRules");
         play.clock.Seconds(1);
     }},
    {"SolitaireNumbered",
     [](PlayFixture& play) {
         play.OpenAndStart({"Solitare", 5, true, "First"});
         for (int cell : {0, 1, 6, 12}) play.Press(cell / 5, cell % 5);
         play.Tap("SolitaireLogic.SelectNumbering");
         play.clock.Seconds(0.5);
     }},
    {"SolitaireCongrats",
     [](PlayFixture& play) {
         MarkSolitaire(play, {0, 1, 3, 5, 7, 8});
         play.clock.Seconds(3);
     }},
    {"SolitaireNiceTry",
     [](PlayFixture& play) {
         MarkSolitaire(play, {0, 1, 3, 4});
         play.clock.Seconds(3);
     }},
};

class TextContrast : public ::testing::TestWithParam<ScreenCase> {};

// Upright on the reference screen and on a tall phone, and sideways.
TEST_P(TextContrast, EveryTextStandsOutFromWhatItIsDrawnOn) {
    const struct { int width, height; } shapes[] = {{540, 960}, {540, 1169}, {1280, 720}};
    for (const auto& shape : shapes) {
        PlayFixture play;
        play.platform.screenWidth = shape.width;
        play.platform.screenHeight = shape.height;
        GetParam().reach(play);
        const std::vector<std::string> faults = Faults(play.engine, shape.width, shape.height);
        std::string listed;
        for (const std::string& fault : faults) listed += "\n  " + fault;
        EXPECT_TRUE(faults.empty()) << shape.width << " x " << shape.height << ":" << listed;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextContrast, ::testing::ValuesIn(kScreens),
                         CaseName<::testing::TestParamInfo<ScreenCase>>);

}  // namespace
