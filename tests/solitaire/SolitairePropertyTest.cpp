#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "solitaire/SolitairePlay.h"
#include "support/LineCheck.h"

namespace {

// An independent model of a Solitaire board: nothing but the set of selected cells. A cell is blocked
// exactly when it is not selected and a line of three through it holds two selected cells.
class SelectionModel {
  public:
    explicit SelectionModel(int n) : n_(n), selected_(static_cast<std::size_t>(n * n)) {}

    bool Selected(int r, int c) const { return r >= 0 && c >= 0 && r < n_ && c < n_ && selected_[At(r, c)]; }
    bool Completes(int r, int c) const {
        return CompletesLine(r, c, [this](int row, int column) { return Selected(row, column); });
    }
    bool Blocked(int r, int c) const { return !Selected(r, c) && Completes(r, c); }

    // A tap: a selected cell is taken back, a free one selected, a blocked one left alone.
    void Tap(int r, int c) {
        if (Selected(r, c) || !Completes(r, c)) {
            selected_[At(r, c)] = !selected_[At(r, c)];
            count_ += selected_[At(r, c)] ? 1 : -1;
        }
    }
    int count() const { return count_; }

  private:
    std::size_t At(int r, int c) const { return static_cast<std::size_t>(r * n_ + c); }

    int n_;
    std::vector<bool> selected_;
    int count_ = 0;
};

// Describes the first difference between the game and the model, or the first broken rule ("" if none).
std::string Mismatch(const SolitairePlay& play, const SelectionModel& model) {
    const SolitaireLogic& solitaire = play.solitaire();
    const int n = play.Side();
    int selected = 0, blocked = 0;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const std::string& tag = play.Cell(r, c).tag;
            const bool isSelected = tag == "Selected", isBlocked = tag == "Blocked";
            const bool modelAgrees = isSelected == solitaire.board().IsMarked(r * n + c) &&
                                     isBlocked == solitaire.board().IsBlocked(r * n + c);
            const char* broken = isSelected != model.Selected(r, c)    ? "selection differs"
                                 : isBlocked != model.Blocked(r, c)    ? "block differs"
                                 : isSelected && model.Completes(r, c) ? "three selected in a row"
                                 : !modelAgrees ? "the board model differs from the cells"
                                                : nullptr;
            if (broken) return std::string(broken) + " at " + std::to_string(r) + "," + std::to_string(c);
            selected += isSelected;
            blocked += isBlocked;
        }
    }
    const std::set<Element*> listed(solitaire.blockedCell.begin(), solitaire.blockedCell.end());
    if (listed.size() != solitaire.blockedCell.size()) return "a cell is listed twice in blockedCell";
    if (static_cast<int>(listed.size()) != blocked) return "blockedCell misses a block";
    for (const Element* cell : listed) {
        if (cell->tag != "Blocked") return "blockedCell holds a cell that is not blocked";
    }
    if (solitaire.TotalAvailableCell != n * n - selected - blocked) return "wrong free count";
    if (solitaire.MainCount != model.count()) return "wrong user's count";
    const std::vector<int>& order = solitaire.selections();
    if (std::set<int>(order.begin(), order.end()).size() != order.size() ||
        static_cast<int>(order.size()) != selected)
        return "the order of selections misses a selection or holds one twice";
    if (play.Label() != "Your Selection: " + std::to_string(model.count())) return "wrong label";
    const SolitaireLogic::Slots* arrays[] = {&solitaire.DiagonalTopLeft,    &solitaire.DiagonalTopRight,
                                             &solitaire.DiagonalBottomLeft, &solitaire.DiagonalBottomRight,
                                             &solitaire.VerticalTop,        &solitaire.VerticalBottom,
                                             &solitaire.HorizontalLeft,     &solitaire.HorizontalRight};
    for (const auto* slots : arrays) {
        if ((*slots)[0] || (*slots)[1]) return "a direction array is not emptied";
    }
    return "";
}

class RandomSolitaire : public ::testing::TestWithParam<int> {};

// Seeded random taps, mostly selections, often withdrawals, sometimes on blocked cells: after every tap the
// game agrees with the independent model and keeps the board's invariants.
TEST_P(RandomSolitaire, AgreesWithASetOfSelectedCellsAfterEveryTap) {
    const int n = GetParam();
    const int sequences = 400;
    for (int sequence = 0; sequence < sequences; ++sequence) {
        std::mt19937 pick(static_cast<unsigned>(n * 10000 + sequence));
        SolitairePlay play(n);
        SelectionModel model(n);
        const int taps = std::uniform_int_distribution<int>(1, 2 * n * n)(pick);
        for (int tap = 0; tap < taps; ++tap) {
            std::vector<int> free, selected;
            for (int cell = 0; cell < n * n; ++cell) {
                const std::string& tag = play.Cell(cell / n, cell % n).tag;
                if (tag == "Selected") selected.push_back(cell);
                if (tag != "Selected" && tag != "Blocked") free.push_back(cell);
            }
            const int roll = std::uniform_int_distribution<int>(0, 9)(pick);
            const std::vector<int>* from = roll < 6 && !free.empty()       ? &free
                                           : roll < 9 && !selected.empty() ? &selected
                                                                           : nullptr;
            const int cell =
                from ? (*from)[std::uniform_int_distribution<std::size_t>(0, from->size() - 1)(pick)]
                     : std::uniform_int_distribution<int>(0, n * n - 1)(pick);
            play.Press(cell / n, cell % n);
            model.Tap(cell / n, cell % n);
            const std::string broken = Mismatch(play, model);
            ASSERT_EQ(broken, "") << "sequence " << sequence << ", tap " << tap << " on " << cell / n << ","
                                  << cell % n << "\n"
                                  << play.Picture();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySize, RandomSolitaire, ::testing::Range(3, 11), [](const auto& info) {
    return std::to_string(info.param) + "x" + std::to_string(info.param);
});

}  // namespace
