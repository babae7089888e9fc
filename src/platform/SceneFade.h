#pragma once
#include <optional>
#include <string>

#include "platform/Color.h"
#include "platform/Time.h"

// The scene-fade transition: a cover of one colour over the whole screen whose opacity rises by the
// speed factor per second, loads the named scene when opaque, then falls at the same rate until removed.
// One runs at a time; a request made while one runs is ignored.
class SceneFade {
  public:
    // Returns false (and changes nothing) when a transition is already running or the speed is not positive.
    bool Request(const std::string& scene, Color color, float speed, Micros now);
    // Step 5 of a frame. Returns the scene to load when the cover has just become opaque.
    std::optional<std::string> Advance(Micros now);
    // The requested scene has been loaded: the cover starts to fall.
    void SceneLoaded(Micros now);

    bool running() const { return phase_ != Phase::Idle; }
    float opacity() const { return opacity_; }
    Color color() const { return color_; }
    const std::string& scene() const { return scene_; }

  private:
    enum class Phase { Idle, Covering, Opaque, Uncovering };
    float Elapsed(Micros now) const;

    Phase phase_ = Phase::Idle;
    std::string scene_;
    Color color_;
    float speed_ = 1;
    float opacity_ = 0;
    Micros phaseStart_ = 0;
};
