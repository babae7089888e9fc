#pragma once
#include <memory>
#include <string>

// A request for an advert. The app asks with no options (no keywords, no targeting).
struct AdRequest {};

// One full-screen (interstitial) advert of the advert service: loaded once, shown at most once. Loading
// runs inside the service; the object only says whether it has finished. An object lives no longer than
// the client that made it (the engine and its scenes go before the platform).
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    // Starts loading; returns at once.
    virtual void LoadAd(const AdRequest& request) = 0;
    // Has an advert been loaded and not yet shown? A load that cannot be served never reports loaded.
    virtual bool IsLoaded() const = 0;
    // Shows the loaded advert over the app; does nothing when none is loaded.
    virtual void Show() = 0;
};

// The advert service client. Releasing an advert object cancels its load.
class AdClient {
  public:
    virtual ~AdClient() = default;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual AdRequest BuildRequest() { return AdRequest{}; }
};
