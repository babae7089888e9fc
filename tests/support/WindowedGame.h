#pragma once
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/SceneSetUp.h"
#include "backends/sdl/AudioOutput.h"
#include "backends/sdl/GameWindow.h"
#include "backends/sdl/Mixer.h"
#include "backends/sdl/SdlLog.h"
#include "backends/sdl/SdlPlatform.h"
#include "layout/Scenes.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/SceneQuery.h"
#include "render/Letterbox.h"
#include "render/Renderer.h"

// The windowed app in this process, turned a turn at a time as the browser host turns it, with the sound
// device's thread mixing, the capture writer writing and the advert loader loading: everything that runs
// on more than one thread at once. Clicks go through SDL's event queue, as the desktop's would.
class WindowedGame {
  public:
    // Are the window tests asked for (NOTAKTO_WINDOW_TESTS=1), with a display to play them on?
    static bool Wanted() {
        const char* wanted = std::getenv("NOTAKTO_WINDOW_TESTS");
        return wanted && std::string(wanted) == "1" && std::getenv("DISPLAY");
    }
    // SDL's video, with SDL's own software renderer onto the window's own framebuffer, the same on every
    // machine: a GL driver's threads are none of ours (and Mesa's software one is not built for the thread
    // sanitizer, whose reports about it would only be noise).
    static bool StartVideo() {
        SdlLog::UsePlainLines();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }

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
