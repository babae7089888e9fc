#include "render/TextPainter.h"

#include <algorithm>

#include "render/ColorByte.h"

namespace {

std::string FontPath(TextFace face) {
    switch (face) {
        case TextFace::Regular:
            return std::string(NOTAKTO_FONT_DIR) + "/DejaVuSans.ttf";
        case TextFace::Bold:
            return std::string(NOTAKTO_FONT_DIR) + "/DejaVuSans-Bold.ttf";
        case TextFace::Display:
            return NOTAKTO_DISPLAY_FONT;
    }
    return {};
}

}  // namespace

TextFace TextPainter::FaceOf(const ElementProperties& element) {
    if (element.textDisplay) return TextFace::Display;
    return element.textBold ? TextFace::Bold : TextFace::Regular;
}

TTF_Font* TextPainter::Font(int pixelSize, TextFace face) {
    return fonts_
        .Get(std::make_pair(pixelSize, face),
             [&] {
                 TTF_Font* font = ttf_.ready ? TTF_OpenFont(FontPath(face).c_str(), pixelSize) : nullptr;
                 // Without the display face its texts are drawn in the bold one.
                 if (!font && face == TextFace::Display && ttf_.ready)
                     font = TTF_OpenFont(FontPath(TextFace::Bold).c_str(), pixelSize);
                 return std::make_pair(std::unique_ptr<TTF_Font, FontDeleter>(font), std::size_t{0});
             })
        .get();
}

TextPainter::Rendered TextPainter::Render(const Key& key) {
    const auto& [text, pixelSize, face, boxW, boxH, align] = key;
    Rendered rendered;
    int wrapWidth = boxW;
    TTF_Font* font = Font(pixelSize, face);
    int width = 0;
    const bool measured = font && text.find('\n') == std::string::npos &&
                          TTF_SizeUTF8(font, text.c_str(), &width, nullptr) == 0;
    if (measured && (boxW <= 0 || width <= boxW)) wrapWidth = 0;  // one line as it stands
    if (measured && boxW > 0 && width > boxW &&
        (boxH < 2 * TTF_FontLineSkip(font) || width * 4 <= boxW * 5)) {
        // A little too wide, or in a box one line high: the text shrinks to the box's width rather than
        // break onto a second line. Longer texts in taller boxes wrap.
        wrapWidth = 0;
        const int fit = std::max(1, boxW * 23 / 25);  // a little air on both sides
        int size = pixelSize;
        while (font && size > 1 && width > fit) {
            size = std::min(size - 1, std::max(1, size * fit / width));
            font = Font(size, face);
            if (font && TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) break;
        }
    }
    if (font) {
        TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
        const SDL_Color white = {255, 255, 255, 255};
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth))) {
            rendered.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
            rendered.width = surface->w;
            rendered.height = surface->h;
            SDL_FreeSurface(surface);
            if (rendered.texture) SDL_SetTextureBlendMode(rendered.texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    return rendered;
}

const TextPainter::Rendered* TextPainter::Cached(const std::string& text, int pixelSize, TextFace face,
                                                 TextAlign align, const SDL_Rect& box) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    const Key key(text, pixelSize, face, std::max(0, box.w), std::max(0, box.h), align);
    const Rendered& rendered = texts_.Get(key, [&] {
        Rendered made = Render(key);
        const std::size_t bytes =
            static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height) * 4;
        return std::make_pair(std::move(made), bytes);
    });
    return rendered.texture ? &rendered : nullptr;
}

SDL_Rect TextPainter::Place(const Rendered& rendered, TextAlign align, const SDL_Rect& box) {
    SDL_Rect target = {box.x, box.y + (box.h - rendered.height) / 2, rendered.width, rendered.height};
    if (align == TextAlign::Center) target.x = box.x + (box.w - rendered.width) / 2;
    if (align == TextAlign::Right) target.x = box.x + box.w - rendered.width;
    return target;
}

SDL_Rect TextPainter::Extent(const std::string& text, int pixelSize, TextFace face, TextAlign align,
                             const SDL_Rect& box) {
    const Rendered* rendered = Cached(text, pixelSize, face, align, box);
    return rendered ? Place(*rendered, align, box) : SDL_Rect{box.x, box.y, 0, 0};
}

void TextPainter::Draw(const std::string& text, int pixelSize, TextFace face, TextAlign align, Color color,
                       const SDL_Rect& box) {
    if (color.a <= 0) return;
    const Rendered* rendered = Cached(text, pixelSize, face, align, box);
    if (!rendered) return;
    SDL_Texture* texture = rendered->texture.get();
    const SDL_Rect target = Place(*rendered, align, box);
    // A soft shadow just below the glyphs keeps labels readable on any ground.
    SDL_Rect shadow = target;
    shadow.y += std::max(1, pixelSize / 16);
    SDL_SetTextureColorMod(texture, 0, 0, 0);
    SDL_SetTextureAlphaMod(texture, ColorByte(color.a * 0.35f));
    SDL_RenderCopy(renderer_, texture, nullptr, &shadow);
    SDL_SetTextureColorMod(texture, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b));
    SDL_SetTextureAlphaMod(texture, ColorByte(color.a));
    SDL_RenderCopy(renderer_, texture, nullptr, &target);
}

void TextPainter::EndFrame() {
    texts_.EndFrame();
    fonts_.EndFrame();
}
