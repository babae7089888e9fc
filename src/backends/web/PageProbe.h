#pragma once
#include <SDL.h>

class Engine;

// What the browser tests may ask the running game, called from the page as Module._notakto_*: the active
// scene, where an element, a control or a board cell is on the canvas (in CSS pixels, so that a test can
// touch it there), a label's text, a field, the board. It only reads; presses come as real touches.
class PageProbe {
  public:
    // The game the questions are about, drawn through renderer into window; null detaches.
    static void Attach(Engine* engine, SDL_Window* window, SDL_Renderer* renderer);
};
