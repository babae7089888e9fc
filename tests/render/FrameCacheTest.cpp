#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "render/FrameCache.h"

namespace {

// A cached value that counts how many of its kind are alive, so that a test sees evictions free them.
struct Counted {
    explicit Counted(std::shared_ptr<int> alive) : alive(std::move(alive)) { ++*this->alive; }
    Counted(Counted&& other) noexcept = default;
    ~Counted() {
        if (alive) --*alive;
    }
    std::shared_ptr<int> alive;
};

class FrameCacheTest : public ::testing::Test {
  protected:
    // Looks key up, making a value of the given size when missing; true when it had to be made.
    bool Use(FrameCache<std::string, Counted>& cache, const std::string& key, std::size_t bytes = 1) {
        bool made = false;
        cache.Get(key, [&] {
            made = true;
            return std::make_pair(Counted(alive), bytes);
        });
        return made;
    }

    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace

TEST_F(FrameCacheTest, KeepsValuesAcrossFramesWithinItsBounds) {
    FrameCache<std::string, Counted> cache({3, 100});
    EXPECT_TRUE(Use(cache, "a"));
    EXPECT_FALSE(Use(cache, "a"));  // the same frame
    cache.EndFrame();
    EXPECT_FALSE(Use(cache, "a"));  // a later frame
    EXPECT_TRUE(Use(cache, "b"));
    EXPECT_TRUE(Use(cache, "c"));
    for (int i = 0; i < 5; ++i) cache.EndFrame();
    EXPECT_EQ(cache.size(), 3u);  // unused, but within the bounds: nothing goes
    EXPECT_EQ(*alive, 3);
    EXPECT_EQ(cache.bytes(), 3u);
}

TEST_F(FrameCacheTest, PastItsBoundsDropsWhatWasUsedLongestAgo) {
    FrameCache<std::string, Counted> cache({3, 100});
    for (const char* key : {"old", "older", "recent"}) {
        Use(cache, key);
        cache.EndFrame();
    }
    Use(cache, "older");  // now the most recently used of the three
    cache.EndFrame();
    Use(cache, "new");
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(*alive, 3);  // the dropped value is freed
    EXPECT_TRUE(Use(cache, "old"));
    cache.EndFrame();
    EXPECT_FALSE(Use(cache, "new"));
    EXPECT_TRUE(Use(cache, "recent"));  // dropped to make room for "old"
}

TEST_F(FrameCacheTest, BytesBoundTheCacheTooButAFrameKeepsEverythingItUses) {
    FrameCache<std::string, Counted> cache({100, 10});
    Use(cache, "small", 2);
    cache.EndFrame();
    Use(cache, "large", 9);
    cache.EndFrame();
    EXPECT_EQ(cache.bytes(), 9u);  // "small" went to bring the bytes within the bound
    EXPECT_TRUE(Use(cache, "small", 2));
    cache.EndFrame();
    EXPECT_EQ(cache.bytes(), 2u);  // and "large" for it

    // One frame that shows more than the bounds allow keeps all of it until a later frame does not.
    for (int i = 0; i < 5; ++i) Use(cache, "frame" + std::to_string(i), 5);
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 5u);
    EXPECT_EQ(cache.bytes(), 25u);
    Use(cache, "frame0", 5);
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_FALSE(Use(cache, "frame0"));
    EXPECT_EQ(*alive, 2);
}
