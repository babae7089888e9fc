#include "backends/sdl/InterstitialOverlay.h"

#include <algorithm>
#include <climits>

#include "render/Letterbox.h"

InterstitialOverlay::InterstitialOverlay(Clock clock) : clock_(SteadyClock::Or(std::move(clock))) {}

void InterstitialOverlay::Open(const HouseAdCreative& card) {
    card_ = card;
    openedAt_ = clock_();
    ++opened_;
}

int InterstitialOverlay::SecondsLeft() const {
    if (!showing()) return 0;
    const Micros left = kCountdown - (clock_() - openedAt_);
    if (left <= 0) return 0;
    return static_cast<int>((left + kMicrosPerSecond - 1) / kMicrosPerSecond);
}

int InterstitialOverlay::WaitMillis() const {
    if (!showing() || Closable()) return -1;
    const Micros left = kCountdown - (clock_() - openedAt_);
    const Micros toTick = left - (SecondsLeft() - 1) * kMicrosPerSecond;
    return static_cast<int>(std::clamp<Micros>((toTick + 999) / 1000, 1, INT_MAX));
}

Rect InterstitialOverlay::CloseButtonOn(int outputWidth, int outputHeight, int windowWidth) {
    const Letterbox box(outputWidth, outputHeight, Letterbox::kReferenceWidth, Letterbox::kReferenceHeight);
    const float windowPerOutput = outputWidth > 0 && windowWidth > 0
                                      ? static_cast<float>(windowWidth) / static_cast<float>(outputWidth)
                                      : 1;
    const float windowPerReference = box.scale() * windowPerOutput;
    const float side = std::max(kCloseButton.w, kSmallestClose / windowPerReference);
    const float right = kCloseButton.x + kCloseButton.w;
    return {right - side, kCloseButton.y, side, side};
}

bool InterstitialOverlay::Press(float x, float y, const Rect& close) {
    if (!Closable() || !close.Contains(x, y)) return false;
    card_.reset();
    return true;
}

bool InterstitialOverlay::Back() {
    if (!Closable()) return false;
    card_.reset();
    return true;
}

std::uint64_t InterstitialOverlay::Signature() const {
    if (!showing()) return 0;
    return opened_ * 16 + static_cast<std::uint64_t>(SecondsLeft()) + 1;
}
