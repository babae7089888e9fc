#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "backends/sdl/AudioOutput.h"
#include "backends/sdl/Mixer.h"
#include "backends/sdl/SdlApp.h"
#include "backends/sdl/SdlLog.h"
#include "backends/sdl/SdlPlatform.h"
#include "platform/Engine.h"
#include "platform/SoundSource.h"
#include "render/Renderer.h"
#include "support/FileContents.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"

TEST(SdlPlatform, CapturesTheDrawnFrameIntoTheDataFolder) {
    const TempFolder temp;
    const std::filesystem::path folder = temp.path() / "data";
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
}

TEST(SdlPlatform, HandsLinksToTheDesktopOpenerAsOneArgumentWithoutAShell) {
    const TempFolder temp;
    const std::filesystem::path& folder = temp.path();
    const std::filesystem::path opener = folder / "xdg-open", received = folder / "received";
    {
        std::ofstream script(opener);
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " << (folder / "partial").string() << " && mv "
               << (folder / "partial").string() << ' ' << received.string() << '\n';
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (folder.string() + ":" + path).c_str(), 1);

    const std::string url = "https://www.facebook.com/sharer/sharer.php?u=a&quote=I%20Won;$(touch pwned)'\"";
    {
        SdlPlatform platform("", nullptr);
        platform.OpenLink(url);
        // The opener runs on its own; wait for its answer, but not for ever.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(received) && std::chrono::steady_clock::now() < deadline) {
            platform.AfterFrame();
            SDL_Delay(5);
        }
    }
    setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(std::filesystem::exists(received)) << "the opener did not answer within 20 s";
    EXPECT_EQ(FileContents(received), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(SdlAppDeathTest, WithoutADisplayItSaysSoInOneLineAndFails) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            LaunchOptions options;
            options.setUp = [](Engine&) { return true; };
            std::exit(RunWindowed(options));
        },
        ::testing::ExitedWithCode(3),
        "^notakto: no display found; run `notakto --headless` for the script driver\n$");
}

// The game's diagnostic lines go to standard error as plain lines; nothing goes to standard output.
TEST(SdlPlatform, LogsPlainLinesOnStandardError) {
    SdlLog::UsePlainLines();
    SdlPlatform platform("", nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    platform.Log("Yess it is");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Yess it is\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Without a sound device the game says so in one line and plays silently.
TEST(SdlPlatform, NoSoundDeviceIsOneLine) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string kept = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlLog::UsePlainLines();
    Mixer mixer(AudioOutput::kSampleRate);
    testing::internal::CaptureStderr();
    {
        AudioOutput audio(mixer);
        EXPECT_FALSE(audio.ok());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    if (before) {
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.rfind("No sound device", 0), 0u) << said;
}
