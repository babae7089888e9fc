#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/headless/ScriptDriver.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"

namespace {

// A capture is drawn when the frame that asked for it ends (a request between frames belongs to the
// next one): a PNG of the whole screen as it then stands, written into the data folder, made if missing.
TEST(HeadlessCapture, WritesThePictureOfTheFrameThatAskedForIt) {
    const TempFolder temp;
    const std::filesystem::path folder = temp.path() / "new";
    std::ostringstream out;
    HeadlessPlatform platform(out, folder.string());
    Engine engine(platform, 3, ResetProcessValues);
    RegisterScenes(engine);
    ApplyQuickStart(QuickStart{"NoTak", 5, false, "First"});
    ASSERT_TRUE(engine.OpenFirstScene("GamePlay"));
    ScriptDriver driver(engine, platform);
    driver.Execute("wait 0.5");
    driver.Execute("cell 0 0");
    platform.CaptureScreen("shot.png");
    driver.Execute("cell 4 4");
    ASSERT_FALSE(driver.failed()) << out.str();
    EXPECT_NE(out.str().find("capture: " + (folder / "shot.png").string() + "\n"), std::string::npos);

    PngImage image;
    ASSERT_TRUE(PngImage::Load((folder / "shot.png").string(), image));
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
    auto centre = [&](const char* name) {
        const Rect rect = engine.activeScene()->Find("Board5")->Find(name)->WorldRect();
        return image.At(static_cast<int>(rect.x + rect.w / 2), static_cast<int>(rect.y + rect.h / 2));
    };
    // Both marks are drawn: the second was made in the frame the capture waited for.
    EXPECT_EQ(centre("Cell0"), centre("Cell24"));
    EXPECT_NE(centre("Cell0"), centre("Cell12"));
}

// The screenshot is of the game, not of the player's keyboard: the focus ring is left out.
TEST(HeadlessCapture, LeavesTheFocusRingOut) {
    const TempFolder temp;
    std::ostringstream out;
    HeadlessPlatform platform(out, temp.path().string());
    Engine engine(platform, 3, ResetProcessValues);
    RegisterScenes(engine);
    ApplyQuickStart(QuickStart{"NoTak", 3, false, "First"});
    ASSERT_TRUE(engine.OpenFirstScene("GamePlay"));
    ScriptDriver driver(engine, platform);
    driver.Execute("wait 0.5");
    platform.CaptureScreen("before.png");
    driver.Execute("frame");
    driver.Execute("key tab");
    platform.CaptureScreen("after.png");
    driver.Execute("frame");
    ASSERT_EQ(driver.failed(), false) << out.str();
    ASSERT_NE(engine.FocusRingElement(), nullptr);

    PngImage before, after;
    ASSERT_TRUE(PngImage::Load((temp.path() / "before.png").string(), before));
    ASSERT_TRUE(PngImage::Load((temp.path() / "after.png").string(), after));
    EXPECT_EQ(before.pixels, after.pixels);
}

}  // namespace
