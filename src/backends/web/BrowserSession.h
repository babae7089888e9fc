#pragma once
#include <SDL.h>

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
// turn of the window loop that the browser calls once a display frame. While nothing moves the loop is
// paused, as the desktop loop sleeps, until input or the engine's next due time. The browser's back
// gesture comes in as the back key; the page is told whether it changed the screen.
class BrowserSession {
  public:
    explicit BrowserSession(const LaunchOptions& options);
    ~BrowserSession();
    BrowserSession(const BrowserSession&) = delete;
    BrowserSession& operator=(const BrowserSession&) = delete;

    // Did the window open and the first scene set up?
    bool ok() const { return engine_ != nullptr; }
    // Draws the first frame and hands the loop to the browser. When the game quits, the session deletes
    // itself.
    void Start();

  private:
    static void Tick(void* session);
    static void WakeUp(void* session);
    static int Watch(void* session, SDL_Event* event);
    void Turn();
    // Pauses the loop when nothing will move for a while; a timer wakes it for the next due routine.
    void SleepWhenStill();
    void Wake();

    GameWindow window_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Renderer> drawer_;
    std::unique_ptr<Engine> engine_;
    std::uint64_t beforeBack_ = 0;  // the screen's signature when the back gesture came
    int backTurns_ = 0;             // turns left until the back gesture's effect is judged
    bool sleeping_ = false;
    long wakeTimer_ = 0;  // 0: none
};
