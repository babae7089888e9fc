#include "layout/ScreenFit.h"

#include "platform/Animator.h"
#include "platform/Engine.h"

namespace {

Rect At(const Rect& reference, const Spot& spot, const ScreenShape& shape) {
    return {reference.x + spot.dx + spot.ax * shape.extraWidth(),
            reference.y + spot.dy + spot.ay * shape.extraHeight(), reference.w, reference.h};
}

// The parent's origin on the canvas and its scale, to turn a place on the canvas into the parent's units.
struct Frame {
    float x = 0, y = 0, scale = 1;
};

Frame ParentFrame(const Element& element) {
    const Element* parent = element.parent();
    if (!parent) return {};
    const Rect world = parent->WorldRect();
    const float scale = parent->WorldScale();
    return {world.x, world.y, scale > 0 ? scale : 1};
}

Rect Canvas(const Element& element, const ScreenShape& shape) {
    const Frame frame = ParentFrame(element);
    return {(0 - frame.x) / frame.scale, (0 - frame.y) / frame.scale, shape.width / frame.scale,
            shape.height / frame.scale};
}

// A hidden end as far off the canvas as the reference layout put it off the reference screen, on the side
// it lies on there.
Rect OffCanvas(const Element& element, const Rect& hidden, const Rect& shown, const Rect& placed,
               const ScreenShape& shape) {
    const Frame frame = ParentFrame(element);
    Rect off = placed;
    if (hidden.y > shown.y) {
        off.y = (shape.height + hidden.y - ScreenShape::kUprightHeight - frame.y) / frame.scale;
    } else if (hidden.x > shown.x) {
        off.x = (shape.width + hidden.x - ScreenShape::kUprightWidth - frame.x) / frame.scale;
    }
    return off;
}

}  // namespace

void ScreenFit::Start() {
    Update();
}

void ScreenFit::Update() {
    const ScreenShape shape = ScreenShape::Of(engine().ScreenWidth(), engine().ScreenHeight());
    if (arranged_ && *arranged_ == shape) return;
    Arrange(shape);
}

void ScreenFit::Add(Entry entry) {
    entries_.push_back(std::move(entry));
}

void ScreenFit::Fill(Element& element, Animator* animator) {
    Add({Kind::Fill, element.handle(), animator, element.rect, element.rect, {}, {}, {}, {}});
}

void ScreenFit::Place(Element& element, Spot upright, Spot sideways) {
    Add({Kind::Place, element.handle(), nullptr, element.rect, element.rect, upright, sideways, {}, {}});
}

void ScreenFit::Slide(Animator& animator, Element& element, Spot upright, Spot sideways) {
    for (const Animator::Track& track : animator.tracks()) {
        if (track.target.lock().get() != &element) continue;
        Add({Kind::Slide, element.handle(), &animator, track.shown, track.hidden, upright, sideways, {}, {}});
        return;
    }
}

void ScreenFit::Move(Animator& animator, Element& element, Spot uprightFrom, Spot uprightTo,
                     Spot sidewaysFrom, Spot sidewaysTo) {
    for (const Animator::Track& track : animator.tracks()) {
        if (track.target.lock().get() != &element) continue;
        Add({Kind::Move, element.handle(), &animator, track.shown, track.hidden, uprightTo, sidewaysTo,
             uprightFrom, sidewaysFrom});
        return;
    }
}

void ScreenFit::Arrange(const ScreenShape& shape) {
    arranged_ = shape;
    // In the order given, so that a parent is in its place before its children are put on the canvas.
    for (const Entry& entry : entries_) Arrange(entry, shape);
}

void ScreenFit::Arrange(const Entry& entry, const ScreenShape& shape) const {
    const std::shared_ptr<Element> element = entry.element.lock();
    if (!element) return;
    const Spot& spot = shape.sideways ? entry.sideways : entry.upright;
    switch (entry.kind) {
        case Kind::Fill: {
            const Rect canvas = Canvas(*element, shape);
            if (entry.animator) {
                entry.animator->Retarget(*element, canvas, canvas);
            } else {
                element->rect = canvas;
            }
            return;
        }
        case Kind::Place:
            element->rect = At(entry.reference, spot, shape);
            element->scale = spot.scale;
            return;
        case Kind::Slide: {
            element->scale = spot.scale;
            const Rect shown = At(entry.reference, spot, shape);
            entry.animator->Retarget(*element, OffCanvas(*element, entry.from, entry.reference, shown, shape),
                                     shown);
            return;
        }
        case Kind::Move: {
            // One scale for both ends: the destination's.
            const Spot& from = shape.sideways ? entry.sidewaysFrom : entry.uprightFrom;
            element->scale = spot.scale;
            entry.animator->Retarget(*element, At(entry.from, from, shape), At(entry.reference, spot, shape));
            return;
        }
    }
}
