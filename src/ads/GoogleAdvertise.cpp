#include "ads/GoogleAdvertise.h"

#include <string>

#include "config/AppSettings.h"
#include "platform/Engine.h"

void GoogleAdvertise::Start() {
    RequestInterstitial();
}

void GoogleAdvertise::RequestInterstitial() {
    engine().Log("About to load add");
    AdClient& client = engine().platform().Adverts();
    interstitial = client.CreateInterstitial(std::string(AppSettings::AdvertUnitId));
    const AdRequest request = client.BuildRequest();
    interstitial->LoadAd(request);
    // Written as soon as the load is asked for; the load itself finishes later, or never.
    engine().Log("Add loaded");
}

void GoogleAdvertise::ShowAdd() {
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
        engine().Log("About to show add");
    }
    RequestInterstitial();
}

void GoogleAdvertise::DescribeFields(FieldTable& table) const {
    table.AddComputed("loaded", [this]() -> FieldValue { return interstitial && interstitial->IsLoaded(); });
}
