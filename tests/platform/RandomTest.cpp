#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/Random.h"

namespace {

// A seed gives the same draws on every machine and with every standard library, and the same as the
// first version of the generator gave: seeded runs are replayed outside the app.
TEST(Random, ASeedGivesTheSameDrawsAsEver) {
    struct Case {
        int min, max;
        std::vector<int> draws;
    };
    const std::vector<Case> cases = {
        {0, 2, {1, 0, 1}},
        {0, 3, {2, 1, 1}},
        {0, 10, {5, 5, 6}},
        {0, 100, {52, 43, 78}},
        {-5, 5, {-4, 3, 1}},
        {0, INT_MAX, {270261798, 2062938942, 309238395}},
        {INT_MIN, INT_MAX, {-634736511, -856463319, 1319199434}},
        {5, 5, {5, 5, 5}},
        {7, 3, {7, 7, 7}},
    };
    Random random(99);
    for (const Case& range : cases) {
        std::vector<int> draws;
        for (std::size_t i = 0; i < range.draws.size(); ++i)
            draws.push_back(random.Range(range.min, range.max));
        EXPECT_EQ(draws, range.draws) << range.min << ".." << range.max;
    }
}

TEST(Random, EverySmallSpanDrawsAsEver) {
    Random random(12345);
    unsigned long long digest = 0;
    for (int i = 0; i < 200000; ++i) {
        const int span = 1 + i % 200;
        digest = digest * 31 + static_cast<unsigned long long>(random.Range(-7, span - 7) + 7);
    }
    EXPECT_EQ(digest, 16055942528653613665ull);
}

}  // namespace
