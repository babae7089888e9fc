#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "ads/GoogleAdvertise.h"
#include "app/AppOptions.h"
#include "app/SceneSetUp.h"
#include "backends/sdl/AudioOutput.h"
#include "backends/sdl/GameWindow.h"
#include "backends/sdl/Mixer.h"
#include "backends/sdl/SdlLog.h"
#include "backends/sdl/SdlPlatform.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/SceneQuery.h"
#include "render/Letterbox.h"
#include "render/Renderer.h"
#include "sharing/UploadScreenShot.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"

namespace {

// The windowed app in this process, turned a turn at a time as the browser host turns it, with the sound
// device's thread mixing, the capture writer writing and the advert loader loading: everything that runs
// on more than one thread at once. Clicks go through SDL's event queue, as the desktop's would.
class WindowedGame {
  public:
    explicit WindowedGame(const std::string& dataDir)
        : audio_(mixer_), platform_(dataDir, audio_.ok() ? &mixer_ : nullptr, 0) {}

    bool Open(const AppOptions& options) {
        if (!window_.Open()) return false;
        platform_.SetRenderer(window_.renderer());
        drawer_ = std::make_unique<Renderer>(window_.renderer());
        engine_ = std::make_unique<Engine>(platform_, 7, ResetProcessValues);
        if (!SetUpScenes(*engine_, options)) return false;
        window_.Start(*engine_, platform_, *drawer_);
        return true;
    }

    // Turns until done() holds; false when it does not within a while.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            window_.Turn(*engine_, platform_, *drawer_, 5);
        }
        return true;
    }

    // Turns for a while of the wall clock: the board takes presses 0.4 s after the game screen starts.
    bool Pause(std::chrono::milliseconds wait) {
        const auto until = std::chrono::steady_clock::now() + wait;
        return RunUntil([until] { return std::chrono::steady_clock::now() >= until; });
    }

    // A left click in the middle of the element, through the letterbox and the window's scale.
    void Click(const Element& element) {
        float x = element.rect.x + element.rect.w / 2, y = element.rect.y + element.rect.h / 2;
        for (const Element* up = element.parent(); up; up = up->parent()) x += up->rect.x, y += up->rect.y;
        int outputW = 0, outputH = 0, windowW = 0, windowH = 0;
        SDL_GetRendererOutputSize(window_.renderer(), &outputW, &outputH);
        SDL_GetWindowSize(window_.window(), &windowW, &windowH);
        const Letterbox box(outputW, outputH);
        SDL_Event event{};
        event.button.windowID = SDL_GetWindowID(window_.window());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(box.ToOutputX(x) * windowW / outputW);
        event.button.y = static_cast<int>(box.ToOutputY(y) * windowH / outputH);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            event.type = type;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&event);
            window_.Turn(*engine_, platform_, *drawer_, 0);
        }
    }

    Engine& engine() { return *engine_; }
    SdlPlatform& platform() { return platform_; }
    bool sound() const { return audio_.ok(); }
    Element* Named(const std::string& name) { return SceneQuery(*engine_).FindElement(name); }
    bool Shows(const std::string& name) {
        const Element* element = Named(name);
        return element && element->ActiveInHierarchy();
    }

  private:
    GameWindow window_;
    Mixer mixer_{AudioOutput::kSampleRate};
    AudioOutput audio_;
    SdlPlatform platform_;
    std::unique_ptr<Renderer> drawer_;
    std::unique_ptr<Engine> engine_;
};

// Two two-user Notakto games played to their ends with clicks: each game over's capture is written on the
// writer's thread while the card shows its thumbnail, the sounds play on the sound device's thread and the
// advert loads on the loader's; then the loaded advert is shown over the game. Needs a display (the thread
// sanitizer build runs it under Xvfb) and asks for it with NOTAKTO_WINDOW_TESTS=1.
TEST(WindowSmoke, TwoGamesWithSoundCapturesAndAnAdvert) {
    const char* wanted = std::getenv("NOTAKTO_WINDOW_TESTS");
    if (!wanted || std::string(wanted) != "1" || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "set NOTAKTO_WINDOW_TESTS=1 and DISPLAY to play the window";
    SdlLog::UsePlainLines();
    // SDL's own software renderer onto the window's own framebuffer, the same on every machine: a GL
    // driver's threads are none of ours (and Mesa's software one is not built for the thread sanitizer,
    // whose reports about it would only be noise).
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const TempFolder data;
    {
        WindowedGame game(data.path().string());
        AppOptions options;
        options.quickStart = QuickStart{"NoTak", 3, false, "First"};
        ASSERT_TRUE(game.Open(options));
        EXPECT_TRUE(game.sound());
        for (int round = 0; round < 2; ++round) {
            game.Pause(std::chrono::milliseconds(600));
            Element* board = SceneQuery(game.engine()).VisibleBoard();
            ASSERT_NE(board, nullptr);
            for (auto [row, column] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}})
                game.Click(*SceneQuery::Cell(*board, row, column));
            ASSERT_TRUE(game.RunUntil([&] {
                const Element* shot = game.Named("screenShot");
                return shot && shot->picture == UploadScreenShot::kPictureName;
            })) << "round "
                << round;
            const Catalogue::StoredBitmap* thumbnail =
                game.engine().catalogue().BitmapNamed(UploadScreenShot::kPictureName);
            ASSERT_NE(thumbnail, nullptr);
            EXPECT_EQ(thumbnail->bitmap.width, game.platform().ScreenWidth());
            ASSERT_TRUE(game.Shows("GameOverReplay"));
            game.Click(*game.Named("GameOverReplay"));
        }
        auto* advert = game.engine().activeScene()->FindComponent<GoogleAdvertise>();
        ASSERT_NE(advert, nullptr);
        ASSERT_TRUE(game.RunUntil([&] { return advert->interstitial && advert->interstitial->IsLoaded(); }));
        advert->ShowAdd();
        EXPECT_TRUE(game.platform().Adverts().overlay().showing());
        ASSERT_TRUE(game.RunUntil([&] { return game.platform().Adverts().overlay().SecondsLeft() < 3; }));
    }  // the writer finishes its files, the sound device and the loader stop
    PngImage captured;
    EXPECT_TRUE(PngImage::Load(data / "captured.png", captured));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
