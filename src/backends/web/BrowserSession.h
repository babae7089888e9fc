#pragma once
#include <cstdint>
#include <memory>

#include "backends/sdl/GameWindow.h"
#include "platform/LaunchOptions.h"

class AudioOutput;
class Engine;
class Mixer;
class Renderer;
class SdlPlatform;

// One run of the game in the page: the window on the page's canvas, its sound, platform and engine, and the
// turn of the window loop that the browser calls once a display frame. The browser's back gesture comes
// in as the back key; the page is told whether it changed the screen.
class BrowserSession {
  public:
    explicit BrowserSession(const LaunchOptions& options);
    ~BrowserSession();
    BrowserSession(const BrowserSession&) = delete;
    BrowserSession& operator=(const BrowserSession&) = delete;

    // Did the window open and the first scene set up?
    bool ok() const { return engine_ != nullptr; }
    // Draws the first frame and hands the loop to the browser.
    void Start();

  private:
    static void Tick(void* session);
    void Turn();

    GameWindow window_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Renderer> drawer_;
    std::unique_ptr<Engine> engine_;
    std::uint64_t beforeBack_ = 0;  // the screen's signature when the back gesture came
    int backTurns_ = 0;             // turns left until the back gesture's effect is judged
};
