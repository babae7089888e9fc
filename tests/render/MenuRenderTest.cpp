#include <gtest/gtest.h>

#include "layout/Scenes.h"
#include "platform/Engine.h"
#include "render/GoldenPicture.h"
#include "render/OffscreenRenderer.h"
#include "support/FakePlatform.h"
#include "support/FrameClock.h"

namespace {

// The menu's main panel as it opens, drawn offscreen at the reference size.
TEST(MenuRender, MainPanelMatchesTheGoldenPicture) {
    FakePlatform platform;
    Engine engine{platform, 11, ResetProcessValues};
    FrameClock clock{engine};
    RegisterScenes(engine);
    ASSERT_TRUE(engine.OpenFirstScene("StartScene"));
    clock.Step();
    OffscreenRenderer out{540, 960};
    ASSERT_TRUE(out.Render(engine));
    ExpectMatchesGolden(out, "StartScene");
}

}  // namespace
