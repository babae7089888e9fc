#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/AdClient.h"
#include "platform/Time.h"

// The advert service of a run without window: every load and every show is echoed ("ad: load",
// "ad: show"), and an advert counts as loaded once the fill time has passed on the run's clock since its
// load was asked for. Without a fill time no advert ever loads.
class HeadlessAdClient : public AdClient {
  public:
    using Echo = std::function<void(const std::string&)>;
    using Clock = std::function<Micros()>;

    explicit HeadlessAdClient(Echo echo);

    // fill: how long a load takes; none: loads are never served.
    void SetFill(std::optional<Micros> fill) { fill_ = fill; }
    // The clock that loads are timed by (the engine's virtual time); until one is set, time stands at 0.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;

  private:
    friend class HeadlessInterstitial;
    Micros Now() const { return clock_ ? clock_() : 0; }

    Echo echo_;
    Clock clock_;
    std::optional<Micros> fill_ = kMicrosPerSecond;
};
