#pragma once

// The shape of screen the layouts arrange themselves for: a canvas in reference pixels with the screen's
// own proportions. An upright screen gets the upright arrangement on a canvas at least 540 x 960 (a taller
// screen makes it taller, a wider one wider); a screen on its side gets the sideways one, the board beside
// the controls, on a canvas at least 1350 x 760; each screen the one that shows at the larger scale. The
// reference screen, 540 x 960, is its own canvas.
struct ScreenShape {
    static constexpr float kUprightWidth = 540;
    static constexpr float kUprightHeight = 960;
    static constexpr float kSidewaysWidth = 1350;
    static constexpr float kSidewaysHeight = 760;

    bool sideways = false;
    float width = kUprightWidth;
    float height = kUprightHeight;

    // The canvas of a screen of pixelWidth x pixelHeight; the reference one for a screen without pixels.
    static ScreenShape Of(int pixelWidth, int pixelHeight);

    // The smallest canvas of this arrangement: what the layouts place their elements on before they add
    // the screen's extra width and height.
    float baseWidth() const { return sideways ? kSidewaysWidth : kUprightWidth; }
    float baseHeight() const { return sideways ? kSidewaysHeight : kUprightHeight; }
    float extraWidth() const { return width - baseWidth(); }
    float extraHeight() const { return height - baseHeight(); }

    bool operator==(const ScreenShape&) const = default;
};
