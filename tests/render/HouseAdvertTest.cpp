#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "backends/sdl/HouseAdClient.h"
#include "backends/sdl/InterstitialOverlay.h"
#include "backends/sdl/InterstitialPainter.h"

namespace {

using namespace std::chrono_literals;

// Waits, but not for ever, until the advert has loaded.
bool LoadsWithin(const InterstitialAd& advert, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!advert.IsLoaded() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return advert.IsLoaded();
}

TEST(HouseAdClient, ALoadIsReadyOnlyAfterItsDelayAndShowsOnce) {
    HouseAdClient client(150'000);
    std::unique_ptr<InterstitialAd> advert = client.CreateInterstitial("house/notakto-interstitial");
    EXPECT_FALSE(advert->IsLoaded());
    advert->Show();  // not loaded: nothing shows
    EXPECT_FALSE(client.overlay().showing());

    const auto asked = std::chrono::steady_clock::now();
    advert->LoadAd(client.BuildRequest());
    EXPECT_FALSE(advert->IsLoaded());
    ASSERT_TRUE(LoadsWithin(*advert, 10s));
    EXPECT_GE(std::chrono::steady_clock::now() - asked, 150ms);

    advert->Show();
    EXPECT_TRUE(client.overlay().showing());
    EXPECT_FALSE(advert->IsLoaded());  // an advert shows once
}

TEST(HouseAdClient, LoadsThatCannotBeServedNeverReportLoaded) {
    HouseAdClient never(std::nullopt);
    HouseAdClient house(0);
    std::unique_ptr<InterstitialAd> unfilled = never.CreateInterstitial("house/notakto-interstitial");
    std::unique_ptr<InterstitialAd> foreign =
        house.CreateInterstitial("ca-app-pub-0000000000000000/0000000000");
    std::unique_ptr<InterstitialAd> bare = house.CreateInterstitial("house/");
    for (InterstitialAd* advert : {unfilled.get(), foreign.get(), bare.get()}) advert->LoadAd({});
    std::this_thread::sleep_for(100ms);
    for (InterstitialAd* advert : {unfilled.get(), foreign.get(), bare.get()}) {
        EXPECT_FALSE(advert->IsLoaded());
        advert->Show();
    }
    EXPECT_FALSE(never.overlay().showing());
    EXPECT_FALSE(house.overlay().showing());
}

TEST(HouseAdClient, AReleasedAdvertsLoadIsDroppedAndTheCardsComeInTurn) {
    HouseAdClient client(0);
    {
        HouseAdClient slow(3'600 * kMicrosPerSecond);
        std::unique_ptr<InterstitialAd> advert = slow.CreateInterstitial("house/a");
        advert->LoadAd({});
        EXPECT_EQ(slow.loader().pending(), 1u);
        advert.reset();
        EXPECT_EQ(slow.loader().pending(), 0u);
    }  // the loader stops at once with an hour-long load still queued

    std::string titles;
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<InterstitialAd> advert = client.CreateInterstitial("house/a");
        advert->LoadAd({});
        ASSERT_TRUE(LoadsWithin(*advert, 10s));
        advert->Show();
        ASSERT_NE(client.overlay().card(), nullptr);
        titles += client.overlay().card()->title + " ";
    }
    EXPECT_EQ(titles, "Solitaire Notakto Solitaire ");
}

// An overlay on a clock the test moves.
struct Overlay {
    Micros now = 5'000'000;
    InterstitialOverlay overlay{[this] { return now; }};
};

TEST(InterstitialOverlay, TheCloseButtonComesAfterTheCountdownAndOnlyItOrBackCloses) {
    Overlay o;
    InterstitialOverlay& overlay = o.overlay;
    EXPECT_EQ(overlay.WaitMillis(), -1);
    overlay.Open(HouseAdCreative::All()[0]);
    const Rect& close = InterstitialOverlay::kCloseButton;
    const float x = close.x + close.w / 2, y = close.y + close.h / 2;

    EXPECT_EQ(overlay.SecondsLeft(), 3);
    EXPECT_EQ(overlay.WaitMillis(), 1000);
    EXPECT_FALSE(overlay.Press(x, y));
    EXPECT_FALSE(overlay.Back());
    const auto counting = overlay.Signature();
    o.now += 400'000;
    EXPECT_EQ(overlay.SecondsLeft(), 3);
    EXPECT_EQ(overlay.WaitMillis(), 600);
    EXPECT_EQ(overlay.Signature(), counting);  // nothing to draw again within a second
    o.now += 1'700'000;
    EXPECT_EQ(overlay.SecondsLeft(), 1);
    EXPECT_NE(overlay.Signature(), counting);
    o.now += 900'000;
    EXPECT_TRUE(overlay.Closable());
    EXPECT_EQ(overlay.WaitMillis(), -1);  // from here the window sleeps until input

    EXPECT_FALSE(overlay.Press(270, 480));  // the card itself takes the press and stays
    EXPECT_TRUE(overlay.showing());
    EXPECT_TRUE(overlay.Press(x, y));
    EXPECT_FALSE(overlay.showing());

    overlay.Open(HouseAdCreative::All()[1]);
    o.now += 3 * kMicrosPerSecond;
    EXPECT_TRUE(overlay.Back());
    EXPECT_FALSE(overlay.showing());
}

TEST(InterstitialPainter, CoversTheWholeOutputAndTurnsTheCountdownIntoAClose) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 1000, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(target, nullptr);
    auto pixel = [surface](int x, int y) {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffffu;
    };
    {
        Overlay o;
        o.overlay.Open(HouseAdCreative::All()[0]);
        InterstitialPainter painter(target);
        SDL_SetRenderDrawColor(target, 255, 0, 255, 255);
        SDL_RenderClear(target);
        painter.Draw(o.overlay);
        EXPECT_EQ(pixel(0, 0), 0x080a14u);  // the bars above and below the card are covered too
        EXPECT_EQ(pixel(539, 999), 0x080a14u);
        // Inside the close button's disc, below its number or cross (the screen starts 20 pixels down):
        // a dim disc while counting, a light one after.
        const Rect& close = InterstitialOverlay::kCloseButton;
        const int cx = int(close.x + close.w / 2), cy = int(20 + close.y + close.h * 5 / 6);
        auto light = [](Uint32 rgb) {
            return (rgb >> 16) > 0xd0 && ((rgb >> 8) & 0xff) > 0xd0 && (rgb & 0xff) > 0xd0;
        };
        const Uint32 counting = pixel(cx, cy);
        o.now += InterstitialOverlay::kCountdown;
        painter.Draw(o.overlay);
        EXPECT_FALSE(light(counting)) << std::hex << counting;
        EXPECT_TRUE(light(pixel(cx, cy))) << std::hex << pixel(cx, cy);
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

}  // namespace
