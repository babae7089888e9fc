#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ads/GoogleAdvertise.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/SceneQuery.h"
#include "sharing/UploadScreenShot.h"
#include "support/PngImage.h"
#include "support/TempFolder.h"
#include "support/WindowedGame.h"

namespace {

// Two two-user Notakto games played to their ends with clicks: each game over's capture is written on the
// writer's thread while the card shows its thumbnail, the sounds play on the sound device's thread and the
// advert loads on the loader's; then the loaded advert is shown over the game. Needs a display (the thread
// sanitizer build runs it under Xvfb) and asks for it with NOTAKTO_WINDOW_TESTS=1.
TEST(WindowSmoke, TwoGamesWithSoundCapturesAndAnAdvert) {
    if (!WindowedGame::Wanted()) GTEST_SKIP() << "set NOTAKTO_WINDOW_TESTS=1 and DISPLAY to play the window";
    ASSERT_TRUE(WindowedGame::StartVideo()) << SDL_GetError();
    const TempFolder data;
    {
        WindowedGame game(data.path().string());
        AppOptions options;
        options.quickStart = QuickStart{"NoTak", 3, false, "First"};
        ASSERT_TRUE(game.Open(options));
        EXPECT_TRUE(game.sound());
        for (int round = 0; round < 2; ++round) {
            game.Pause(std::chrono::milliseconds(600));
            Element* board = SceneQuery(game.engine()).VisibleBoard();
            ASSERT_NE(board, nullptr);
            for (auto [row, column] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}})
                game.Click(*SceneQuery::Cell(*board, row, column));
            ASSERT_TRUE(game.RunUntil([&] {
                const Element* shot = game.Named("screenShot");
                return shot && shot->picture == UploadScreenShot::kPictureName;
            })) << "round "
                << round;
            const Catalogue::StoredBitmap* thumbnail =
                game.engine().catalogue().BitmapNamed(UploadScreenShot::kPictureName);
            ASSERT_NE(thumbnail, nullptr);
            EXPECT_EQ(thumbnail->bitmap.width, game.platform().ScreenWidth());
            ASSERT_TRUE(game.Shows("GameOverReplay"));
            game.Click(*game.Named("GameOverReplay"));
        }
        auto* advert = game.engine().activeScene()->FindComponent<GoogleAdvertise>();
        ASSERT_NE(advert, nullptr);
        ASSERT_TRUE(game.RunUntil([&] { return advert->interstitial && advert->interstitial->IsLoaded(); }));
        advert->ShowAdd();
        EXPECT_TRUE(game.platform().Adverts().overlay().showing());
        ASSERT_TRUE(game.RunUntil([&] { return game.platform().Adverts().overlay().SecondsLeft() < 3; }));
    }  // the writer finishes its files, the sound device and the loader stop
    PngImage captured;
    EXPECT_TRUE(PngImage::Load(data / "captured.png", captured));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
