#pragma once
#include <memory>
#include <optional>
#include <string>

#include "backends/sdl/HouseAdLoader.h"
#include "backends/sdl/InterstitialOverlay.h"
#include "platform/AdClient.h"
#include "platform/Time.h"

// The advert service of the windowed app: a house-advert network of our own, whose cards tell of this
// app's games. It serves the units named "house/..." only: a load for any other unit, or any load when no
// fill time is set, is never served. Loads run on the loader's thread and are ready after the fill time;
// the network serves its cards in turn. A shown advert opens the overlay, which the window draws over the
// game until the player closes it.
class HouseAdClient : public AdClient {
  public:
    static constexpr const char* kUnitPrefix = "house/";

    // fill: how long a load takes; none: loads are never served. clock: the time the loads and the
    // overlay's countdown run by (default: the system's steady clock).
    explicit HouseAdClient(std::optional<Micros> fill, const SteadyClock::Source& clock = {});

    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;

    InterstitialOverlay& overlay() { return overlay_; }
    const InterstitialOverlay& overlay() const { return overlay_; }
    HouseAdLoader& loader() { return loader_; }

  private:
    friend class HouseInterstitial;
    // Starts a load for the advert; returns the card it will show, or none when it cannot be served.
    std::optional<std::size_t> Serve(const std::string& unitId,
                                     const std::shared_ptr<HouseAdLoader::Load>& load);
    void Present(std::size_t card);

    std::optional<Micros> fill_;
    std::size_t served_ = 0;
    InterstitialOverlay overlay_;
    HouseAdLoader loader_;
};
