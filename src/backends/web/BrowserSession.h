#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "backends/sdl/GameWindow.h"
#include "platform/LaunchOptions.h"

class AudioOutput;
class Engine;
class Mixer;
class PageAccess;
class PageAudio;
class Renderer;
class SdlPlatform;

// One run of the game in the page: the window on the page's canvas, its sound, platform and engine, and the
// turn of the window loop that the browser calls once a display frame. While nothing moves the loop is
// paused, as the desktop loop sleeps, until input or the engine's next due time. The page also runs a turn
// inside the event handler of every lift of a finger or the mouse and every key, so that what the press
// does (opening a link, starting the sound) happens inside the handler, as browsers require. The browser's
// back gesture comes in as the back key; the page is told whether it changed the screen. After every turn the
// page's screen-reader layer is brought up to date (PageAccess).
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
    // The session of the page, if the game runs (for the page script's calls).
    static BrowserSession* Current() { return current_; }
    // A turn now, from a page event's handler (not while a turn runs).
    void TurnNow();
    // The browser took the touch under way for itself: its lift presses nothing.
    void CancelPress() { window_.CancelPress(); }
    // The page's screen-reader layer.
    PageAccess& access() { return *access_; }
    // What the frame shows changed outside a frame (the focus moved): the next turn draws it.
    void Redraw() { window_.Redraw(); }

  private:
    static void Tick(void* session);
    static void WakeUp(void* session);
    static int Watch(void* session, SDL_Event* event);
    void Turn();
    // Pauses the loop when nothing will move for a while; a timer wakes it for the next due routine or when
    // the sound is to be suspended (soundWait milliseconds, -1: never).
    void SleepWhenStill(int soundWait);
    void Wake();

    GameWindow window_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<PageAudio> pageAudio_;
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<Renderer> drawer_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PageAccess> access_;
    std::uint64_t beforeBack_ = 0;  // the screen's signature when the back gesture came
    int backTurns_ = 0;             // turns left until the back gesture's effect is judged
    bool backOverAdvert_ = false;   // the back gesture came while the advert showed
    bool turning_ = false;
    static BrowserSession* current_;
    bool sleeping_ = false;
    long wakeTimer_ = 0;  // 0: none
};
