#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace {
constexpr float kSnap = 1e-4f;
}

void Animator::SetBool(const std::string& parameter, bool value) {
    parameters_[parameter] = value;
    for (Track& track : tracks_) {
        if (track.parameter != parameter) continue;
        auto target = track.target.lock();
        if (!target) continue;
        if (value) {
            target->active = true;
        } else if (track.progress == 0) {
            // Turned back before it moved: it is out already, and goes inactive at once.
            Apply(track);
        }
    }
}

bool Animator::GetBool(const std::string& parameter) const {
    auto found = parameters_.find(parameter);
    return found != parameters_.end() && found->second;
}

bool Animator::HasParameter(const std::string& parameter) const {
    return parameters_.count(parameter) > 0 ||
           std::any_of(tracks_.begin(), tracks_.end(),
                       [&parameter](const Track& track) { return track.parameter == parameter; });
}

void Animator::AddTrack(Track track) {
    track.progress = GetBool(track.parameter) ? 1.0f : 0.0f;
    tracks_.push_back(track);
    Apply(tracks_.back());
}

bool Animator::Animating() const {
    return std::any_of(tracks_.begin(), tracks_.end(), [this](const Track& track) {
        return track.progress != (GetBool(track.parameter) ? 1.0f : 0.0f);
    });
}

void Animator::Update() {
    const float dt = static_cast<float>(MicrosToSeconds(engine().deltaTime()));
    for (Track& track : tracks_) {
        const float goal = GetBool(track.parameter) ? 1.0f : 0.0f;
        if (track.progress == goal) continue;
        const float step = track.seconds > 0 ? dt * speed / track.seconds : 1.0f;
        track.progress = goal > track.progress ? std::min(goal, track.progress + step)
                                               : std::max(goal, track.progress - step);
        // A slide of 0.4 s ends in its 24th frame at 60 frames a second, whatever the rounding on the way.
        if (std::fabs(goal - track.progress) < kSnap) track.progress = goal;
        Apply(track);
    }
}

Rect Animator::Position(const Track& track) {
    const float t = track.progress;
    const float eased = t * t * (3 - 2 * t);
    auto mix = [eased](float from, float to) { return from + (to - from) * eased; };
    return {mix(track.hidden.x, track.shown.x), mix(track.hidden.y, track.shown.y),
            mix(track.hidden.w, track.shown.w), mix(track.hidden.h, track.shown.h)};
}

void Animator::Apply(const Track& track) {
    const auto target = track.target.lock();
    if (!target) return;
    const float t = track.progress;
    target->rect = Position(track);
    if (track.fade) target->color.a = t * t * (3 - 2 * t);
    if (t == 0 && track.deactivateWhenHidden) target->active = false;
}

void Animator::Retarget(const Element& target, Rect hidden, Rect shown) {
    for (Track& track : tracks_) {
        const auto held = track.target.lock();
        if (held.get() != &target) continue;
        track.hidden = hidden;
        track.shown = shown;
        held->rect = Position(track);
    }
}

void Animator::DescribeFields(FieldTable& table) const {
    table.Add("speed", speed);
}
