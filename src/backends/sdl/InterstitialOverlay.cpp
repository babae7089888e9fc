#include "backends/sdl/InterstitialOverlay.h"

#include <algorithm>
#include <climits>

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

bool InterstitialOverlay::Press(float x, float y) {
    if (!Closable() || !kCloseButton.Contains(x, y)) return false;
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
