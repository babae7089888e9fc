/*
 * Draws a small scene into memory and checks single pixels of the result, packed as 32-bit values
 * with red in the top byte and alpha in the lowest. The fixture opens the scene; the tests change
 * its elements or move the clock, then call Render again, since Pixel reads the picture drawn
 * last. Other tests compare that picture with one drawn by Renderer on a software target and with
 * a PNG file, or try sizes and elements that cannot be drawn.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "render/OffscreenRenderer.h"
#include "render/Renderer.h"
#include "support/FakePlatform.h"
#include "support/FrameClock.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"

namespace {

// Opaque; its red byte 0x1b is 27, the level the fade and blink tests measure against.
constexpr std::uint32_t kBackdrop = 0x1b1f3bff;

// A small scene of its own: a white panel (tinted by the element's colour), a label and a blink.
class OffscreenRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.catalogue().AddPicture("white",
                                      PictureStyle{PictureShape::Panel, Color::White(), {0, 0, 0, 0}, 0, 0});
        engine.catalogue().AddPicture("flash",
                                      PictureStyle{PictureShape::Blink, Color::White(), {0, 0, 0, 0}, 0, 0});
        engine.RegisterScene("S", [](Engine&, Scene& scene) {
            Element& root = scene.root();
            // The same size as the usual 540 x 960 output, so scene units and pixels agree there.
            root.rect = {0, 0, 540, 960};
            Element& panel = root.AddChild("Panel");
            panel.rect = {100, 100, 200, 100};
            panel.picture = "white";
            panel.color = {1, 0, 0, 1};
            Element& label = root.AddChild("Label");
            label.rect = {0, 400, 540, 100};
            label.text = "Available Cell: 25";
            label.textSize = 40;
            // Each text has a pure colour of its own, so its glyphs can be found by exact pixel
            // value.
            label.textColor = {0, 1, 0, 1};
            Element& wide = root.AddChild("Wide");  // too wide for its one-line box
            wide.rect = {20, 700, 100, 40};
            wide.text = "Available Cell: 25";
            wide.textSize = 40;
            wide.textColor = {0, 0, 1, 1};
            Element& rules = root.AddChild("Rules");  // a sentence for a tall, narrow box
            rules.rect = {300, 700, 200, 240};
            rules.text = "Mark cells in turn; whoever completes three in a row loses the game.";
            rules.textSize = 24;
            rules.textColor = {1, 1, 0, 1};
            // No picture is stored under this name, so the fixture's renders also pass an element
            // whose picture cannot be found.
            root.AddChild("Unknown").picture = "no such picture";
            root.AddChild("Empty").text = "";
        });
        ASSERT_TRUE(engine.OpenFirstScene("S"));
        clock.Step();
    }
    Element& Find(const std::string& name) { return *engine.activeScene()->Find(name); }
    // The white panel tinted red: red only, shaded a little from top to bottom.
    static bool Red(std::uint32_t pixel) { return pixel >> 24 >= 0xd0 && (pixel & 0x00ffff00u) == 0; }
    // Looks through a half-open box for an exact match; glyph edges blended with the backdrop do
    // not count.
    static bool Has(const OffscreenRenderer& out, int x0, int y0, int x1, int y1, std::uint32_t pixel) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (out.Pixel(x, y) == pixel) return true;
            }
        }
        return false;
    }

    // Members are built in this order and destroyed in reverse: the engine is given the platform,
    // and the clock the engine.
    FakePlatform platform;
    Engine engine{platform, 1};
    FrameClock clock{engine};
};

}  // namespace

TEST_F(OffscreenRendererTest, DrawsTintedPicturesAndLabelsOnTheBackdrop) {
    OffscreenRenderer out(540, 960);
    ASSERT_TRUE(out.ok());
    ASSERT_TRUE(out.Render(engine));
    EXPECT_TRUE(Red(out.Pixel(200, 150)));
    EXPECT_EQ(out.Pixel(50, 50), kBackdrop);
    EXPECT_TRUE(Has(out, 0, 400, 540, 500, 0x00ff00ffu));  // the label's glyphs
    EXPECT_FALSE(Has(out, 0, 300, 540, 400, 0x00ff00ffu));

    // Two ways to hide an element: a fully transparent tint and the active flag. Both must let the
    // backdrop show again in the next picture.
    Find("Panel").color.a = 0;
    Find("Label").active = false;
    out.Render(engine);
    EXPECT_EQ(out.Pixel(200, 150), kBackdrop);
    EXPECT_FALSE(Has(out, 0, 400, 540, 500, 0x00ff00ffu));
}

TEST_F(OffscreenRendererTest, LabelsShrinkIntoOneLineBoxesAndWrapInTallOnes) {
    OffscreenRenderer out(540, 960);
    ASSERT_TRUE(out.Render(engine));
    struct Ink {
        // The sides start inverted, so the first matching pixel sets all four.
        int left = 9999, top = 9999, right = -1, bottom = -1;
    };
    auto inkOf = [&out](std::uint32_t colour) {
        Ink ink;
        // Both boxes begin at row 700; starting at 600 leaves out the panel and the label but
        // still catches text that spills upwards.
        for (int y = 600; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                if (out.Pixel(x, y) != colour) continue;
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y)};
            }
        }
        return ink;
    };
    const Ink wide = inkOf(0x0000ffffu), rules = inkOf(0xffff00ffu);
    EXPECT_GE(wide.left, 20);
    EXPECT_LT(wide.right, 120);
    EXPECT_GE(wide.top, 700);
    EXPECT_LT(wide.bottom, 740);
    EXPECT_GE(rules.left, 300);
    EXPECT_LT(rules.right, 500);
    EXPECT_GT(rules.bottom - rules.top, 3 * 24);  // several lines
    EXPECT_GT(rules.right - rules.left, 150);     // at the size asked for, not shrunk
}

// The canvas takes the output's proportions, so no bars are left: a wider output is a wider canvas at the
// same scale, where a scene without an arrangement of its own keeps its elements where they are.
TEST_F(OffscreenRendererTest, FillsAnyOutputWithItsCanvas) {
    // Same height, twice the width: the scale stays 1, so the panel is still found at its scene
    // coordinates.
    OffscreenRenderer wide(1080, 960);
    ASSERT_TRUE(wide.Render(engine));
    EXPECT_EQ(wide.Pixel(10, 480), kBackdrop);
    EXPECT_EQ(wide.Pixel(1070, 480), kBackdrop);
    EXPECT_TRUE(Red(wide.Pixel(200, 150)));

    OffscreenRenderer large(1080, 1920);  // scale 2: the panel spans 200..600 x 200..400
    ASSERT_TRUE(large.Render(engine));
    // Just inside two opposite corners; the two backdrop checks below lie two pixels outside the
    // left and right edges.
    EXPECT_TRUE(Red(large.Pixel(201, 201)));
    EXPECT_TRUE(Red(large.Pixel(598, 398)));
    EXPECT_EQ(large.Pixel(198, 300), kBackdrop);
    EXPECT_EQ(large.Pixel(602, 300), kBackdrop);
}

TEST_F(OffscreenRendererTest, FadeCoversTheWholeOutput) {
    OffscreenRenderer wide(1080, 960);
    ASSERT_TRUE(wide.Render(engine));
    // The panel is shaded from top to bottom, so its own red before the fade is the reference, not
    // a fixed number.
    const int red = int(wide.Pixel(200, 150) >> 24);
    engine.FadeToScene("S", Color::Black(), 2);
    // A quarter of a second at a rate of 2 gives a cover of 0.5.
    clock.Seconds(0.25);  // half covered
    ASSERT_TRUE(wide.Render(engine));
    const std::uint32_t edge = wide.Pixel(1070, 480), panel = wide.Pixel(200, 150);
    // 27 / 2 gives 13, give or take one for rounding. Column 1070 lies beyond the scene's 540
    // units, so the cover must reach the added canvas too.
    EXPECT_NEAR(int(edge >> 24), 0x1b / 2, 1);
    EXPECT_NEAR(int(panel >> 24), red / 2, 1);
    EXPECT_EQ(panel & 0x00ffff00u, 0u);
}

TEST_F(OffscreenRendererTest, BlinkFadesOutOverItsSecond) {
    Element& blink = engine.activeScene()->root().AddChild("Blink");
    blink.rect = {300, 600, 100, 100};
    blink.picture = "flash";
    OffscreenRenderer out(540, 960);
    out.Render(engine);
    // White lifts the red byte well above the backdrop's 27, so this one channel tells how much of
    // the flash is left.
    const int fresh = int(out.Pixel(302, 650) >> 24);
    clock.Seconds(0.5);
    out.Render(engine);
    const int half = int(out.Pixel(302, 650) >> 24);
    clock.Seconds(0.5);
    out.Render(engine);
    EXPECT_GT(fresh, half + 40);
    EXPECT_GT(half, 0x1b + 40);
    EXPECT_EQ(out.Pixel(302, 650), kBackdrop);
}

TEST_F(OffscreenRendererTest, ParticleBurstSparklesOverItsElementWhileItLasts) {
    Element& sparks = engine.activeScene()->root().AddChild("Sparks");
    sparks.rect = {200, 550, 100, 100};
    ParticleEffect& effect = sparks.AddComponent<ParticleEffect>();
    effect.seconds = 1;
    OffscreenRenderer out(540, 960);
    // Takes in 100 pixels around the element on each side, because sparks may leave its box.
    auto region = [&out] {
        std::vector<std::uint32_t> pixels;
        for (int y = 450; y < 750; ++y) {
            for (int x = 100; x < 400; ++x) pixels.push_back(out.Pixel(x, y));
        }
        return pixels;
    };
    out.Render(engine);
    // Taken before Play, as the picture to which the region must return exactly.
    const std::vector<std::uint32_t> calm = region();
    effect.Play();
    clock.Seconds(0.3);
    out.Render(engine);
    EXPECT_NE(region(), calm);
    // 0.3 + 0.8 is 1.1 seconds, past the effect's one second; a single spark left over would make
    // the regions differ.
    clock.Seconds(0.8);
    out.Render(engine);
    EXPECT_EQ(region(), calm);
}

TEST_F(OffscreenRendererTest, MatchesAWindowDrawnWithTheSoftwareRenderer) {
    // Two thirds of the scene's size, so positions and text are compared at a fractional scale
    // too.
    OffscreenRenderer out(360, 640);
    ASSERT_TRUE(out.Render(engine));
    // A window needs a video driver (the offscreen renderer needs none): the dummy one needs no display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // SDL picks its video driver here, so the hint has to be set before this call.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 360, 640, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* target = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    {
        // The inner block ends the drawer's life before the SDL renderer it draws with is
        // destroyed.
        Renderer drawer(target);
        drawer.Draw(engine);
        std::vector<std::uint32_t> pixels(360 * 640);
        // This format puts red in the top byte, as Pixel does, so the values compare directly. The
        // last argument is the length of a row in bytes: 360 * 4 = 1440.
        ASSERT_EQ(SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), 360 * 4), 0);
        // Differences are counted and checked once, so a mismatch gives one number instead of up
        // to 230400 failures.
        int differing = 0;
        for (int y = 0; y < 640; ++y) {
            for (int x = 0; x < 360; ++x) differing += pixels[y * 360 + x] != out.Pixel(x, y);
        }
        EXPECT_EQ(differing, 0);
    }
    SDL_DestroyRenderer(target);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(OffscreenRendererTest, WritesWhatItDrewAsPng) {
    OffscreenRenderer out(540, 960);
    ASSERT_TRUE(out.Render(engine));
    const TempFolder folder;
    const std::string path = folder / "offscreen.png";
    ASSERT_TRUE(out.WritePng(path));
    PngImage image;
    ASSERT_TRUE(PngImage::Load(path, image));
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    // One point on the panel, one on the backdrop and one inside the label's box.
    for (auto [x, y] : {std::pair{200, 150}, {50, 50}, {270, 450}})
        EXPECT_EQ(image.At(x, y), out.Pixel(x, y));
}

TEST_F(OffscreenRendererTest, OutlandishElementsAreSkippedWithoutHarm) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), huge = 1e30f;
    // Two oversized boxes, a NaN position, a box far off the screen and a negative size. The first
    // would bury the red panel under white if it were painted, which the check at the end would
    // notice.
    const Rect rects[] = {{0, 0, 1e7f, 1e7f},
                          {300, 300, 1e5f, 1e5f},
                          {nan, 0, 10, 10},
                          {-huge, -huge, huge, huge},
                          {10, 10, -50, -50}};
    for (const Rect& rect : rects) {
        Element& odd = engine.activeScene()->root().AddChild("Odd");
        odd.rect = rect;
        odd.picture = "white";
        // The bytes 0xff and 0xfe never occur in UTF-8, and 0xc3 opens a two-byte character that
        // is cut off by the end of the text.
        odd.text = "\xff\xfe not UTF-8 \xc3";
        odd.textSize = 30;
    }
    Element& giant = engine.activeScene()->root().AddChild("Giant");
    // This box lies at the bottom of the screen, away from the pixel checked below.
    giant.rect = {0, 860, 540, 100};
    giant.text = "W";
    giant.textSize = 1e9f;
    OffscreenRenderer out(540, 960);
    ASSERT_TRUE(out.Render(engine));
    EXPECT_TRUE(Red(out.Pixel(200, 150)));  // the rest of the screen is drawn as usual
}

TEST(OffscreenRenderer, UnusableSizesFailQuietly) {
    FakePlatform platform;
    Engine engine(platform, 1);
    const TempFolder folder;
    // A zero and a negative side. The object can still be called after its construction failed:
    // each method reports failure or returns 0.
    for (auto [width, height] : {std::pair{0, 960}, {540, -1}}) {
        OffscreenRenderer out(width, height);
        EXPECT_FALSE(out.ok());
        EXPECT_FALSE(out.Render(engine));
        EXPECT_EQ(out.Pixel(0, 0), 0u);
        EXPECT_FALSE(out.WritePng(folder / "never.png"));
        // A refused write must not leave an empty file behind either.
        EXPECT_FALSE(std::filesystem::exists(folder / "never.png"));
    }
    OffscreenRenderer empty(54, 96);  // an engine without a scene: only the backdrop
    ASSERT_TRUE(empty.Render(engine));
    EXPECT_EQ(empty.Pixel(27, 48), kBackdrop);
    // Valid columns are 0 to 53. One step outside on either side gives 0, which no opaque pixel
    // can equal.
    EXPECT_EQ(empty.Pixel(-1, 0), 0u);
    EXPECT_EQ(empty.Pixel(54, 0), 0u);
}

// A control the player holds down is drawn pressed in: smaller and darker.
TEST_F(OffscreenRendererTest, AHeldControlIsDrawnSmallerAndDarker) {
    // The software renderer draws straight into this surface, so the test reads its pixels from
    // memory.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(target, nullptr);
    // The pitch is in bytes and may include padding, hence the division by 4 to step in 32-bit
    // pixels.
    auto pixel = [surface](int x, int y) {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    };
    {
        Renderer drawer(target);
        drawer.Draw(engine);
        const std::uint32_t centre = pixel(200, 150), edge = pixel(101, 101);
        // The second argument names the held element; the same scene is drawn otherwise.
        drawer.Draw(engine, &Find("Panel"));
        // Red must fall below 85 percent of its former value: from 240, for example, to under 204.
        EXPECT_LT(pixel(200, 150) >> 24, (centre >> 24) * 85 / 100);
        EXPECT_TRUE(Red(centre) && Red(edge));
        EXPECT_FALSE(Red(pixel(101, 101))) << "pressed in from its edge";
        // Drawn without a held element, the panel returns to its exact colour, so the press leaves
        // nothing behind in the drawer.
        drawer.Draw(engine);
        EXPECT_EQ(pixel(200, 150), centre);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}
