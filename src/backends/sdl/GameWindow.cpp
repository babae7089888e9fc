#include "backends/sdl/GameWindow.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "backends/sdl/FramePacer.h"
#include "backends/sdl/HitTest.h"
#include "backends/sdl/InterstitialOverlay.h"
#include "backends/sdl/InterstitialPainter.h"
#include "backends/sdl/SdlPlatform.h"
#include "platform/Engine.h"
#include "render/AppIcon.h"
#include "render/FrameSignature.h"
#include "render/Renderer.h"

namespace {

constexpr int kIconSize = 64;

// The game's key for a key going down, when the game reads that key. Tab and the arrows repeat while
// they are held; the keys that act do not.
std::optional<Key> GameKey(const SDL_KeyboardEvent& key) {
    std::optional<Key> read;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            read = Key::Back;
            break;
        case SDLK_SPACE:
            read = Key::Space;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            read = Key::Enter;
            break;
        case SDLK_TAB:
            return (key.keysym.mod & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            break;
    }
    return key.repeat ? std::nullopt : read;
}

}  // namespace

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() {
    advertPainter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool GameWindow::Open() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return false;

    // The window takes most of the display, in the display's own shape: the layout arranges itself upright
    // on an upright display and sideways, the board beside the controls, on a wide one.
    int width = static_cast<int>(Letterbox::kReferenceWidth),
        height = static_cast<int>(Letterbox::kReferenceHeight);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        width = std::max(1, static_cast<int>(usable.w * 0.95f));
        height = std::max(1, static_cast<int>(usable.h * 0.95f));
    }
    window_ = SDL_CreateWindow("Notakto & Solitaire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, 180, 320);
    SetIcon();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    return renderer_ != nullptr;
}

void GameWindow::SetIcon() {
    std::vector<std::uint32_t> pixels = AppIcon::Draw(kIconSize);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSize, kIconSize, 32,
                                                           kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

std::optional<PressTracker::Pointer> GameWindow::PointerOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive again as mouse presses; they are taken from the finger events only.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            return PressTracker::Pointer{true, 0};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            return PressTracker::Pointer{true, 0};
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return PressTracker::Pointer{false, event.tfinger.fingerId};
        default:
            break;
    }
    return std::nullopt;
}

bool GameWindow::PressPosition(const SDL_Event& event, float& x, float& y, bool onAdvert) const {
    if (!PointerOf(event)) return false;
    int outputW = 0, outputH = 0, windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    float pixelX = 0, pixelY = 0;
    if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP || event.type == SDL_FINGERMOTION) {
        pixelX = event.tfinger.x * outputW;
        pixelY = event.tfinger.y * outputH;
    } else {
        if (windowW <= 0 || windowH <= 0) return false;
        const bool moved = event.type == SDL_MOUSEMOTION;
        pixelX = ((moved ? event.motion.x : event.button.x) + 0.5f) * outputW / windowW;
        pixelY = ((moved ? event.motion.y : event.button.y) + 0.5f) * outputH / windowH;
    }
    const Letterbox box =
        onAdvert ? Letterbox(outputW, outputH, Letterbox::kReferenceWidth, Letterbox::kReferenceHeight)
                 : Letterbox(outputW, outputH);
    x = box.ToReferenceX(pixelX);
    y = box.ToReferenceY(pixelY);
    return true;
}

void GameWindow::FollowPointer(bool following) {
    // Movement matters only while a press is under way (sliding off cancels it); otherwise, queued, it would
    // wake the loop many times a second.
    const int state = following ? SDL_ENABLE : SDL_IGNORE;
    SDL_EventState(SDL_MOUSEMOTION, state);
    SDL_EventState(SDL_FINGERMOTION, state);
}

void GameWindow::CancelPress() {
    press_.Reset();
    FollowPointer(false);
    redraw_ = true;
}

bool GameWindow::ChangesDisplay(const SDL_Event& event) {
    return event.type == SDL_DISPLAYEVENT ||
           (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED));
}

bool GameWindow::IsInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            return PointerOf(event).has_value();
        case SDL_KEYDOWN:
            return GameKey(event.key).has_value();
        default:
            return false;
    }
}

void GameWindow::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT) {
        closed_ = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        const Uint8 change = event.window.event;
        if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
            change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_RESTORED) {
            redraw_ = true;
        }
        return;
    }
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        redraw_ = true;
        return;
    }
    if (event.type == SDL_KEYDOWN) {
        if (const std::optional<Key> key = GameKey(event.key)) engine.QueueKey(*key);
        return;
    }
    const std::optional<PressTracker::Pointer> pointer = PointerOf(event);
    float x = 0, y = 0;
    const Scene* scene = engine.activeScene();
    if (!pointer || !scene || !PressPosition(event, x, y)) return;
    // What the frame shows where the pointer is: the control goes down with the pointer, is drawn pressed
    // while the pointer stays on it, and acts when the pointer is lifted over it.
    Element* hit = HitTest::Find(scene->root(), x, y);
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
        if (!press_.Down(*pointer, x, y, hit)) return;
        FollowPointer(true);
        redraw_ = true;
    } else if (event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERMOTION) {
        if (press_.Move(*pointer, hit)) redraw_ = true;
    } else if (press_.Holds(*pointer)) {
        if (Element* control = press_.Up(*pointer, hit)) engine.QueuePress(*control);
        FollowPointer(false);
        redraw_ = true;
    }
}

std::vector<SDL_Event> GameWindow::WaitForEvents(int millis) {
    std::vector<SDL_Event> events;
    SDL_Event event;
    const bool woken =
        millis < 0 ? SDL_WaitEvent(&event) : millis > 0 && SDL_WaitEventTimeout(&event, millis);
    if (woken) events.push_back(event);
    while (SDL_PollEvent(&event)) events.push_back(event);
    return events;
}

void GameWindow::AdvertTurn(InterstitialOverlay& overlay, SdlPlatform& platform, int waitMillis) {
    for (const SDL_Event& event : WaitForEvents(waitMillis)) {
        float x = 0, y = 0;
        if (event.type == SDL_QUIT) {
            closed_ = true;
        } else if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
                   event.type == SDL_RENDER_DEVICE_RESET) {
            advertRedraw_ = true;
        } else if (event.type == SDL_KEYDOWN && GameKey(event.key) == Key::Back) {
            overlay.Back();
        } else if (IsInput(event) && PressPosition(event, x, y, true)) {
            // The close button, like every control, acts when the press that went down on it lifts on it.
            const PressTracker::Pointer pointer = *PointerOf(event);
            int outputW = 0, outputH = 0, windowW = 0;
            SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
            SDL_GetWindowSize(window_, &windowW, nullptr);
            const Rect close = InterstitialOverlay::CloseButtonOn(outputW, outputH, windowW);
            if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
                press_.Down(pointer, x, y, nullptr);
            } else if (press_.Holds(pointer)) {
                const bool onClose = close.Contains(press_.downX(), press_.downY());
                press_.Up(pointer, nullptr);
                if (onClose) overlay.Press(x, y, close);
            }
        }
    }
    platform.ReportCaptureFailures();
    if (!closed_ && overlay.showing() && (advertRedraw_ || overlay.Signature() != advertDrawn_))
        DrawAdvert(overlay);
}

void GameWindow::DrawAdvert(InterstitialOverlay& overlay) {
    advertPainter_->Draw(overlay);
    SDL_RenderPresent(renderer_);
    advertDrawn_ = overlay.Signature();
    advertRedraw_ = false;
}

void GameWindow::Present(Engine& engine, SdlPlatform& platform, Renderer& drawer, std::uint64_t signature) {
    const Element* held = press_.Pressed();
    const Element* pressed = held && held->ActiveInHierarchy() ? held : nullptr;
    // A screenshot shows the screen without the focus ring; the frame on screen has it.
    const bool capturing = platform.capturesPending();
    drawer.Draw(engine, pressed, capturing ? FocusRing::LeftOut : FocusRing::Shown);
    platform.WriteCaptures();
    if (capturing && engine.FocusRingElement()) drawer.Draw(engine, pressed);
    SDL_RenderPresent(renderer_);
    drawn_ = signature;
    redraw_ = false;
}

void GameWindow::Start(Engine& engine, SdlPlatform& platform, Renderer& drawer) {
    FollowPointer(false);
    advertPainter_ = std::make_unique<InterstitialPainter>(renderer_);
    Present(engine, platform, drawer, FrameSignature::Of(engine));
    lastFrame_ = SDL_GetPerformanceCounter();
}

Micros GameWindow::SinceLastFrame(Uint64 now) const {
    const double ticksPerMicro = static_cast<double>(SDL_GetPerformanceFrequency()) / 1e6;
    return static_cast<Micros>(static_cast<double>(now - lastFrame_) / ticksPerMicro);
}

int GameWindow::WaitMillis(const Engine& engine, SdlPlatform& platform) const {
    const InterstitialOverlay& advert = platform.Adverts().overlay();
    if (advert.showing()) return advert.WaitMillis();
    return pacer_.WaitMillis(engine, SinceLastFrame(SDL_GetPerformanceCounter()));
}

bool GameWindow::Turn(Engine& engine, SdlPlatform& platform, Renderer& drawer, int waitMillis, Micros early) {
    InterstitialOverlay& advert = platform.Adverts().overlay();
    if (advert.showing()) {
        AdvertTurn(advert, platform, waitMillis);
        if (!advert.showing() && !closed_) {
            // The game stood still under the advert: its time starts again where it stopped.
            lastFrame_ = SDL_GetPerformanceCounter();
            press_.Reset();
            FollowPointer(false);
            Present(engine, platform, drawer, FrameSignature::Of(engine));
        }
        return !closed_ && !platform.quitRequested();
    }

    const std::vector<SDL_Event> events = WaitForEvents(waitMillis);
    const Uint64 now = SDL_GetPerformanceCounter();
    Micros elapsed = SinceLastFrame(now);
    // A display that changed, or a window moved to another, is shown in the next frame, as input is.
    const bool input = std::any_of(events.begin(), events.end(), IsInput) ||
                       std::any_of(events.begin(), events.end(), ChangesDisplay);
    const bool frameDue = pacer_.FrameDue(engine, elapsed + early, input);
    // The time slept toward a due routine passes first; the input belongs to the last frame.
    if (frameDue) elapsed = pacer_.CatchUp(engine, elapsed);
    for (const SDL_Event& event : events) Handle(event, engine);
    platform.ReportCaptureFailures();
    if (closed_) return false;
    if (frameDue) {
        lastFrame_ = now;
        pacer_.Frame(engine, elapsed, input);
        platform.AfterFrame();
    }
    if (advert.showing()) {
        // The frame opened an advert: it covers the game from now on, and takes every press and key.
        press_.Reset();
        FollowPointer(false);
        DrawAdvert(advert);
    } else if (const bool mustDraw = redraw_ || platform.capturesPending(); mustDraw || frameDue) {
        const std::uint64_t signature = FrameSignature::Of(engine);
        if (mustDraw || signature != drawn_) Present(engine, platform, drawer, signature);
    }
    return !platform.quitRequested();
}

int GameWindow::Run(Engine& engine, SdlPlatform& platform, Renderer& drawer) {
    Start(engine, platform, drawer);
    while (!platform.quitRequested() && Turn(engine, platform, drawer, WaitMillis(engine, platform))) {
    }
    return 0;
}
