#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Rect.h"
#include "platform/ScreenShape.h"

class Animator;
class Element;

// Where an element goes in one arrangement of the screen: moved from where the reference layout put it by
// (dx, dy) on that arrangement's base canvas, plus the shares ax and ay of the canvas's extra width and
// height, and drawn at scale. Offsets are in the units of the element's parent.
struct Spot {
    float dx = 0;
    float dy = 0;
    float ax = 0.5f;
    float ay = 0;
    float scale = 1;
};

// The spot of an element that rides on a card placed at the card's spot: where the card's offset and scale
// put it (rectangles as the reference layout has them).
constexpr Spot Riding(const Spot& card, const Rect& cardRect, const Rect& element) {
    return {card.dx + (element.x - cardRect.x) * (card.scale - 1),
            card.dy + (element.y - cardRect.y) * (card.scale - 1), card.ax, card.ay, card.scale};
}

// The upright arrangement's three bands: the header keeps to the top, the controls to the bottom, and what
// lies between them (the board) to the middle; each centred across.
constexpr Spot kTop{0, 0, 0.5f, 0};
constexpr Spot kMiddle{0, 0, 0.5f, 0.5f};
constexpr Spot kBottom{0, 0, 0.5f, 1};
// Where the reference layout put it within a parent that is placed itself.
constexpr Spot kInPlace{0, 0, 0, 0};

// Fits a scene laid out on the 540 x 960 reference screen to the shape of the screen it is shown on (see
// ScreenShape): the background and the shades fill the canvas, every other element named here goes to its
// spot of the upright or the sideways arrangement, and a sliding card's hidden end stays off the canvas.
// On the reference screen every spot leaves its element where the layout put it. It arranges the scene as
// it starts and again whenever the screen changes its shape.
class ScreenFit : public Component {
  public:
    const char* ClassName() const override { return "ScreenFit"; }
    void Start() override;
    void Update() override;

    // The element fills the canvas, and so does every slide of the animator for it.
    void Fill(Element& element, Animator* animator = nullptr);
    void Place(Element& element, Spot upright, Spot sideways);
    // A card that slides in: its shown end goes to the spot, its hidden end off the canvas on the side it
    // comes from.
    void Slide(Animator& animator, Element& element, Spot upright, Spot sideways);
    // An element that slides between two places on the screen, each with spots of its own.
    void Move(Animator& animator, Element& element, Spot uprightFrom, Spot uprightTo, Spot sidewaysFrom,
              Spot sidewaysTo);

  private:
    enum class Kind { Fill, Place, Slide, Move };
    struct Entry {
        Kind kind;
        std::weak_ptr<Element> element;
        Animator* animator;
        Rect reference;  // the layout's rectangle; a slide's shown end
        Rect from;       // a slide's hidden end, a move's first end
        Spot upright, sideways, uprightFrom, sidewaysFrom;
    };

    void Add(Entry entry);
    void Arrange(const ScreenShape& shape);
    void Arrange(const Entry& entry, const ScreenShape& shape) const;

    std::vector<Entry> entries_;
    std::optional<ScreenShape> arranged_;
};
