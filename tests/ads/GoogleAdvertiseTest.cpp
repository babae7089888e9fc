#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/GoogleAdvertise.h"
#include "config/AppSettings.h"
#include "platform/Engine.h"
#include "support/FakePlatform.h"

namespace {

const std::string kUnit(AppSettings::AdvertUnitId);
const std::vector<std::string> kRequest = {"log: About to load add", "ad: load " + kUnit, "log: Add loaded"};

// A screen with the advert component, started as the engine starts every scene.
class GoogleAdvertiseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine_.RegisterScene("Screen", [this](Engine&, Scene& scene) {
            advert_ = &scene.root().AddChild("Advert").AddComponent<GoogleAdvertise>();
        });
        ASSERT_TRUE(engine_.OpenFirstScene("Screen"));
        platform_.events.erase(platform_.events.begin());  // "scene: Screen"
    }
    // The events since the last call.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        events.swap(platform_.events);
        return events;
    }

    FakePlatform platform_;
    Engine engine_{platform_, 1};
    GoogleAdvertise* advert_ = nullptr;
};

TEST_F(GoogleAdvertiseTest, RequestsOneAdvertForTheAppsUnitWhenItsScreenStarts) {
    EXPECT_EQ(Events(), kRequest);
    EXPECT_EQ(platform_.adverts.created, 1);
    ASSERT_NE(platform_.adverts.last, nullptr);
    EXPECT_TRUE(platform_.adverts.last->requested);
    EXPECT_EQ(advert_->interstitial.get(), platform_.adverts.last);
    engine_.Frame(16'667);
    EXPECT_EQ(platform_.adverts.created, 1);
}

TEST_F(GoogleAdvertiseTest, AShowWhileLoadingShowsNothingAndReplacesTheLoadingAdvert) {
    Events();
    const InterstitialAd* loading = advert_->interstitial.get();
    advert_->ShowAdd();
    EXPECT_EQ(Events(), kRequest);
    EXPECT_EQ(platform_.adverts.created, 2);
    EXPECT_EQ(platform_.adverts.released, 1);
    EXPECT_NE(advert_->interstitial.get(), loading);
    EXPECT_EQ(advert_->interstitial.get(), platform_.adverts.last);
}

TEST_F(GoogleAdvertiseTest, AShowOfALoadedAdvertShowsItThenLoadsTheNext) {
    Events();
    platform_.adverts.finishLoads = true;
    advert_->ShowAdd();
    std::vector<std::string> expected = {"ad: show " + kUnit, "log: About to show add"};
    expected.insert(expected.end(), kRequest.begin(), kRequest.end());
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(platform_.adverts.released, 1);  // the shown advert goes; the next one loads
    EXPECT_TRUE(platform_.adverts.last->requested);
    EXPECT_FALSE(platform_.adverts.last->shown);
}

TEST_F(GoogleAdvertiseTest, AnAdvertThatNeverLoadsIsNeverShown) {
    Events();
    for (int i = 0; i < 3; ++i) advert_->ShowAdd();
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), kRequest.begin(), kRequest.end());
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(platform_.adverts.created, 4);
    EXPECT_EQ(platform_.adverts.released, 3);
}

}  // namespace
