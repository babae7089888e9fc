#pragma once
#include <memory>

#include "platform/AdClient.h"
#include "platform/Component.h"

// Loads an interstitial advert as soon as its screen starts and shows it when asked, through the
// platform's advert service client. It holds one advert object at a time; every request replaces it.
class GoogleAdvertise : public Component {
  public:
    const char* ClassName() const override { return "GoogleAdvertise"; }
    void Start() override;
    void DescribeFields(FieldTable& table) const override;

    // Logs, makes a new advert object for the app's unit (releasing the old one) and asks it to load.
    void RequestInterstitial();
    // Shows the advert if it has loaded, then always requests the next one.
    void ShowAdd();

    std::unique_ptr<InterstitialAd> interstitial;
};
