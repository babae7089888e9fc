/*
 * Computes pictures as ARGB pixels from formulas, at the exact size asked for. The painters
 * describe their shapes as distances in pixels, turn these into edge coverage and hand
 * Canvas::Paint a function that gives the colour at a point. Layers are painted from back to
 * front, so the order of the Paint calls matters. Lengths are mostly fractions of the shorter
 * side, so a picture keeps its look at different sizes, with minimum widths for small ones.
 * Nothing is kept between calls: each entry point paints on a canvas of its own and returns its
 * pixels.
 */
#include "render/ShapeRaster.h"

#include <algorithm>
#include <cmath>

#include "render/Canvas.h"

namespace {

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Signed distances in pixels: negative inside the shape.
float RoundBox(float px, float py, float cx, float cy, float halfW, float halfH, float radius) {
    // Limits the radius to the shorter half side, where the ends become half circles. Neither half
    // side may be negative, as std::clamp needs an upper bound that is not below the lower.
    radius = std::clamp(radius, 0.0f, std::min(halfW, halfH));
    // Measures from the box shrunk by the radius, then takes the radius off again. For a 100 by
    // 100 box centred on (50, 50) with radius 10, the point (50, 0) gives qx -40 and qy 10, so
    // distance 0; the corner (0, 0) gives 14.14 - 10 = 4.14, outside; the centre gives -50.
    const float qx = std::fabs(px - cx) - halfW + radius;
    const float qy = std::fabs(py - cy) - halfH + radius;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// The distance to the nearest point of the line from a to b, where h tells how far along it that
// point lies. It is never negative: callers subtract half a thickness to get a stroke with round
// ends. A segment of no length counts as the point a.
float Segment(float px, float py, float ax, float ay, float bx, float by) {
    const float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    const float lengthSquared = bax * bax + bay * bay;
    const float h =
        lengthSquared > 0 ? std::clamp((pax * bax + pay * bay) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length(pax - bax * h, pay - bay * h);
}

struct Point {
    float x, y;
};

// Finds the nearest edge for the size of the distance and counts edge crossings for its sign.
// Squared distances are compared, so one root at the end is enough. Consecutive points must
// differ, or the division by the edge's squared length fails.
float ConvexPolygon(float px, float py, const Point* v, int count) {
    float best = (px - v[0].x) * (px - v[0].x) + (py - v[0].y) * (py - v[0].y);
    float sign = 1;
    for (int i = 0, j = count - 1; i < count; j = i, ++i) {
        const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        const float wx = px - v[i].x, wy = py - v[i].y;
        const float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        const float bx = wx - ex * h, by = wy - ey * h;
        best = std::min(best, bx * bx + by * by);
        // Flips the sign for each edge that a horizontal ray from the point crosses: an odd number
        // means inside, hence negative. Taking >= at one end and < at the other counts a shared
        // corner once, and testing all true or all false lets the points run either way round.
        const bool above = py >= v[i].y, below = py<v[j].y, left = ex * wy> ey * wx;
        if ((above && below && left) || (!above && !below && !left)) sign = -sign;
    }
    return sign * std::sqrt(best);
}

// A ring arc around (cx, cy), opening to the right by halfAngle on each side, with round ends.
float Arc(float px, float py, float cx, float cy, float radius, float halfAngle) {
    const float dx = px - cx, dy = py - cy;
    // Within the opening the nearest point lies on the circle; beyond it, it is one of the two end
    // points, ey above and below the centre. The angle is in radians, and the result is the
    // distance to the arc's centre line, so callers subtract half the thickness.
    if (std::fabs(std::atan2(dy, dx)) <= halfAngle) return std::fabs(Length(dx, dy) - radius);
    const float ex = cx + radius * std::cos(halfAngle), ey = radius * std::sin(halfAngle);
    return std::min(Length(px - ex, py - (cy - ey)), Length(px - ex, py - (cy + ey)));
}

float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

Color Lighten(Color c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}
Color Darken(Color c, float amount) {
    return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}
// t is not limited here; a value beyond 0 to 1 would run past the two colours, which is why
// callers clamp where that could happen.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Covered(Color c, float coverage) {
    return {c.r, c.g, c.b, c.a * coverage};
}

// The canvas size in pixels, the shorter side s that the painters take their fractions of, and the
// corner radius already in pixels: 200 by 100 with corner 0.25 gives s 100 and radius 25.
struct Frame {
    float w, h, s, radius;
};

Frame FrameOf(const Canvas& canvas, const PictureStyle& style) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    const float s = std::min(w, h);
    return {w, h, s, style.corner * s};
}

void PaintOutline(Canvas& canvas, const PictureStyle& style) {
    const Frame f = FrameOf(canvas, style);
    const float line = style.line * f.s;
    // A transparent stroke or a line of no width means no outline.
    if (style.stroke.a <= 0 || line <= 0) return;
    canvas.Paint([&](float x, float y) {
        const float d = RoundBox(x, y, f.w / 2, f.h / 2, f.w / 2, f.h / 2, f.radius);
        // The line lies wholly inside the edge, so it is not cut off by the canvas. With a line of
        // 6, d runs from 0 at the edge to -6, and the expression is -3 at the middle and 0 at both
        // sides.
        return Covered(style.stroke, Coverage(std::fabs(d + line / 2) - line / 2));
    });
}

void PaintPanel(Canvas& canvas, const PictureStyle& style) {
    const Frame f = FrameOf(canvas, style);
    const Color top = Lighten(style.fill, 0.07f), bottom = Darken(style.fill, 0.07f);
    canvas.Paint([&](float x, float y) {
        const float d = RoundBox(x, y, f.w / 2, f.h / 2, f.w / 2, f.h / 2, f.radius);
        return Covered(Mix(top, bottom, y / f.h), Coverage(d));
    });
    PaintOutline(canvas, style);
}

// A raised tile: a darker base with a lighter face above it, the face shaded from top to bottom.
float PaintRaisedTile(Canvas& canvas, const PictureStyle& style) {
    const Frame f = FrameOf(canvas, style);
    // The strip of base left visible under the face: 7 pixels on a 100 pixel tile, and at least 1
    // so that small tiles still look raised.
    const float bevel = std::max(1.0f, 0.07f * f.s);
    const Color base = Darken(style.fill, 0.3f);
    const Color top = Lighten(style.fill, 0.14f), bottom = Darken(style.fill, 0.03f);
    const float faceH = f.h - bevel;
    canvas.Paint([&](float x, float y) {
        const float outer = RoundBox(x, y, f.w / 2, f.h / 2, f.w / 2, f.h / 2, f.radius);
        const float face = RoundBox(x, y, f.w / 2, faceH / 2, f.w / 2, faceH / 2, f.radius);
        const Color faceColor = Mix(top, bottom, std::clamp(y / faceH, 0.0f, 1.0f));
        const float faceCover = Coverage(face);
        // Face and base are mixed into one colour first and cut by the outer shape once. Painted
        // as two layers, their smoothed edges would let the background shine through where they
        // meet.
        const Color blended = Mix(base, faceColor, faceCover);
        return Covered(blended, Coverage(outer));
    });
    // Returned so that PaintCross can centre its mark on the face instead of on the whole tile.
    return faceH;
}

void PaintCross(Canvas& canvas, const PictureStyle& style) {
    const Frame f = FrameOf(canvas, style);
    const float faceH = PaintRaisedTile(canvas, style);
    const float cx = f.w / 2, cy = faceH / 2, arm = 0.25f * f.s;
    // At least 1.5 pixels thick, then halved, because Segment measures from the middle of the
    // stroke.
    const float half = std::max(1.5f, style.line * f.s) / 2;
    auto cross = [&](float x, float y) {
        return std::min(Segment(x, y, cx - arm, cy - arm, cx + arm, cy + arm),
                        Segment(x, y, cx + arm, cy - arm, cx - arm, cy + arm)) -
               half;
    };
    const float drop = 0.035f * f.s;
    // Looking up the cross at y - drop moves it down by drop, 3.5 pixels on a 100 pixel tile. This
    // shadow goes on before the cross itself.
    canvas.Paint([&](float x, float y) { return Covered({0, 0, 0, 0.3f}, Coverage(cross(x, y - drop))); });
    const Color top = Lighten(style.stroke, 0.18f), bottom = style.stroke;
    canvas.Paint([&](float x, float y) {
        // Runs from 0 at the upper tips of the cross to 1 at the lower ones, half the thickness
        // included.
        const float t = std::clamp((y - (cy - arm - half)) / (2 * (arm + half)), 0.0f, 1.0f);
        return Covered(Mix(top, bottom, t), Coverage(cross(x, y)));
    });
}

// A sunken, flat tile crossed by diagonal hatching: plainly out of play.
void PaintBlocked(Canvas& canvas, const PictureStyle& style) {
    const Frame f = FrameOf(canvas, style);
    const Color flat = Darken(style.fill, 0.2f);
    const float shade = 0.12f * f.s;
    canvas.Paint([&](float x, float y) {
        const float d = RoundBox(x, y, f.w / 2, f.h / 2, f.w / 2, f.h / 2, f.radius);
        // Grows from 0 at depth shade to 1 at the edge, and squaring keeps the dark close to the
        // rim. On a 100 pixel tile shade is 12, so 6 pixels in the value is 0.5 and the mix 0.25.
        const float inner = std::clamp(1 + d / shade, 0.0f, 1.0f);
        return Covered(Mix(flat, Darken(flat, 0.35f), inner * inner), Coverage(d));
    });
    const float period = std::max(4.0f, 0.2f * f.s), half = std::max(0.75f, 0.045f * f.s);
    const float inset = 0.14f * f.s;
    canvas.Paint([&](float x, float y) {
        // The position along the diagonal; the factor, one over the square root of 2, makes it a
        // true pixel distance, so the stripes get their real width. Points with equal x + y share
        // a stripe.
        const float u = (x + y) * 0.70710678f;
        // Distance from the middle of the current period, less half a stripe: 100 pixels give a
        // period of 20 with stripes 9 wide and gaps of 11.
        const float stripe = std::fabs(u - period * std::floor(u / period) - period / 2) - half;
        const float box = RoundBox(x, y, f.w / 2, f.h / 2, f.w / 2 - inset, f.h / 2 - inset,
                                   std::max(0.0f, f.radius - inset));
        // Multiplying the two coverages keeps the hatching within the inset box, with smooth edges
        // on both.
        return Covered(style.stroke, Coverage(stripe) * Coverage(box));
    });
    PaintOutline(canvas, style);
}

void PaintBlink(Canvas& canvas, const PictureStyle& style) {
    const Frame f = FrameOf(canvas, style);
    const float reach = 0.16f * f.s;
    canvas.Paint([&](float x, float y) {
        const float d = RoundBox(x, y, f.w / 2, f.h / 2, f.w / 2, f.h / 2, f.radius);
        // Is 1 at the edge and falls off inwards; the min keeps it at 1 on the smoothed pixels
        // outside. At 16 pixels deep in a 100 pixel tile it is about 0.37, which leaves 0.56 of
        // the alpha, so the middle stays see-through.
        const float rim = std::exp(std::min(0.0f, d) / reach);
        return Covered(Lighten(style.fill, 0.35f * rim), Coverage(d) * (0.3f + 0.7f * rim));
    });
}

void PaintDisc(Canvas& canvas, const PictureStyle& style, bool ring) {
    const Frame f = FrameOf(canvas, style);
    // The disc spans the shorter side and is centred, so a longer canvas stays empty at its ends.
    const float radius = f.s / 2;
    const Color top = Lighten(style.fill, 0.12f), bottom = Darken(style.fill, 0.08f);
    canvas.Paint([&](float x, float y) {
        const float d = Length(x - f.w / 2, y - f.h / 2) - radius;
        return Covered(Mix(top, bottom, std::clamp((y - (f.h / 2 - radius)) / f.s, 0.0f, 1.0f)), Coverage(d));
    });
    const float line = style.line * f.s;
    if (!ring || style.stroke.a <= 0 || line <= 0) return;
    canvas.Paint([&](float x, float y) {
        const float d = Length(x - f.w / 2, y - f.h / 2) - radius;
        return Covered(style.stroke, Coverage(std::fabs(d + line / 2) - line / 2));
    });
}

// A speaker in the fill colour with, in the stroke colour, its waves (on) or a small cross where the waves
// would be (off); the speaker itself stays whole in both.
void PaintSpeaker(Canvas& canvas, const PictureStyle& style, bool on) {
    const Frame f = FrameOf(canvas, style);
    // cx is the wide front of the cone, from which the waves are measured; the small shift left
    // makes room for them.
    const float u = f.s, cx = f.w / 2 - 0.02f * u, cy = f.h / 2;
    const Point cone[4] = {{cx - 0.15f * u, cy - 0.085f * u},
                           {cx, cy - 0.2f * u},
                           {cx, cy + 0.2f * u},
                           {cx - 0.15f * u, cy + 0.085f * u}};
    const float stroke = 0.05f * u;
    canvas.Paint([&](float x, float y) {
        const float body = RoundBox(x, y, cx - 0.2f * u, cy, 0.07f * u, 0.085f * u, 0.02f * u);
        // The min joins body and cone into one shape without a seam. Taking 0.012 * u off the
        // distance grows the cone by that much and rounds its corners.
        return Covered(style.fill, Coverage(std::min(body, ConvexPolygon(x, y, cone, 4) - 0.012f * u)));
    });
    if (on) {
        canvas.Paint([&](float x, float y) {
            const float waves =
                std::min(Arc(x, y, cx, cy, 0.1f * u, 0.8f), Arc(x, y, cx, cy, 0.19f * u, 0.8f));
            return Covered(style.stroke, Coverage(waves - stroke / 2));
        });
        return;
    }
    // The cross is centred where the waves would be: on a 100 pixel canvas cx is 48, so it lies at
    // 65 and reaches 7.5 to each side.
    const float mx = cx + 0.17f * u, reach = 0.075f * u;
    canvas.Paint([&](float x, float y) {
        const float cross = std::min(Segment(x, y, mx - reach, cy - reach, mx + reach, cy + reach),
                                     Segment(x, y, mx - reach, cy + reach, mx + reach, cy - reach));
        return Covered(style.stroke, Coverage(cross - stroke / 2));
    });
}

// A light bulb: a round glass in the fill colour with a soft halo and a highlight, a neck tapering to a
// threaded base in the stroke colour.
void PaintBulb(Canvas& canvas, const PictureStyle& style) {
    const Frame f = FrameOf(canvas, style);
    const float u = f.s, cx = f.w / 2, cy = f.h / 2 - 0.1f * u, radius = 0.27f * u;
    canvas.Paint([&](float x, float y) {
        const float d = Length(x - cx, y - cy) - radius;
        // Full up to the glass's edge and gone 0.2 * u beyond it. The part inside is hidden by the
        // glass painted next.
        const float halo = std::clamp(1 - d / (0.2f * u), 0.0f, 1.0f);
        return Covered(style.fill, 0.25f * halo * halo);
    });
    // The upper corners lie within the glass circle, so the two shapes overlap and join without a
    // gap.
    const Point neck[4] = {{cx - 0.17f * u, cy + 0.16f * u},
                           {cx + 0.17f * u, cy + 0.16f * u},
                           {cx + 0.11f * u, cy + 0.32f * u},
                           {cx - 0.11f * u, cy + 0.32f * u}};
    const Color top = Lighten(style.fill, 0.3f), bottom = style.fill;
    canvas.Paint([&](float x, float y) {
        const float glass = std::min(Length(x - cx, y - cy) - radius, ConvexPolygon(x, y, neck, 4));
        const float t = std::clamp((y - (cy - radius)) / (2 * radius), 0.0f, 1.0f);
        return Covered(Mix(top, bottom, t), Coverage(glass));
    });
    // The highlight: a short arc on the glass's upper left, drawn as the arc that opens to the right turned
    // by 135 degrees.
    canvas.Paint([&](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        // Turns the point instead of the arc. A point up and to the left, with dx and dy both -1,
        // lands at (1.41, 0), straight to the right of the centre, where Arc has its middle.
        const float turnedX = -(dx + dy) * 0.70710678f, turnedY = (dx - dy) * 0.70710678f;
        const float shine = Arc(cx + turnedX, cy + turnedY, cx, cy, 0.17f * u, 0.45f);
        return Covered(Color::White(), 0.75f * Coverage(shine - 0.03f * u));
    });
    canvas.Paint([&](float x, float y) {
        const float base = RoundBox(x, y, cx, cy + 0.37f * u, 0.11f * u, 0.06f * u, 0.03f * u);
        // Negative in a band 0.016 * u high across the middle of the base, which gets the darker
        // colour. The base is painted last, over the lower end of the neck.
        const float thread = std::fabs(y - (cy + 0.37f * u)) - 0.008f * u;
        const Color color = thread < 0 ? Darken(style.stroke, 0.35f) : style.stroke;
        return Covered(color, Coverage(base));
    });
}

void PaintGlow(Canvas& canvas, const PictureStyle& style) {
    const Frame f = FrameOf(canvas, style);
    canvas.Paint([&](float x, float y) {
        // Falls from 1 at the centre to 0 at half the shorter side; squared, it is 0.25 halfway
        // out, so the glow has no visible rim.
        const float t = std::max(0.0f, 1 - Length(x - f.w / 2, y - f.h / 2) / (f.s / 2));
        return Covered(style.fill, t * t);
    });
}

}  // namespace

// Creates the canvas, runs the painter for the shape and converts the result. A new shape needs
// its own case, as there is no default and its canvas would stay unpainted.
std::vector<std::uint32_t> ShapeRaster::Draw(const PictureStyle& style, int width, int height) {
    Canvas canvas(width, height);
    switch (style.shape) {
        case PictureShape::Panel:
            PaintPanel(canvas, style);
            break;
        case PictureShape::FreeCell:
            // The outline is added here and not in PaintRaisedTile, because PaintCross paints the
            // same tile but uses the stroke colour for its mark.
            PaintRaisedTile(canvas, style);
            PaintOutline(canvas, style);
            break;
        case PictureShape::Cross:
            PaintCross(canvas, style);
            break;
        case PictureShape::BlockedCell:
            PaintBlocked(canvas, style);
            break;
        case PictureShape::Blink:
            PaintBlink(canvas, style);
            break;
        case PictureShape::Circle:
            PaintDisc(canvas, style, true);
            break;
        case PictureShape::SoundOn:
            PaintSpeaker(canvas, style, true);
            break;
        case PictureShape::SoundOff:
            PaintSpeaker(canvas, style, false);
            break;
        case PictureShape::Glow:
            PaintGlow(canvas, style);
            break;
        case PictureShape::Bulb:
            PaintBulb(canvas, style);
            break;
    }
    return canvas.ToArgb();
}

std::vector<std::uint32_t> ShapeRaster::Sparkle(int size) {
    Canvas canvas(size, size);
    // The floor of 1 keeps the divisions below defined for a size of 0.
    const float c = size / 2.0f, reach = std::max(1.0f, size / 2.0f);
    canvas.Paint([&](float x, float y) {
        const float dx = std::fabs(x - c) / reach, dy = std::fabs(y - c) / reach;
        // A round core that ends at 1 / 1.7, about 0.59 of the reach; the two thin rays below go
        // on to the picture's edge.
        const float core = std::max(0.0f, 1 - Length(dx, dy) * 1.7f);
        const float rays =
            std::max(std::max(0.0f, 1 - dx) * std::exp(-dy * 9), std::max(0.0f, 1 - dy) * std::exp(-dx * 9));
        // White, so that a caller can tint it. Core and rays add up to 2 at the centre, hence the
        // limit.
        return Color{1, 1, 1, std::min(1.0f, core * core + rays)};
    });
    return canvas.ToArgb();
}

std::vector<std::uint32_t> ShapeRaster::Shadow(int width, int height, float radius, float blur) {
    Canvas canvas(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height), spread = std::max(1.0f, blur);
    canvas.Paint([&](float x, float y) {
        // Width and height include the room for the blur: the casting box is inset by spread on
        // each side, so the fade reaches 0 just at the canvas edge.
        const float d = RoundBox(x, y, w / 2, h / 2, w / 2 - spread, h / 2 - spread, radius);
        // Is 1 at spread inside the box, 0.5 on its edge and 0 at spread outside. The smooth curve
        // below keeps 0.5 at 0.5, so the alpha on the edge is 0.2, half of the full 0.4.
        const float t = std::clamp((spread - d) / (2 * spread), 0.0f, 1.0f);
        return Color{0, 0, 0, 0.4f * t * t * (3 - 2 * t)};
    });
    return canvas.ToArgb();
}
