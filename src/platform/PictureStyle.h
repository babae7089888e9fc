#pragma once
#include "platform/Color.h"

// How the backend draws a named picture; no art files, every picture is drawn from its style.
enum class PictureShape {
    Panel,        // rounded rectangle filled with fill, outlined with stroke
    FreeCell,     // a cell tile that can still be chosen
    Cross,        // a bold X on a tile
    BlockedCell,  // a tile that can no longer be chosen
    Blink,        // a glowing flash laid over a cell
    Circle,       // a filled disc
    SoundOn,      // a speaker with waves
    SoundOff,     // a speaker struck through
    Glow,         // a soft radial glow
    Bulb          // a light bulb: its glass in fill, its base in stroke
};

struct PictureStyle {
    PictureShape shape = PictureShape::Panel;
    Color fill = Color::White();
    Color stroke = Color::Black();
    float corner = 0.15f;  // corner radius as a fraction of the shorter side
    float line = 0.12f;    // stroke width as a fraction of the shorter side
};
