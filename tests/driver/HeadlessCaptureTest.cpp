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

// A quick-started Notakto game screen played by the script driver, its captures written into folder.
struct CaptureGame {
    CaptureGame(const std::filesystem::path& dataFolder, int size) : folder(dataFolder) {
        RegisterScenes(engine);
        ApplyQuickStart(QuickStart{"NoTak", size, false, "First"});
        opened = engine.OpenFirstScene("GamePlay");
    }
    PngImage Shot(const std::string& name) const {
        PngImage image;
        EXPECT_TRUE(PngImage::Load((folder / name).string(), image)) << name;
        return image;
    }

    std::filesystem::path folder;
    std::ostringstream out;
    HeadlessPlatform platform{out, folder.string()};
    Engine engine{platform, 3, ResetProcessValues};
    bool opened = false;
    ScriptDriver driver{engine, platform};
};

// A capture is drawn when the frame that asked for it ends (a request between frames belongs to the
// next one): a PNG of the whole screen as it then stands, written into the data folder, made if missing.
TEST(HeadlessCapture, WritesThePictureOfTheFrameThatAskedForIt) {
    const TempFolder temp;
    CaptureGame game(temp.path() / "new", 5);
    ASSERT_TRUE(game.opened);
    game.driver.Execute("wait 0.5");
    game.driver.Execute("cell 0 0");
    game.platform.CaptureScreen("shot.png");
    game.driver.Execute("cell 4 4");
    ASSERT_FALSE(game.driver.failed()) << game.out.str();
    EXPECT_NE(game.out.str().find("capture: " + (game.folder / "shot.png").string() + "\n"),
              std::string::npos);

    const PngImage image = game.Shot("shot.png");
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
    auto centre = [&](const char* name) {
        const Rect rect = game.engine.activeScene()->Find("Board5")->Find(name)->WorldRect();
        return image.At(static_cast<int>(rect.x + rect.w / 2), static_cast<int>(rect.y + rect.h / 2));
    };
    // Both marks are drawn: the second was made in the frame the capture waited for.
    EXPECT_EQ(centre("Cell0"), centre("Cell24"));
    EXPECT_NE(centre("Cell0"), centre("Cell12"));
}

// The screenshot is of the game, not of the player's keyboard: the focus ring is left out.
TEST(HeadlessCapture, LeavesTheFocusRingOut) {
    const TempFolder temp;
    CaptureGame game(temp.path(), 3);
    ASSERT_TRUE(game.opened);
    game.driver.Execute("wait 0.5");
    game.platform.CaptureScreen("before.png");
    game.driver.Execute("frame");
    game.driver.Execute("key tab");
    game.platform.CaptureScreen("after.png");
    game.driver.Execute("frame");
    ASSERT_FALSE(game.driver.failed()) << game.out.str();
    ASSERT_NE(game.engine.FocusRingElement(), nullptr);
    EXPECT_EQ(game.Shot("before.png").pixels, game.Shot("after.png").pixels);
}

}  // namespace
