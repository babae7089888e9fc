#pragma once
#include <cstdint>
#include <optional>

#include "backends/sdl/HouseAdCreative.h"
#include "backends/sdl/SteadyClock.h"
#include "platform/Rect.h"
#include "platform/Time.h"

// A shown interstitial advert: a full-screen card over the game that takes every press and key while it
// shows. Its close button appears after a countdown; pressing it (or the back key, from then on) closes the
// card, and the game's screen is uncovered as it was. Positions are in reference pixels (540 x 960).
class InterstitialOverlay {
  public:
    using Clock = SteadyClock::Source;

    static constexpr Micros kCountdown = 3 * kMicrosPerSecond;
    // The close button on the reference screen; on a small screen it grows about its top right corner,
    // so that it is never less than kSmallestClose window (or CSS) pixels across.
    static constexpr Rect kCloseButton{444, 14, 76, 76};
    static constexpr float kSmallestClose = 48;
    // The close button on an output of outputWidth x outputHeight pixels shown windowWidth pixels wide.
    static Rect CloseButtonOn(int outputWidth, int outputHeight, int windowWidth);

    // clock gives the time the countdown runs by; the default is the system's steady clock.
    explicit InterstitialOverlay(Clock clock = {});

    void Open(const HouseAdCreative& card);
    bool showing() const { return card_.has_value(); }
    const HouseAdCreative* card() const { return card_ ? &*card_ : nullptr; }
    // Whole seconds of the countdown still to run (3, 2, 1), 0 once the card can be closed.
    int SecondsLeft() const;
    bool Closable() const { return showing() && SecondsLeft() == 0; }
    // How long the window may sleep before the card looks different, in milliseconds: until the next
    // second of the countdown; -1 when nothing changes until input.
    int WaitMillis() const;
    // A press at a reference position: closes the card when it lands on the close button that shows
    // (close: where it is on this output). Returns true when the card closed.
    bool Press(float x, float y, const Rect& close = kCloseButton);
    // The back key: closes the card once it can be closed. Returns true when the card closed.
    bool Back();
    // Changes whenever the card looks different, so that the window draws only then.
    std::uint64_t Signature() const;

  private:
    Clock clock_;
    std::optional<HouseAdCreative> card_;
    Micros openedAt_ = 0;
    std::uint64_t opened_ = 0;  // how many cards were opened: each new card looks new
};
