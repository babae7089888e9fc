#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "QuietPlatform.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"
#include "solitaire/SolitaireLogic.h"

namespace {

constexpr Micros kFrame = 16667;

// The real game screen of an N x N Solitaire match, its start routine run.
class SolitaireTable {
  public:
    explicit SolitaireTable(int side) : engine_(platform_, 1, ResetProcessValues) {
        RegisterScenes(engine_);
        ApplyQuickStart(QuickStart{"Solitare", side, false, "First"});
        engine_.OpenFirstScene("GamePlay");
        Settle();
    }

    SolitaireLogic& logic() const { return *engine_.activeScene()->FindComponent<SolitaireLogic>(); }
    Element* Cell(int index) const {
        const int side = logic().Height;
        return logic().GridMatrix[index / side][index % side];
    }
    std::vector<Element*> Free() const {
        std::vector<Element*> cells;
        for (const auto& line : logic().GridMatrix) {
            for (Element* cell : line) {
                if (cell->tag != "Selected" && cell->tag != "Blocked") cells.push_back(cell);
            }
        }
        return cells;
    }
    void Press(Element& cell) {
        engine_.QueuePress(cell);
        engine_.Frame(kFrame);
    }
    // Lets the blink copies of earlier blocks go.
    void LetBlinksGo() { engine_.Frame(kMicrosPerSecond); }
    void Reload() {
        engine_.LoadScene("GamePlay");
        Settle();
    }

  private:
    void Settle() {
        engine_.Frame(kFrame);
        while (!logic().StartIsClear) engine_.Frame(kFrame);
    }

    QuietPlatform platform_;
    Engine engine_;
};

// A full 10 x 10 board with the fewest selections a search found: 38 selections, 62 blocked cells.
const char* const kMostBlocked[] = {"X.X.X...XX", "XX...X..XX", "....XX....", ".X..X...X.", "XX...X.X.X",
                                    "X......X.X", "..XX.X....", ".XX.XX.X.X", ".........X", ".XX.X.XX.."};

// The withdrawal on that board that frees the most blocks, then (untimed) its selection again.
void BM_SolitaireWithdrawal(benchmark::State& state) {
    SolitaireTable table(10);
    SolitaireLogic& logic = table.logic();
    std::vector<Element*> selected;
    for (int i = 0; i < 100; ++i) {
        if (kMostBlocked[i / 10][i % 10] == 'X') selected.push_back(table.Cell(i));
    }
    for (Element* cell : selected) logic.UserTurn(cell);
    if (logic.TotalAvailableCell != 0 || logic.blockedCell.size() != 62) {
        state.SkipWithError("the board is not full with 62 blocks");
        return;
    }
    Element* withdrawn = selected[0];
    std::size_t mostFreed = 0;
    for (Element* cell : selected) {
        const std::size_t before = logic.blockedCell.size();
        logic.UserTurn(cell);
        if (before - logic.blockedCell.size() > mostFreed) {
            mostFreed = before - logic.blockedCell.size();
            withdrawn = cell;
        }
        logic.UserTurn(cell);
    }
    table.LetBlinksGo();
    for (auto _ : state) {
        logic.UserTurn(withdrawn);
        state.PauseTiming();
        logic.UserTurn(withdrawn);
        table.LetBlinksGo();
        state.ResumeTiming();
    }
    state.counters["freed"] = static_cast<double>(mostFreed);
}
BENCHMARK(BM_SolitaireWithdrawal)->Unit(benchmark::kMicrosecond);

// A whole random game on an N x N board, one press and one frame per selection until no free cell is left;
// the reload between games is not timed.
void BM_SolitaireGame(benchmark::State& state) {
    SolitaireTable table(static_cast<int>(state.range(0)));
    std::mt19937 pick(1);
    long long selections = 0;
    for (auto _ : state) {
        for (auto cells = table.Free(); !cells.empty(); cells = table.Free()) {
            table.Press(*cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(pick)]);
            ++selections;
        }
        state.PauseTiming();
        table.Reload();
        state.ResumeTiming();
    }
    state.counters["selections/game"] =
        benchmark::Counter(static_cast<double>(selections) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SolitaireGame)->DenseRange(3, 10, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
