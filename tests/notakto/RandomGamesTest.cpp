#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "notakto/PlayFixture.h"
#include "support/LineCheck.h"

namespace {

// The board as seen from the tags, for checks independent of the component's own bookkeeping.
class TagView {
  public:
    explicit TagView(const PlayFixture& play) : n_(play.Side()) {
        for (int i = 0; i < n_ * n_; ++i)
            tags_.push_back(play.Board().child(static_cast<std::size_t>(i))->tag);
    }

    bool Marked(int r, int c) const { return Inside(r, c) && At(r, c) == "Selected"; }
    bool Playable(int r, int c) const { return At(r, c) != "Selected" && At(r, c) != "Blocked"; }
    const std::string& At(int r, int c) const { return tags_[static_cast<std::size_t>(r * n_ + c)]; }

    // Would a mark on (r, c) stand in a line of three marks?
    bool CompletesLine(int r, int c) const {
        return ::CompletesLine(r, c, [this](int row, int column) { return Marked(row, column); });
    }

    bool HasThreeInARow() const {
        for (int r = 0; r < n_; ++r) {
            for (int c = 0; c < n_; ++c) {
                if (Marked(r, c) && CompletesLine(r, c)) return true;
            }
        }
        return false;
    }

    int n() const { return n_; }

  private:
    bool Inside(int r, int c) const { return r >= 0 && c >= 0 && r < n_ && c < n_; }

    int n_;
    std::vector<std::string> tags_;
};

// Checks the rules after every press and returns a description of the first broken one ("" if none).
std::string BrokenRule(const PlayFixture& play) {
    const TagView view(play);
    if (view.HasThreeInARow()) return "three marks in a row";
    int playable = 0;
    for (int r = 0; r < view.n(); ++r) {
        for (int c = 0; c < view.n(); ++c) {
            playable += view.Playable(r, c);
            const bool shouldBlock = view.At(r, c) != "Selected" && view.CompletesLine(r, c);
            if (shouldBlock != (view.At(r, c) == "Blocked")) {
                return "cell " + std::to_string(r) + "," + std::to_string(c) + " is " + view.At(r, c);
            }
        }
    }
    if (playable != play.logic().TotalAvailableCell)
        return "count " + std::to_string(play.logic().TotalAvailableCell);
    return "";
}

class RandomGames : public ::testing::TestWithParam<int> {};

// Seeded random two-user games: after every press no line of three exists, every free cell that
// would complete one is blocked (and no other cell is), and the count matches the board.
TEST_P(RandomGames, KeepTheRulesAfterEveryPress) {
    const int n = GetParam();
    constexpr int kGames = 250;
    PlayFixture play;
    play.OpenAndStart(TwoUsers(n));
    std::mt19937 pick(static_cast<unsigned>(n) * 7919u);
    for (int game = 0; game < kGames; ++game) {
        int presses = 0;
        while (play.logic().TotalAvailableCell > 0) {
            const TagView view(play);
            std::vector<int> free;
            for (int i = 0; i < n * n; ++i) {
                if (view.Playable(i / n, i % n)) free.push_back(i);
            }
            ASSERT_FALSE(free.empty());
            const int cell = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(pick)];
            play.Press(cell / n, cell % n);
            ++presses;
            const std::string broken = BrokenRule(play);
            ASSERT_EQ(broken, "") << "game " << game << ", press " << presses;
            ASSERT_EQ(play.Board().child(static_cast<std::size_t>(cell))->tag, "Selected");
        }
        play.clock.Step();
        ASSERT_TRUE(play.logic().GameOver) << "game " << game;
        play.logic().Reset();
        play.clock.Step();
        play.clock.Seconds(0.4);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySize, RandomGames, ::testing::Range(3, 11), [](const auto& info) {
    return std::to_string(info.param) + "x" + std::to_string(info.param);
});

}  // namespace
