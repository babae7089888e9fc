#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "backends/sdl/FramePacer.h"
#include "backends/sdl/PressTracker.h"
#include "backends/sdl/SdlApp.h"

class Element;
class Engine;
class InterstitialOverlay;
class InterstitialPainter;
class Renderer;
class SdlPlatform;

// The window the game is played in and its loop: input to presses and keys, frames with measured time,
// drawing and presenting. The loop sleeps until input or the engine's next due time (FramePacer), and
// draws only a frame that looks different from the last one drawn, or when the window needs it. A control
// acts when the press that went down on it is lifted on it (PressTracker). While an advert shows, the game
// stands still under it and every press and key goes to the advert.
class GameWindow {
  public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window and its renderer; false when there is no display to open it on.
    bool Open();
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Runs until the window is closed or the game quits; returns the exit status.
    int Run(Engine& engine, SdlPlatform& platform, Renderer& drawer);

    // The same loop a turn at a time, for a host that calls back once a display frame (the browser).
    // Start draws the first frame. A turn waits up to waitMillis for events (-1: for the first one, 0: takes
    // those already queued), runs a frame when one is due and draws it when it looks different, or plays a
    // turn of the advert that shows; it returns false once the window is closed or the game quits. A host
    // that calls at the display's pace lets a frame come up to early ahead of the frame period, so that the
    // display's jitter skips none.
    void Start(Engine& engine, SdlPlatform& platform, Renderer& drawer);
    bool Turn(Engine& engine, SdlPlatform& platform, Renderer& drawer, int waitMillis, Micros early = 0);
    // How long the next turn may wait for events.
    int WaitMillis(const Engine& engine, SdlPlatform& platform) const;
    // The press under way is called off (the browser took the touch for itself): its lift does nothing.
    void CancelPress();
    // What the frame shows changed outside a frame (the page moved the focus): the next turn draws it.
    void Redraw() { redraw_ = true; }

  private:
    void SetIcon();
    // Does the event put a pointer down, lift it or send a key to the game?
    static bool IsInput(const SDL_Event& event);
    // The finger or mouse of a pointer event; nothing for any other event (and for the mouse presses that
    // touches make as well).
    static std::optional<PressTracker::Pointer> PointerOf(const SDL_Event& event);
    // Pointer movement is delivered only while a press is under way.
    static void FollowPointer(bool following);
    // Does the event change the display the window is on, its mode, or the window's size? The next frame
    // then runs at once, so that the layout takes the new shape before it is drawn.
    static bool ChangesDisplay(const SDL_Event& event);
    void Handle(const SDL_Event& event, Engine& engine);
    // The events that arrive within millis (-1: however long the first one takes, 0: those already here).
    static std::vector<SDL_Event> WaitForEvents(int millis);
    // Draws and shows the frame whose signature is given, with the captures it was asked for.
    void Present(Engine& engine, SdlPlatform& platform, Renderer& drawer, std::uint64_t signature);
    Micros SinceLastFrame(Uint64 now) const;
    // The reference position of a pointer event, through the letterbox of the game's canvas or, onAdvert,
    // of the advert's reference screen; false for any other event.
    bool PressPosition(const SDL_Event& event, float& x, float& y, bool onAdvert = false) const;
    // A turn while the advert shows: presses and keys go to it until the player closes it (or the window);
    // it is drawn only when it looks different, and the loop sleeps between its countdown's seconds.
    void AdvertTurn(InterstitialOverlay& overlay, SdlPlatform& platform, int waitMillis);
    void DrawAdvert(InterstitialOverlay& overlay);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool closed_ = false;
    bool redraw_ = false;      // the window lost its picture or changed its size
    std::uint64_t drawn_ = 0;  // the signature of the frame on screen
    PressTracker press_;
    FramePacer pacer_;
    Uint64 lastFrame_ = 0;
    std::unique_ptr<InterstitialPainter> advertPainter_;
    bool advertRedraw_ = false;      // the advert's picture was lost
    std::uint64_t advertDrawn_ = 0;  // the signature of the advert on screen
};
