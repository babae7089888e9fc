#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "backends/sdl/Renderer.h"
#include "backends/sdl/SdlApp.h"
#include "backends/sdl/SdlPlatform.h"
#include "platform/Engine.h"
#include "platform/SoundSource.h"
#include "render/PngReader.h"

TEST(SdlPlatform, CapturesTheDrawnFrameIntoTheDataFolder) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "notakto-capture-test";
    std::filesystem::remove_all(folder);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 54, 96, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(target, nullptr);
    {
        SdlPlatform platform(folder.string(), nullptr);
        platform.SetRenderer(target);
        EXPECT_EQ(platform.ScreenWidth(), 54);
        EXPECT_EQ(platform.ScreenHeight(), 96);
        Engine engine(platform, 1);
        engine.RegisterScene("S", [](Engine&, Scene& scene) {
            auto& source = scene.root().AddChild("TapAud").AddComponent<SoundSource>();
            source.clip = "no such clip";
        });
        ASSERT_TRUE(engine.OpenFirstScene("S"));
        engine.activeScene()->Find("TapAud")->GetComponent<SoundSource>()->Play();  // silent: no mixer
        Renderer drawer(target);
        platform.CaptureScreen("captured.png");
        platform.CaptureScreen("");
        drawer.Draw(engine);
        platform.WriteCaptures();
        platform.OpenLink("");
    }  // the writer thread finishes its file before the platform is gone
    PngImage image;
    ASSERT_TRUE(PngImage::Load((folder / "captured.png").string(), image));
    EXPECT_EQ(image.width, 54);
    EXPECT_EQ(image.height, 96);
    EXPECT_EQ(image.At(27, 48), 0x1b1f3bffu);
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(folder);
}

TEST(SdlAppDeathTest, WithoutADisplayItSaysSoInOneLineAndFails) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            WindowOptions options;
            options.setUp = [](Engine&) { return true; };
            std::exit(RunWindowed(options));
        },
        ::testing::ExitedWithCode(3),
        "^notakto: no display found; run `notakto --headless` for the script driver\n$");
}
