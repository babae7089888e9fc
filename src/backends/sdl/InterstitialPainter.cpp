#include "backends/sdl/InterstitialPainter.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/InterstitialOverlay.h"
#include "platform/PictureStyle.h"
#include "render/ColorByte.h"

namespace {

constexpr Color kCover{0.03f, 0.04f, 0.08f, 1};
constexpr Color kCardFill{0.11f, 0.13f, 0.22f, 1};
constexpr Color kTile{0.93f, 0.94f, 0.97f, 1};
constexpr Color kInk{0.08f, 0.10f, 0.17f, 1};
constexpr Color kSoft{0.75f, 0.80f, 0.92f, 1};
constexpr Color kBlockedFill{0.33f, 0.36f, 0.45f, 1};
constexpr Color kBlockedStroke{0.45f, 0.48f, 0.57f, 1};
constexpr Rect kCard{24, 96, 492, 800};

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

InterstitialPainter::InterstitialPainter(SDL_Renderer* target)
    : target_(target), pictures_(target), texts_(target) {}

void InterstitialPainter::Picture(const PictureStyle& style, float x, float y, float w, float h) {
    const SDL_Rect box = letterbox_.ToPixels(x, y, w, h);
    if (box.w <= 0 || box.h <= 0) return;
    const PictureCache::Texture picture = pictures_.Picture(style, box.w, box.h);
    if (!picture.texture) return;
    SDL_SetTextureBlendMode(picture.texture, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    SDL_RenderCopy(target_, picture.texture, nullptr, &box);
}

void InterstitialPainter::Text(const std::string& text, float size, bool bold, Color color, float x, float y,
                               float w, float h) {
    const int pixels = std::max(1, static_cast<int>(std::lround(size * letterbox_.scale())));
    texts_.Draw(text, pixels, bold ? TextFace::Bold : TextFace::Regular, TextAlign::Center, color,
                letterbox_.ToPixels(x, y, w, h));
}

void InterstitialPainter::Board(const HouseAdCreative& card, float x, float y, float side) {
    const int n = static_cast<int>(card.board.size());
    if (n == 0) return;
    Picture({PictureShape::Panel, {0.16f, 0.20f, 0.31f, 1}, {0.30f, 0.36f, 0.52f, 1}, 0.04f, 0.008f}, x, y,
            side, side);
    const float gap = 4 + 48.0f / static_cast<float>(n);
    const float cell = (side - gap * static_cast<float>(n + 1)) / static_cast<float>(n);
    const PictureStyle free{PictureShape::FreeCell, kTile, {0.78f, 0.81f, 0.88f, 1}, 0.14f, 0.04f};
    const PictureStyle mark{PictureShape::Cross, kTile, card.accent, 0.14f, 0.16f};
    const PictureStyle blocked{PictureShape::BlockedCell, kBlockedFill, kBlockedStroke, 0.14f, 0.06f};
    for (int r = 0; r < n; ++r) {
        const std::string& row = card.board[static_cast<std::size_t>(r)];
        for (int c = 0; c < n && c < static_cast<int>(row.size()); ++c) {
            const char state = row[static_cast<std::size_t>(c)];
            const PictureStyle& style = state == 'X' ? mark : state == '#' ? blocked : free;
            Picture(style, x + gap + static_cast<float>(c) * (cell + gap),
                    y + gap + static_cast<float>(r) * (cell + gap), cell, cell);
        }
    }
}

void InterstitialPainter::Draw(const InterstitialOverlay& overlay) {
    const HouseAdCreative* card = overlay.card();
    if (!card) return;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target_, &width, &height);
    // The card keeps the reference screen's proportions; its cover fills the rest of the output.
    letterbox_ = Letterbox(width, height, Letterbox::kReferenceWidth, Letterbox::kReferenceHeight);
    SDL_Window* window = SDL_RenderGetWindow(target_);
    int windowWidth = width;
    if (window) SDL_GetWindowSize(window, &windowWidth, nullptr);

    // A full-screen advert: nothing of the game shows through, bars included.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, ColorByte(kCover.r), ColorByte(kCover.g), ColorByte(kCover.b), 255);
    SDL_RenderFillRect(target_, nullptr);

    const Color edge = Mix(kCardFill, card->accent, 0.55f);
    Picture({PictureShape::Panel, kCardFill, edge, 0.05f, 0.008f}, kCard.x, kCard.y, kCard.w, kCard.h);
    Picture({PictureShape::Panel, Mix(kCardFill, card->accent, 0.35f), edge, 0.3f, 0.04f}, 24, 32, 64, 36);
    Text("Ad", 20, true, kTile, 24, 32, 64, 36);

    const Rect close = InterstitialOverlay::CloseButtonOn(width, height, windowWidth);
    // The disc fills the button but for a thin margin; its sign grows with it.
    const float inset = close.w / 19, grow = close.w / InterstitialOverlay::kCloseButton.w;
    if (overlay.Closable()) {
        Picture({PictureShape::Circle, kTile, kTile, 0, 0}, close.x + inset, close.y + inset,
                close.w - 2 * inset, close.h - 2 * inset);
        Text("\u00d7", 44 * grow, true, kInk, close.x, close.y - 2, close.w, close.h);
    } else {
        Picture({PictureShape::Circle, Mix(kCover, kSoft, 0.25f), kSoft, 0, 0}, close.x + inset,
                close.y + inset, close.w - 2 * inset, close.h - 2 * inset);
        Text(std::to_string(overlay.SecondsLeft()), 30 * grow, true, kTile, close.x, close.y, close.w,
             close.h);
    }

    const float left = kCard.x + 24, inner = kCard.w - 48;
    Text("Notakto & Solitaire", 22, false, kSoft, left, kCard.y + 28, inner, 32);
    Text(card->title, 60, true, kTile, left, kCard.y + 64, inner, 76);
    Text(card->tagline, 24, false, kSoft, left, kCard.y + 144, inner, 64);
    const float side = 340;
    Board(*card, kCard.x + (kCard.w - side) / 2, kCard.y + 228, side);
    Text(card->pitch, 24, false, kTile, left, kCard.y + 592, inner, 64);
    // Where to find the game, in the game's colour: a line to read, not a control to press.
    Text(card->action, 22, true, Mix(card->accent, kTile, 0.35f), left, kCard.y + 680, inner, 72);

    pictures_.EndFrame();
    texts_.EndFrame();
}
