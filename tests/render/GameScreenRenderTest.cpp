#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "layout/Scenes.h"
#include "platform/Engine.h"
#include "render/GoldenPicture.h"
#include "render/OffscreenRenderer.h"
#include "support/FakePlatform.h"
#include "support/FrameClock.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"

namespace {

int Distance(std::uint32_t pixel, Color color) {
    const int r = int(pixel >> 24), g = int(pixel >> 16 & 0xff), b = int(pixel >> 8 & 0xff);
    return std::abs(r - int(color.r * 255)) + std::abs(g - int(color.g * 255)) +
           std::abs(b - int(color.b * 255));
}

// The game screen from a quick start, drawn offscreen at the reference size.
class GameScreenRenderTest : public ::testing::Test {
  protected:
    void Open(int size) {
        RegisterScenes(engine);
        ApplyQuickStart({"NoTak", size, false, "First"});
        ASSERT_TRUE(engine.OpenFirstScene("GamePlay"));
        clock.Seconds(0.5);  // past the start sequence
        board = Board(engine.activeScene()->root(), size);
        ASSERT_NE(board, nullptr);
    }
    static Element* Board(Element& element, int size) {
        if (element.gridColumns == size && element.ActiveInHierarchy()) return &element;
        for (const auto& child : element.children()) {
            if (Element* found = Board(*child, size)) return found;
        }
        return nullptr;
    }
    void Press(std::size_t cell) {
        engine.QueuePress(*board->child(cell));
        clock.Step();
    }
    std::pair<int, int> Centre(std::size_t cell) const {
        const Rect world = board->child(cell)->WorldRect();
        return {int(world.x + world.w / 2), int(world.y + world.h / 2)};
    }
    const PictureStyle& Style(const char* picture) const { return *engine.catalogue().Picture(picture); }

    FakePlatform platform;
    Engine engine{platform, 11, ResetProcessValues};
    FrameClock clock{engine};
    Element* board = nullptr;
    OffscreenRenderer out{540, 960};
};

}  // namespace

TEST_F(GameScreenRenderTest, ShowsTheBoardWithItsMarksAndBlocks) {
    Open(5);
    Press(0);
    Press(1);  // two marks in a row: cell 2 is blocked
    clock.Seconds(1.5);
    ASSERT_TRUE(out.Render(engine));
    const TempFolder folder;
    const std::string path = folder / "gameplay-5x5.png";
    ASSERT_TRUE(out.WritePng(path));
    PngImage written;
    ASSERT_TRUE(PngImage::Load(path, written));

    const Color free = Style("unSelectedSprite").fill, cross = Style("UserSprite").stroke;
    for (std::size_t cell : {6u, 12u, 24u}) {
        auto [x, y] = Centre(cell);
        EXPECT_LT(Distance(written.At(x, y), free), 60) << "free cell " << cell;
    }
    for (std::size_t cell : {0u, 1u}) {
        auto [x, y] = Centre(cell);
        EXPECT_LT(Distance(written.At(x, y), cross), 90) << "marked cell " << cell;
    }
    auto [bx, by] = Centre(2);
    EXPECT_GT(Distance(written.At(bx, by), free), 150) << "blocked cell";
    // Between two neighbouring cells lies the board's ground, not a tile.
    const Rect left = board->child(12)->WorldRect(), right = board->child(13)->WorldRect();
    const int gapX = int((left.x + left.w + right.x) / 2), gapY = int(left.y + left.h / 2);
    ASSERT_LT(left.x + left.w, right.x);
    EXPECT_GT(Distance(written.At(gapX, gapY), free), 250);
}

// The finished look of a fixed position, compared with the golden picture in tests/golden/.
TEST_F(GameScreenRenderTest, BoardMatchesTheGoldenPicture) {
    Open(5);
    for (std::size_t cell : {0u, 1u, 5u, 6u}) Press(cell);
    clock.Seconds(1.2);  // these blocks have settled
    for (std::size_t cell : {14u, 19u}) Press(cell);
    clock.Seconds(0.3);  // the blinks of the last two blocks are still fading
    ASSERT_TRUE(out.Render(engine));
    ExpectMatchesGolden(out, "GamePlay5x5");
}

// The focus ring: not drawn until a key uses the focus, then a bright band in the gap around the focused
// cell, following it over the board; a screenshot leaves it out.
TEST_F(GameScreenRenderTest, DrawsTheFocusRingAroundTheFocusedCellOnceAKeyIsUsed) {
    Open(5);
    auto beside = [this](std::size_t cell) {
        const Rect world = board->child(cell)->WorldRect();
        return std::pair<int, int>{int(world.x - 5), int(world.y + world.h / 2)};
    };
    const Color ring{1, 0.85f, 0.2f, 1};
    auto ringAt = [&](std::size_t cell) {
        auto [x, y] = beside(cell);
        return Distance(out.Pixel(x, y), ring) < 60;
    };
    ASSERT_TRUE(out.Render(engine));
    EXPECT_FALSE(ringAt(12));

    engine.QueueKey(Key::Tab);
    clock.Step();
    ASSERT_TRUE(out.Render(engine));
    EXPECT_TRUE(ringAt(12)) << "around the centre cell";
    engine.QueueKey(Key::Right);
    clock.Step();
    ASSERT_TRUE(out.Render(engine));
    EXPECT_TRUE(ringAt(13));
    EXPECT_FALSE(ringAt(12));
    ASSERT_TRUE(out.Render(engine, FocusRing::LeftOut));
    EXPECT_FALSE(ringAt(13));
}
