#include "backends/web/BrowserSession.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>

#include "backends/sdl/AudioOutput.h"
#include "backends/sdl/Mixer.h"
#include "backends/sdl/SdlPlatform.h"
#include "backends/web/BrowserPage.h"
#include "backends/web/PageAccess.h"
#include "backends/web/PageAudio.h"
#include "backends/web/PageFacts.h"
#include "backends/web/PageProbe.h"
#include "platform/Engine.h"
#include "render/FrameSignature.h"
#include "render/Renderer.h"

namespace {

// About a third of a second: long enough for the back key's frame and the first frames of what it starts.
constexpr int kBackTurns = 20;
// The loop sleeps only when the next frame is due later than this: in between it keeps the display's pace.
constexpr int kShortestSleepMillis = 40;
// The browser calls at the display's pace, 16.7 ms apart at 60 Hz give or take a millisecond or two: a frame
// may come this much ahead of the frame period. At 120 Hz every other call runs a frame.
constexpr Micros kEarlyFrame = 4'000;

}  // namespace

BrowserSession* BrowserSession::current_ = nullptr;

BrowserSession::BrowserSession(const LaunchOptions& options) {
    if (!window_.Open()) return;
    mixer_ = std::make_unique<Mixer>(AudioOutput::kSampleRate);
    // The browser holds the sound back until the first touch; SDL resumes it then.
    audio_ = std::make_unique<AudioOutput>(*mixer_);
    platform_ =
        std::make_unique<SdlPlatform>(options.dataDir, audio_->ok() ? mixer_.get() : nullptr, options.adFill);
    platform_->SetRenderer(window_.renderer());
    platform_->SystemFacts().SetSources(&PageFacts::Host, &PageFacts::Display);
    platform_->SystemFacts().SetGraphics(PageFacts::Graphics());
    if (audio_->ok()) pageAudio_ = std::make_unique<PageAudio>(*mixer_);
    drawer_ = std::make_unique<Renderer>(window_.renderer());
    auto engine = std::make_unique<Engine>(*platform_, options.seed, options.resetProcessValues);
    if (options.setUp && !options.setUp(*engine)) return;
    engine_ = std::move(engine);
    access_ = std::make_unique<PageAccess>(*engine_, *platform_, window_.window(), window_.renderer());
    platform_->SetAnnouncer(&PageAccess::Say);
}

BrowserSession::~BrowserSession() {
    if (current_ == this) current_ = nullptr;
    SDL_DelEventWatch(&BrowserSession::Watch, this);
    if (wakeTimer_ != 0) emscripten_clear_timeout(wakeTimer_);
    PageProbe::Attach(nullptr, nullptr, nullptr);
}

void BrowserSession::Start() {
    PageProbe::Attach(engine_.get(), window_.window(), window_.renderer());
    window_.Start(*engine_, *platform_, *drawer_);
    current_ = this;
    BrowserPage::FirstFrameShown();
    access_->Follow();
    // Every event the game takes (touches, clicks, keys, the window's changes) wakes a sleeping loop.
    SDL_AddEventWatch(&BrowserSession::Watch, this);
    emscripten_set_main_loop_arg(&BrowserSession::Tick, this, 0, false);
}

void BrowserSession::Tick(void* session) {
    static_cast<BrowserSession*>(session)->Turn();
}

void BrowserSession::WakeUp(void* session) {
    auto* self = static_cast<BrowserSession*>(session);
    self->wakeTimer_ = 0;
    self->Wake();
}

int BrowserSession::Watch(void* session, SDL_Event*) {
    static_cast<BrowserSession*>(session)->Wake();
    return 1;
}

void BrowserSession::Wake() {
    if (!sleeping_) return;
    sleeping_ = false;
    if (wakeTimer_ != 0) emscripten_clear_timeout(wakeTimer_);
    wakeTimer_ = 0;
    emscripten_resume_main_loop();
}

void BrowserSession::TurnNow() {
    if (turning_) return;
    Wake();
    Turn();
}

void BrowserSession::SleepWhenStill(int soundWait) {
    if (backTurns_ > 0) return;
    int wait = window_.WaitMillis(*engine_, *platform_);
    if (soundWait >= 0) wait = wait < 0 ? soundWait : std::min(wait, soundWait);
    if (wait >= 0 && wait < kShortestSleepMillis) return;
    emscripten_pause_main_loop();
    sleeping_ = true;
    if (wait > 0) wakeTimer_ = emscripten_set_timeout(&BrowserSession::WakeUp, wait, this);
}

void BrowserSession::Turn() {
    if (BrowserPage::TakeBackGesture()) {
        SDL_Event back{};
        back.type = SDL_KEYDOWN;
        back.key.keysym.sym = SDLK_AC_BACK;
        SDL_PushEvent(&back);
        beforeBack_ = FrameSignature::Of(*engine_);
        backOverAdvert_ = platform_->Adverts().overlay().showing();
        backTurns_ = kBackTurns;
    }
    turning_ = true;
    const bool running = window_.Turn(*engine_, *platform_, *drawer_, 0, kEarlyFrame);
    turning_ = false;
    // Over the advert the back key closes it once it can be closed, and does nothing before: the page stays
    // either way, as the app stays on a phone.
    if (backTurns_ > 0 && --backTurns_ == 0)
        BrowserPage::BackGestureDone(backOverAdvert_ || FrameSignature::Of(*engine_) != beforeBack_);
    if (running) {
        access_->Follow();
        SleepWhenStill(pageAudio_ ? pageAudio_->Follow(static_cast<Micros>(emscripten_get_now() * 1000))
                                  : -1);
        return;
    }
    // The game has quit: the loop stops and the session goes, with its sound.
    emscripten_cancel_main_loop();
    BrowserPage::Closed();
    delete this;
}
