#pragma once
#include <SDL.h>

#include <optional>
#include <string>

#include "platform/Rect.h"

class Element;
class Engine;
class SdlPlatform;

// The game's side of the page's screen-reader layer (web/screen-reader.js). After every turn it hands the
// page the screen as a screen reader reads it (AccessibleScreen: texts, headings, buttons and boards in
// reading order, with their words, their places in CSS pixels and the focused one), when that changed;
// while an advert shows, the advert and its close button instead. A control or cell the page's user
// focuses takes the game's focus, with its ring; one activated there is tapped in its middle, as a finger
// would tap it, so that the game's own press runs with its sound, link and release rule. The game's lines
// for the screen reader go to the page's polite live region.
class PageAccess {
  public:
    PageAccess(Engine& engine, SdlPlatform& platform, SDL_Window* window, SDL_Renderer* renderer);

    // After a turn: tells the page the screen when it changed since it was last told.
    void Follow();
    // The page's user focused the control or cell known by key; false when the screen has no such one.
    bool Focus(const std::string& key);
    // The page's user activated it: a tap in its middle is queued for the next turn.
    bool Tap(const std::string& key);
    static void Say(const std::string& line);

  private:
    struct Target {
        Element* element;  // null for the advert's close button
        Rect world;
    };

    std::string Describe() const;
    std::string DescribeAdvert() const;
    std::optional<Target> Find(const std::string& key) const;

    Engine& engine_;
    SdlPlatform& platform_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::string told_;  // the description the page has
};
