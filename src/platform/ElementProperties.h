#pragma once
#include <optional>
#include <string>

#include "platform/Color.h"
#include "platform/PressBinding.h"
#include "platform/Rect.h"

// How a label's text sits in its rectangle.
enum class TextAlign { Left, Center, Right };

// What an element shows and how it answers presses: everything a copy of it carries over, in one piece so
// that a field added here is copied as well.
struct ElementProperties {
    std::string name;
    bool active = true;
    Rect rect;
    // The element and its subtree are drawn at this size, about the rectangle's top-left corner: a
    // layout that fits a shape of screen shrinks a card or grows the board without moving what is inside.
    float scale = 1;
    std::string picture;  // a picture name from the catalogue; empty: none
    Color color;          // the picture's tint
    std::optional<std::string> text;
    float textSize = 32;
    Color textColor = Color::White();
    bool textBold = false;
    bool textDisplay = false;  // in the display face of titles and outcomes
    TextAlign textAlign = TextAlign::Center;
    std::string tag = "Untagged";
    int gridColumns = 0;  // non-zero on a board panel: its children are cells in rows of this many
    std::optional<PressBinding> press;
    bool interactable = true;
    bool focusDefault = false;  // the keyboard focus starts here when it has nowhere else to rest
    // What a screen reader calls a control whose text or picture does not say what it does ("?", a
    // speaker); empty: its text.
    std::string accessibleName;
};
