#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/Color.h"
#include "platform/Element.h"
#include "render/FrameCache.h"
#include "render/OwnedTexture.h"

// The faces labels are drawn in: DejaVu Sans and its bold for every text, and for the display
// texts (titles and outcomes) League Spartan ExtraBold.
enum class TextFace { Regular, Bold, Display };

// Draws labels through SDL_ttf. Each rendered string is kept as a texture and drawn again
// from there, so a frame that shows the same texts as the last costs only the copies.
class TextPainter {
  public:
    // Rendered strings (and their pixel bytes) and open fonts kept beyond what one frame uses.
    static constexpr CacheBounds kTextBounds = {400, 16u << 20};
    static constexpr CacheBounds kFontBounds = {16, ~std::size_t{0}};

    explicit TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Draws text at pixelSize, centred vertically in box and aligned across it. Text a little wider than
    // the box, or in a box one line high, is shrunk to fit; longer text wraps onto more lines.
    void Draw(const std::string& text, int pixelSize, TextFace face, TextAlign align, Color color,
              const SDL_Rect& box);
    // Where Draw puts the text in box; empty when it draws nothing.
    SDL_Rect Extent(const std::string& text, int pixelSize, TextFace face, TextAlign align,
                    const SDL_Rect& box);
    // The face an element's text is drawn in.
    static TextFace FaceOf(const ElementProperties& element);
    // Drops the strings and fonts used longest ago once a cache is past its bounds.
    void EndFrame();

  private:
    // SDL_ttf stays initialised for as long as the painter's fonts are open.
    struct TtfSession {
        TtfSession() : ready(TTF_Init() == 0) {}
        ~TtfSession() {
            if (ready) TTF_Quit();
        }
        TtfSession(const TtfSession&) = delete;
        TtfSession& operator=(const TtfSession&) = delete;
        bool ready;
    };
    struct FontDeleter {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    struct Rendered {
        OwnedTexture texture;
        int width = 0;
        int height = 0;
    };
    using Key = std::tuple<std::string, int, TextFace, int, int, TextAlign>;

    TTF_Font* Font(int pixelSize, TextFace face);
    Rendered Render(const Key& key);
    // The rendered string from the cache (rendered now if it is not there); null when it shows nothing.
    const Rendered* Cached(const std::string& text, int pixelSize, TextFace face, TextAlign align,
                           const SDL_Rect& box);
    static SDL_Rect Place(const Rendered& rendered, TextAlign align, const SDL_Rect& box);

    SDL_Renderer* renderer_;
    TtfSession ttf_;  // before the fonts, so that it ends after them
    FrameCache<std::pair<int, TextFace>, std::unique_ptr<TTF_Font, FontDeleter>> fonts_{kFontBounds};
    FrameCache<Key, Rendered> texts_{kTextBounds};
};
