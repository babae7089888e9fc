#pragma once
#include <SDL.h>

#include "backends/sdl/SdlApp.h"

class Engine;
class Renderer;
class SdlPlatform;

// The window the game is played in and its loop: input to presses and keys, frames with measured time,
// drawing and presenting; it waits for input while nothing moves on screen.
class GameWindow {
  public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window and its renderer; false when there is no display to open it on.
    bool Open();
    SDL_Renderer* renderer() const { return renderer_; }
    // Runs until the window is closed or the game quits; returns the exit status.
    int Run(Engine& engine, SdlPlatform& platform, Renderer& drawer);

  private:
    void SetIcon();
    void Handle(const SDL_Event& event, Engine& engine);
    // A press at an output pixel goes to what the frame shows there, through the letterbox.
    void PressAt(float pixelX, float pixelY, int outputW, int outputH, Engine& engine);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool closed_ = false;
};
