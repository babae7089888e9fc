#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/HouseAdClient.h"
#include "backends/sdl/InterstitialOverlay.h"
#include "backends/sdl/InterstitialPainter.h"
#include "support/Contrast.h"

namespace {

// A clock the test moves by hand, shared with the loader's worker thread.
struct HandClock {
    std::shared_ptr<std::atomic<Micros>> now = std::make_shared<std::atomic<Micros>>(5'000'000);
    SteadyClock::Source source() const {
        return [now = now] { return now->load(); };
    }
    void Advance(Micros by) { *now += by; }
};

TEST(HouseAdClient, ALoadIsReadyOnlyAfterItsDelayAndShowsOnce) {
    HandClock clock;
    HouseAdClient client(150'000, clock.source());
    std::unique_ptr<InterstitialAd> advert = client.CreateInterstitial("house/notakto-interstitial");
    EXPECT_FALSE(advert->IsLoaded());
    advert->Show();  // not loaded: nothing shows
    EXPECT_FALSE(client.overlay().showing());

    advert->LoadAd(client.BuildRequest());
    client.loader().ServeDue();
    EXPECT_FALSE(advert->IsLoaded());
    clock.Advance(149'999);
    client.loader().ServeDue();
    EXPECT_FALSE(advert->IsLoaded());
    clock.Advance(1);
    client.loader().ServeDue();
    EXPECT_TRUE(advert->IsLoaded());

    advert->Show();
    EXPECT_TRUE(client.overlay().showing());
    EXPECT_FALSE(advert->IsLoaded());  // an advert shows once
}

TEST(HouseAdClient, LoadsThatCannotBeServedNeverReportLoaded) {
    HandClock clock;
    HouseAdClient never(std::nullopt, clock.source());
    HouseAdClient house(0, clock.source());
    std::unique_ptr<InterstitialAd> unfilled = never.CreateInterstitial("house/notakto-interstitial");
    std::unique_ptr<InterstitialAd> foreign =
        house.CreateInterstitial("ca-app-pub-0000000000000000/0000000000");
    std::unique_ptr<InterstitialAd> bare = house.CreateInterstitial("house/");
    for (InterstitialAd* advert : {unfilled.get(), foreign.get(), bare.get()}) advert->LoadAd({});
    clock.Advance(3'600 * kMicrosPerSecond);
    never.loader().ServeDue();
    house.loader().ServeDue();
    for (InterstitialAd* advert : {unfilled.get(), foreign.get(), bare.get()}) {
        EXPECT_FALSE(advert->IsLoaded());
        advert->Show();
    }
    EXPECT_FALSE(never.overlay().showing());
    EXPECT_FALSE(house.overlay().showing());
}

TEST(HouseAdClient, AReleasedAdvertsLoadIsDroppedAndTheCardsComeInTurn) {
    HandClock clock;
    HouseAdClient client(0, clock.source());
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
        client.loader().ServeDue();
        ASSERT_TRUE(advert->IsLoaded());
        advert->Show();
        ASSERT_NE(client.overlay().card(), nullptr);
        titles += client.overlay().card()->title + " ";
    }
    EXPECT_EQ(titles, "Solitaire Notakto Solitaire ");
}

// Each load comes while the worker waits for the earliest of those before it, so that the queue grows
// under the waiting worker (a second "Show test advert" while a load is pending); every load is served,
// each when it falls due.
TEST(HouseAdLoader, LoadsQueuedWhileOthersArePendingAreAllServed) {
    HandClock clock;
    HouseAdLoader loader(clock.source());
    std::vector<std::shared_ptr<HouseAdLoader::Load>> loads;
    for (int i = 0; i < 64; ++i) {
        loads.push_back(std::make_shared<HouseAdLoader::Load>());
        loader.Start(loads.back(), 200'000 - i * 2'000);
        loader.ServeDue();  // returns once the worker waits again
    }
    EXPECT_EQ(loader.pending(), 64u);
    // Load i falls due at 200 ms - 2 ms * i: at 150 ms, the loads from the 25th on are served.
    clock.Advance(150'000);
    loader.ServeDue();
    EXPECT_EQ(loader.pending(), 25u);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(loads[i]->ready.load(), i >= 25) << i;
    clock.Advance(50'000);
    loader.ServeDue();
    EXPECT_EQ(loader.pending(), 0u);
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

// Every text of both cards, and the close button's count and cross, against what it is drawn on. In each
// box that holds one line, the median brightness is its ground (the glyphs cover less than half of it, and
// the panels shade softly); the ink is the extreme pixel on the side, lighter or darker, where most of the
// pixels plainly apart from the ground lie, so that the faint shadow under the glyphs is not taken for it.
// The title is large (3:1), the rest needs 4.5:1.
TEST(InterstitialPainter, EveryTextOfEveryCardStandsOutFromItsGround) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(target, nullptr);
    auto contrast = [surface](const Rect& box) {
        std::vector<double> shades;
        for (int y = int(box.y); y < int(box.y + box.h); ++y) {
            for (int x = int(box.x); x < int(box.x + box.w); ++x)
                shades.push_back(
                    PixelLuminance(static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]));
        }
        std::sort(shades.begin(), shades.end());
        const double ground = shades[shades.size() / 2];
        const auto apart = [ground](double shade) { return Contrast(shade, ground) >= 2; };
        const auto darker = std::count_if(shades.begin(), shades.end(),
                                          [&](double shade) { return shade < ground && apart(shade); });
        const auto lighter = std::count_if(shades.begin(), shades.end(),
                                           [&](double shade) { return shade > ground && apart(shade); });
        return Contrast(lighter >= darker ? shades.back() : shades.front(), ground);
    };
    const Rect close = InterstitialOverlay::CloseButtonOn(540, 960, 540);
    const Rect sign{close.x + close.w / 4, close.y + close.h / 4, close.w / 2, close.h / 2};
    const struct {
        const char* what;
        Rect box;
        double needed;
    } lines[] = {{"badge", {28, 36, 56, 28}, 4.5},   {"name", {48, 124, 444, 32}, 4.5},
                 {"title", {48, 160, 444, 76}, 3},   {"tagline", {48, 240, 444, 64}, 4.5},
                 {"pitch", {48, 688, 444, 64}, 4.5}, {"action", {48, 776, 444, 72}, 4.5}};
    {
        InterstitialPainter painter(target);
        for (const HouseAdCreative& card : HouseAdCreative::All()) {
            Overlay o;
            o.overlay.Open(card);
            painter.Draw(o.overlay);
            for (const auto& line : lines)
                EXPECT_GE(contrast(line.box), line.needed) << card.title << ": " << line.what;
            EXPECT_GE(contrast(sign), 4.5) << card.title << ": the count";
            o.now += InterstitialOverlay::kCountdown;
            painter.Draw(o.overlay);
            EXPECT_GE(contrast(sign), 4.5) << card.title << ": the cross";
        }
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

}  // namespace
