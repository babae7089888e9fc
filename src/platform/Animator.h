#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Rect.h"

// An animation controller with named boolean parameters and a playback speed. Each track slides one
// element between a hidden and a shown rectangle, eased, as its parameter turns true or false; a track
// turned back midway runs back from where it stands. A target that has gone fully out is made inactive.
// A track holds its element by weak handle and leaves it alone once it is destroyed.
class Animator : public Component {
  public:
    struct Track {
        std::string parameter;
        std::weak_ptr<Element> target;
        Rect hidden;
        Rect shown;
        float seconds = 0.4f;
        bool deactivateWhenHidden = true;
        bool fade = false;  // the target's opacity follows the slide too: clear when out, opaque when in
        float progress = 0;
    };

    const char* ClassName() const override { return "Animator"; }
    void Update() override;
    void DescribeFields(FieldTable& table) const override;

    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    // Does the animator know the parameter: has a track of it, or has it been set?
    bool HasParameter(const std::string& parameter) const;
    void AddTrack(Track track);
    bool Animating() const;
    const std::vector<Track>& tracks() const { return tracks_; }
    // Gives every track of the target new ends and puts the target where its track now stands, so that a
    // layout can follow a new shape of screen; the target stays active or inactive as it is.
    void Retarget(const Element& target, Rect hidden, Rect shown);

    float speed = 1;

  private:
    static void Apply(const Track& track);
    static Rect Position(const Track& track);

    std::map<std::string, bool> parameters_;
    std::vector<Track> tracks_;
};
