#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "layout/Scenes.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Engine.h"
#include "support/BoardRows.h"
#include "support/FakePlatform.h"
#include "support/FrameClock.h"

// The real game screen of a Notakto match against the machine (of the level given), opened by a quick start
// and run frame by frame at 60 fps.
class MachineGame {
  public:
    MachineGame(int size, const std::string& first, std::uint64_t seed = 1,
                const std::string& level = "classic")
        : engine(platform, seed, ResetProcessValues), clock(engine) {
        RegisterScenes(engine);
        ApplyQuickStart(QuickStart{"NoTak", size, true, first, level});
        engine.OpenFirstScene("GamePlay");
        logic = engine.activeScene()->FindComponent<NoTakToLogic>();
    }

    // Runs frames until the start sequence has finished.
    void Started() {
        while (!logic->StartIsClear) clock.Step();
    }
    Element& At(int r, int c) const { return *logic->GridMatrix[r][c]; }

    // Puts the board into the position ('X' marked, '#' blocked, else free) and recounts.
    void Tag(const std::vector<std::string>& rows) {
        logic->Restore(BoardFromRows(rows));
        logic->PossibilityCheckForMachine();
    }
    // The board as rows of 'X', '#' and '.'.
    std::vector<std::string> Board() const {
        std::vector<std::string> rows;
        for (int r = 0; r < logic->Height; ++r) {
            std::string line;
            for (int c = 0; c < logic->width; ++c) {
                const std::string& tag = At(r, c).tag;
                line += tag == "Selected" ? 'X' : tag == "Blocked" ? '#' : '.';
            }
            rows.push_back(line);
        }
        return rows;
    }
    // The user's press on a cell, handled in the next frame.
    void Press(int r, int c) {
        engine.QueuePress(At(r, c));
        clock.Step();
    }
    std::size_t Pending(const std::string& routine) {
        return engine.scheduler().PendingCount(logic, routine);
    }

    FakePlatform platform;
    Engine engine;
    FrameClock clock;
    NoTakToLogic* logic = nullptr;
};
