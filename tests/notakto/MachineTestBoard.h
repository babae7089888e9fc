#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Engine.h"
#include "support/BoardRows.h"
#include "support/FakePlatform.h"

// A Notakto component on a hand-built square board, for the machine's playouts. Each row is a text with
// one character per cell: 'X' "Selected", '#' "Blocked", anything else free. The component's start
// sequence builds the grid of a two-user game; the board is then put into the position, and the playable
// cells and the counters are filled here as a recount would leave them.
class MachineTestBoard {
  public:
    explicit MachineTestBoard(const std::vector<std::string>& rows, std::uint64_t seed = 1)
        : engine(platform, seed), side(static_cast<int>(rows.size())) {
        FlowManager::GameName = "NoTak";
        GsmeController::SinglePlayer = false;
        NoTakToLogic::row = NoTakToLogic::col = side;
        engine.RegisterScene("Board", [this](Engine&, Scene& scene) {
            Element& panel = scene.root().AddChild("GamePanel");
            for (int i = 0; i < side * side; ++i) panel.AddChild("Cell" + std::to_string(i));
            Element& handler = scene.root().AddChild("ScriptHandler");
            logic = &handler.AddComponent<NoTakToLogic>();
            logic->AvailableCellCount = &scene.root().AddChild("AvailableCellCount");
            logic->GamePanel = &panel;
        });
        engine.OpenFirstScene("Board");
        while (!logic->StartIsClear) engine.Frame(kMicrosPerSecond / 10);
        logic->Restore(BoardFromRows(rows));
        Recount();
    }

    Element& At(int r, int c) const { return *logic->GridMatrix[r][c]; }
    int Index(int r, int c) const { return r * side + c; }

    // The playable cells in row-major order, as a recount lists them; sets the playable count.
    void Recount() {
        playable.clear();
        for (int r = 0; r < side; ++r) {
            for (int c = 0; c < side; ++c) {
                Element& cell = At(r, c);
                if (cell.tag != "Selected" && cell.tag != "Blocked") {
                    logic->AvailableCellHolder[playable.size()] = &cell;
                    playable.push_back(&cell);
                }
            }
        }
        logic->TotalAvailableCell = static_cast<int>(playable.size());
    }

    FakePlatform platform;
    Engine engine;
    int side;
    NoTakToLogic* logic = nullptr;
    std::vector<Element*> playable;
};
