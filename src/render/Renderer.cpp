/*
 * Each call of Draw builds one frame from back to front: bars, backdrop, the element tree, bursts,
 * focus ring and scene fade. Draw first stores the pressed control, the letterbox and the screen
 * rectangle in members, and the other methods read them, so those run only after that setup.
 * Elements are placed in reference units and become pixels through the letterbox. Pictures are
 * then asked of the cache at the very pixel size they are copied at. SDL keeps tint, alpha and
 * blend mode on the texture itself, so the code sets those for a picture before copying it.
 */
#include "render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "render/BitmapScaler.h"
#include "render/ColorByte.h"
#include "render/LiveEffects.h"

namespace {

const SDL_Color kBars = {10, 12, 26, 255};
const SDL_Color kBackdrop = {27, 31, 59, 255};
// DrawBursts picks a colour with i % 4, so the number of entries here and that 4 must change
// together.
const SDL_Color kSparkleColors[] = {
    {255, 214, 90, 255}, {255, 255, 255, 255}, {255, 128, 176, 255}, {128, 220, 255, 255}};
constexpr int kSparklesPerBurst = 48;
// Compared with each side on its own, before a picture of that size is asked of the cache.
constexpr int kLargestPicture = 8192;  // in pixels; larger pictures are not drawn
constexpr float kLargestText = 400;    // in pixels
constexpr float kPressedShade = 0.8f;  // a control held down is drawn this much darker
const PictureStyle kFlash = {PictureShape::Glow, {1, 0.86f, 0.45f, 1}, {0, 0, 0, 0}, 0, 0};
// The focus ring, in reference pixels: its gap to the element, its bright band and the dark edges that
// keep it visible on light tiles and dark panels alike.
constexpr float kRingGap = 2.5f;
constexpr float kRingBand = 3.5f;
constexpr float kRingEdge = 1.25f;
constexpr float kRingCorner = 0.3f;  // for an element whose own picture has square corners
constexpr Color kRingColor{1, 0.85f, 0.2f, 1};
constexpr Color kRingEdgeColor{0.03f, 0.04f, 0.08f, 1};

// A well-mixed hash, so that each sparkle of a burst gets its own steady direction, speed and size.
float Unit(std::uint32_t seed) {
    // The seed goes in by value and nothing else feeds the result, so equal seeds give equal
    // numbers in every frame.
    seed ^= seed >> 16;
    seed *= 0x7feb352dU;
    seed ^= seed >> 15;
    seed *= 0x846ca68bU;
    seed ^= seed >> 16;
    // The low 24 bits divided by 2^24 give a value from 0 up to but not including 1; 24 bits fit a
    // float exactly, so no rounding can lift the result to 1.
    return static_cast<float>(seed & 0xffffff) / static_cast<float>(0x1000000);
}

}  // namespace

// The target is borrowed and not destroyed here. Both caches get the same one, because an SDL
// texture can only be copied by the renderer that created it.
Renderer::Renderer(SDL_Renderer* target) : target_(target), pictures_(target), texts_(target) {}

Renderer::~Renderer() = default;

// The letterbox is worked out anew in every frame, so a changed output size takes effect at once.
// Without an active scene the bars, the backdrop and a running fade are still drawn.
void Renderer::Draw(const Engine& engine, const Element* pressed, FocusRing ring) {
    pressed_ = pressed;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target_, &width, &height);
    letterbox_ = Letterbox(width, height);

    // Fills obey the draw blend mode, and a fade in an earlier frame leaves it at blending, so it
    // is set again before the backdrop.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(target_);
    const SDL_Rect screen = letterbox_.ToPixels(0, 0, letterbox_.canvasWidth(), letterbox_.canvasHeight());
    // Must be set before the tree is walked, since OnScreen measures against it.
    screen_ = screen;
    SDL_SetRenderDrawColor(target_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    SDL_RenderFillRect(target_, &screen);

    // A panel on its way in or out is cut at the screen's edge, never drawn over the bars beside it.
    SDL_RenderSetClipRect(target_, &screen);
    if (const Scene* scene = engine.activeScene()) {
        DrawElement(engine, scene->root(), 0, 0, 1);
        DrawBursts(engine);
        if (const Element* focused = ring == FocusRing::Shown ? engine.FocusRingElement() : nullptr)
            DrawFocusRing(engine, *focused);
    }
    // The clip ends before the fade, so that the cover hides the bars as well as the screen.
    SDL_RenderSetClipRect(target_, nullptr);
    const SceneFade& fade = engine.fade();
    if (fade.running() && fade.opacity() > 0) {
        const Color cover = fade.color();
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target_, ColorByte(cover.r), ColorByte(cover.g), ColorByte(cover.b),
                               ColorByte(cover.a * fade.opacity()));
        SDL_RenderFillRect(target_, nullptr);
    }
    // The caches are told once per frame, after the last copy, whether or not there was a scene.
    pictures_.EndFrame();
    texts_.EndFrame();
}

// Draws an element, then its children over it; an inactive element hides its whole subtree. The
// parent's scale applies to the element's offset, while its own scale applies only to its size and
// its children. With a parent at 100 of scale 0.5, a child at x 40 with width 30 and scale 2
// starts at 100 + 40 * 0.5 = 120 and is 30 * 1 = 30 wide.
void Renderer::DrawElement(const Engine& engine, const Element& element, float originX, float originY,
                           float parentScale) {
    if (!element.active) return;
    const float left = originX + element.rect.x * parentScale, top = originY + element.rect.y * parentScale;
    const float scale = parentScale * element.scale;
    const SDL_Rect box = letterbox_.ToPixels(left, top, element.rect.w * scale, element.rect.h * scale);
    // What lies wholly off the screen (a card waiting below it to slide in) is not drawn: its pictures and
    // texts are made once they can show. A picture stays within its shadow's reach of its box; a text is
    // given its box's size again on each side.
    const int shadow = 2 * ShadowBlur();
    // The margin is twice the blur because the shadow hangs lower than it rises: for a blur of 7
    // it ends 2 * 7 - 7 / 2 = 11 pixels below the box, within the 14 allowed.
    if (!element.picture.empty() && OnScreen(box, shadow, shadow)) DrawPicture(engine, element, box);
    if (element.text && OnScreen(box, box.w, box.h)) {
        // The size is checked for infinity and NaN and clamped before rounding, since lround has
        // no defined result for values that don't fit; a size that is not finite becomes 0.
        const float size = element.textSize * scale * letterbox_.scale();
        const int pixelSize =
            std::isfinite(size) ? static_cast<int>(std::lround(std::clamp(size, 0.0f, kLargestText))) : 0;
        const TextFace face = TextPainter::FaceOf(element);
        const PictureStyle* style = engine.catalogue().Picture(element.picture);
        // Extent gets the same arguments as the Draw below, so the plate fits the text, and it is
        // drawn first so that the text lies on top.
        if (style && style->shape == PictureShape::Cross)
            DrawPlate(*style, texts_.Extent(*element.text, pixelSize, face, element.textAlign, box),
                      pixelSize);
        texts_.Draw(*element.text, pixelSize, face, element.textAlign, element.textColor, box);
    }
    // Children are visited even when the element itself was off the screen, as they may lie
    // outside its box.
    for (const auto& child : element.children()) DrawElement(engine, *child, left, top, scale);
}

// Rounds 7 reference pixels to output pixels: 7 at scale 1, while at scale 0.2 the 1.4 rounds to 1
// and is raised to 2. With at least 2, the blur / 2 in DrawShadow never becomes 0.
int Renderer::ShadowBlur() const {
    return std::max(2, static_cast<int>(std::lround(7 * letterbox_.scale())));
}

// The comparisons are strict, so a box that only touches the edge does not count. For a screen
// from 100 to 900, a box at x 900 fails with margin 0 but passes with margin 14, as 886 is less
// than 900.
bool Renderer::OnScreen(const SDL_Rect& box, int marginX, int marginY) const {
    return box.x - marginX < screen_.x + screen_.w && box.x + box.w + marginX > screen_.x &&
           box.y - marginY < screen_.y + screen_.h && box.y + box.h + marginY > screen_.y;
}

void Renderer::DrawPlate(const PictureStyle& mark, const SDL_Rect& text, int pixelSize) {
    // A text without an extent gets no plate.
    if (text.w <= 0 || text.h <= 0) return;
    // Integer divisions with a floor for small text: at 40 pixels the padding is 8 at the sides
    // and 2 above and below, so a 50 by 40 text gets a 66 by 44 plate.
    const int padX = std::max(2, pixelSize / 5), padY = std::max(1, pixelSize / 14);
    const SDL_Rect plate = {text.x - padX, text.y - padY, text.w + 2 * padX, text.h + 2 * padY};
    const PictureStyle style{PictureShape::Panel, mark.fill, {0, 0, 0, 0}, 0.5f, 0};
    const PictureCache::Texture picture = pictures_.Picture(style, plate.w, plate.h);
    if (!picture.texture) return;
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, ColorByte(0.92f));
    SDL_RenderCopy(target_, picture.texture, nullptr, &plate);
}

// Looks the name up as a drawn style first and as a stored bitmap second; a name that is neither
// draws nothing. Bitmaps leave here at once, so tint, opacity and the pressed look apply to styles
// only. The box is a copy because pressing shrinks it.
void Renderer::DrawPicture(const Engine& engine, const Element& element, SDL_Rect box) {
    const PictureStyle* style = engine.catalogue().Picture(element.picture);
    if (!style) {
        if (const Catalogue::StoredBitmap* stored = engine.catalogue().BitmapNamed(element.picture))
            DrawBitmap(element.picture, *stored, box);
        return;
    }
    if (box.w <= 0 || box.h <= 0 || box.w > kLargestPicture || box.h > kLargestPicture) return;
    float opacity = element.color.a;
    if (style->shape == PictureShape::Blink)
        opacity *= LiveEffects::BlinkFade(element.createdAt, engine.now());
    if (opacity <= 0) return;
    const bool pressed = &element == pressed_;
    if (pressed) {
        // Three percent of the shorter side, at least one pixel: a 200 by 100 control loses 3 on
        // each side and becomes 194 by 94. The picture is then made at the smaller size, not
        // scaled down.
        const int inset = std::max(1, std::min(box.w, box.h) * 3 / 100);
        box = {box.x + inset, box.y + inset, std::max(1, box.w - 2 * inset), std::max(1, box.h - 2 * inset)};
    }
    // Opaque rounded panels (cards, buttons, the board's frame) float over the screen on a soft shadow.
    if (!pressed && style->shape == PictureShape::Panel && style->corner > 0 && style->fill.a >= 0.9f &&
        opacity >= 0.99f) {
        // The same fraction of the shorter side that rounds the panel itself, so the shadow
        // follows its corners. It is drawn before the panel, which covers its inner part.
        DrawShadow(box, static_cast<int>(std::lround(style->corner * std::min(box.w, box.h))));
    }
    const PictureCache::Texture picture = pictures_.Picture(*style, box.w, box.h);
    if (!picture.texture) return;
    const Uint8 alpha = ColorByte(opacity);
    // Blending is skipped only when both the pixels and the opacity are full; either one alone
    // would let a see-through part overwrite what lies below.
    SDL_SetTextureBlendMode(picture.texture,
                            picture.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The shade goes into the colour only, so a pressed control gets darker but no more
    // transparent.
    const float shade = pressed ? kPressedShade : 1.0f;
    SDL_SetTextureColorMod(picture.texture, ColorByte(element.color.r * shade),
                           ColorByte(element.color.g * shade), ColorByte(element.color.b * shade));
    SDL_SetTextureAlphaMod(picture.texture, alpha);
    SDL_RenderCopy(target_, picture.texture, nullptr, &box);
}

void Renderer::DrawBitmap(const std::string& name, const Catalogue::StoredBitmap& stored,
                          const SDL_Rect& box) {
    const BitmapScaler::Box fitted = BitmapScaler::Fit(stored.bitmap, {box.x, box.y, box.w, box.h});
    // The limit is tested on the fitted size, not on the box, as that is the size the texture
    // gets.
    if (fitted.w <= 0 || fitted.h <= 0 || fitted.w > kLargestPicture || fitted.h > kLargestPicture) return;
    const PictureCache::Texture picture = pictures_.Bitmap(name, stored, fitted.w, fitted.h);
    if (!picture.texture) return;
    SDL_SetTextureBlendMode(picture.texture, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    const SDL_Rect target = {fitted.x, fitted.y, fitted.w, fitted.h};
    SDL_RenderCopy(target_, picture.texture, nullptr, &target);
}

void Renderer::DrawShadow(const SDL_Rect& box, int radius) {
    const int blur = ShadowBlur();
    SDL_Texture* shadow = pictures_.Shadow(box.w, box.h, radius, blur);
    if (!shadow) return;
    // Only the rim shows around the opaque panel: its four bands are copied, the hidden middle is not.
    const SDL_Rect under = {box.x - blur, box.y - blur / 2, box.w + 2 * blur, box.h + 2 * blur};
    // Each band reaches radius pixels into the panel, because the rounded corners leave the shadow
    // visible there. A panel of 200 by 80 at (100, 100) with radius 10 and blur 7 has its shadow
    // at (93, 97), 214 by 94, which gives top 13, bottom 73, left 17 and right 197.
    const int top = std::min(under.h, box.y + radius - under.y);
    // The max keeps bands from overlapping, which would darken the translucent shadow twice. An 11
    // pixel high panel with corner 0.5 has its radius rounded to 6, so bottom would fall one row
    // above top; it is set equal instead and the side bands vanish.
    const int bottom = std::max(top, box.y + box.h - radius - under.y);
    const int left = std::min(under.w, box.x + radius - under.x);
    const int right = std::max(left, box.x + box.w - radius - under.x);
    const SDL_Rect bands[] = {{0, 0, under.w, top},
                              {0, bottom, under.w, under.h - bottom},
                              {0, top, left, bottom - top},
                              {right, top, under.w - right, bottom - top}};
    for (const SDL_Rect& band : bands) {
        if (band.w <= 0 || band.h <= 0) continue;
        const SDL_Rect target = {under.x + band.x, under.y + band.y, band.w, band.h};
        SDL_RenderCopy(target_, shadow, &band, &target);
    }
}

void Renderer::DrawBursts(const Engine& engine) {
    for (const auto& [effect, progress] : LiveEffects::RunningBursts(engine)) {
        // An effect on an element without an area (a controller object) bursts over the upper screen.
        Rect world = effect->element().WorldRect();
        if (world.w <= 0 || world.h <= 0) {
            world = {0, 0, letterbox_.canvasWidth(), letterbox_.canvasHeight() * 0.6f};
        }
        const float scale = letterbox_.scale();
        const float centreX = letterbox_.ToOutputX(world.x + world.w / 2);
        const float centreY = letterbox_.ToOutputY(world.y + world.h / 2);
        // The burst reaches 40 reference pixels past the longer half side. A 60 by 60 element
        // gives 70 and grow 1, one 300 wide gives 190 and about 1.27, and from 460 wide on grow
        // stays at 1.8.
        const float reachRef = std::max(world.w, world.h) / 2 + 40;
        const float reach = reachRef * scale;
        const float grow = std::clamp(reachRef / 150, 1.0f, 1.8f);

        // A warm flash that swells and fades in the first part of the burst.
        if (progress < 0.4f) {
            const float t = progress / 0.4f;
            // Over the first 0.4 of the burst the flash widens from 0.8 to 1.4 times the reach,
            // while its alpha falls from 0.8 through 0.2 at half time to 0.
            const int side = static_cast<int>(std::lround(reach * (0.8f + 0.6f * t)));
            const PictureCache::Texture flash = pictures_.Picture(kFlash, side, side);
            if (flash.texture) {
                SDL_SetTextureBlendMode(flash.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(flash.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(flash.texture, ColorByte(0.8f * (1 - t) * (1 - t)));
                const SDL_Rect spot = {static_cast<int>(std::lround(centreX)) - side / 2,
                                       static_cast<int>(std::lround(centreY)) - side / 2, side, side};
                SDL_RenderCopy(target_, flash.texture, nullptr, &spot);
            }
        }

        // Sparkles shoot out fast and slow down, and stay bright until late: at progress 0.5 they
        // have gone 0.875 of their way and still have 0.75 of their alpha.
        const float travel = 1 - (1 - progress) * (1 - progress) * (1 - progress);
        const float fadeOut = 1 - progress * progress;
        for (int i = 0; i < kSparklesPerBurst; ++i) {
            // Progress is left out of the seed, so a sparkle keeps its direction, distance and
            // size from frame to frame, while playCount gives the next play another pattern. The
            // wide step between sparkles leaves seed + 1 and seed + 2 free for further values of
            // the same one.
            const std::uint32_t seed = static_cast<std::uint32_t>(effect->playCount * 7919 + i * 104729);
            const float angle = Unit(seed) * 6.2831853f;
            const float distance = (0.25f + 0.75f * Unit(seed + 1)) * reach * travel;
            const float x = centreX + std::cos(angle) * distance;
            // Screen y grows downwards, so the last term makes sparkles sink, by 60 reference
            // pixels at the end.
            const float y = centreY + std::sin(angle) * distance + 60 * scale * progress * progress;
            // Swings between 0.5 and 1; adding i shifts the phase, so the sparkles don't flicker
            // in step.
            const float twinkle = 0.75f + 0.25f * std::sin(progress * 40 + static_cast<float>(i));
            const float sizeRef = (14 + 22 * Unit(seed + 2)) * grow * (1 - 0.4f * progress);
            const int size = std::max(2, static_cast<int>(std::lround(sizeRef * scale)));
            SDL_Texture* sparkle = pictures_.Sparkle(size);
            if (!sparkle) continue;
            const SDL_Color& tint = kSparkleColors[i % 4];
            // Set for every copy, since neighbouring sparkles differ in tint and alpha but may use
            // the same texture. The picture is white, so the tint comes out unchanged.
            SDL_SetTextureColorMod(sparkle, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(sparkle, ColorByte(fadeOut * twinkle));
            const SDL_Rect spot = {static_cast<int>(std::lround(x)) - size / 2,
                                   static_cast<int>(std::lround(y)) - size / 2, size, size};
            SDL_RenderCopy(target_, sparkle, nullptr, &spot);
        }
    }
}

void Renderer::DrawFocusRing(const Engine& engine, const Element& element) {
    const Rect world = element.WorldRect();
    const PictureStyle* own = engine.catalogue().Picture(element.picture);
    // A radius in reference pixels, from the style's fraction of the shorter side.
    const float corner = (own && own->corner > 0 ? own->corner : kRingCorner) * std::min(world.w, world.h);
    // The dark ring first, the bright band over its middle.
    const float outset = kRingGap + kRingBand + 2 * kRingEdge;
    // Insets are measured inwards from the ring's outer edge, 2.5 + 3.5 + 2 * 1.25 = 8.5 outside
    // the element. The dark band covers 8.5 down to 2.5 and the bright one 7.25 down to 3.75,
    // which leaves 1.25 of dark on either side and the gap of 2.5 free.
    const struct {
        float inset, width;
        Color color;
    } bands[] = {{0, kRingBand + 2 * kRingEdge, kRingEdgeColor}, {kRingEdge, kRingBand, kRingColor}};
    for (const auto& band : bands) {
        const float grow = outset - band.inset;
        const SDL_Rect box =
            letterbox_.ToPixels(world.x - grow, world.y - grow, world.w + 2 * grow, world.h + 2 * grow);
        if (box.w <= 0 || box.h <= 0 || box.w > kLargestPicture || box.h > kLargestPicture) return;
        const float side = static_cast<float>(std::min(box.w, box.h));
        const float scale = letterbox_.scale();
        PictureStyle style{PictureShape::Panel, {0, 0, 0, 0}, band.color, 0, 0};
        style.corner = std::min(0.5f, (corner + grow) * scale / side);
        style.line = std::min(0.5f, band.width * scale / side);
        const PictureCache::Texture picture = pictures_.Picture(style, box.w, box.h);
        if (!picture.texture) return;
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture.texture, 255);
        SDL_RenderCopy(target_, picture.texture, nullptr, &box);
    }
}
