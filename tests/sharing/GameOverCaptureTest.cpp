#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "sharing/SocialRedirects.h"
#include "sharing/UploadScreenShot.h"
#include "support/HeadlessGame.h"
#include "support/PngImage.h"
#include "support/ShareLinks.h"
#include "support/TempFolder.h"

namespace {

int Distance(std::uint32_t pixel, Color color) {
    const int r = int(pixel >> 24), g = int(pixel >> 16 & 0xff), b = int(pixel >> 8 & 0xff);
    return std::abs(r - int(color.r * 255)) + std::abs(g - int(color.g * 255)) +
           std::abs(b - int(color.b * 255));
}

// Plays a two-user game on 3 x 3 to its end and lets the second before the panel pass.
void PlayToTheEnd(HeadlessGame& game, const std::string& moves) {
    game.Run("wait 0.5\n" + moves + "\nwait 1.2");
}

// The cells of a picture of the screen, row by row like the driver's board: X where the centre of the
// cell shows the mark's stroke. pixel(x, y) reads 0xRRGGBBAA.
template <class Pixel>
std::string MarksIn(HeadlessGame& game, Pixel pixel) {
    const Color cross = game.engine().catalogue().Picture("UserSprite")->stroke;
    Element& board = *game.engine().activeScene()->Find("Board3");
    std::string marks;
    for (int i = 0; i < 9; ++i) {
        const Rect cell = board.child(static_cast<std::size_t>(i))->WorldRect();
        marks += Distance(pixel(int(cell.x + cell.w / 2), int(cell.y + cell.h / 2)), cross) < 90 ? 'X' : '.';
        if (i % 3 == 2) marks += '\n';
    }
    return marks;
}

std::string MarksIn(HeadlessGame& game, const PngImage& image) {
    return MarksIn(game, [&image](int x, int y) { return image.At(x, y); });
}

// The picture the game-over panel shows, as read back from the file.
std::string MarksShown(HeadlessGame& game) {
    const Catalogue::StoredBitmap* shown =
        game.engine().catalogue().BitmapNamed(UploadScreenShot::kPictureName);
    if (!shown || shown->bitmap.width != 540 || shown->bitmap.height != 960) return "no picture";
    return MarksIn(game, [shown](int x, int y) {
        const std::uint8_t* p = &shown->bitmap.rgba[(static_cast<std::size_t>(y) * 540 + x) * 4];
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    });
}

std::string Marks(const std::string& board) {
    std::string marks = board;
    for (char& c : marks) c = c == '#' ? '.' : c;
    return marks;
}

// The game screen asks for an advert when it starts.
const std::string kAdvertRequest = "log: About to load add\nad: load\nlog: Add loaded\n";

// Each game over replaces the picture and both links: the file left by an earlier run, then the first
// game's picture, and the first game's quote. The Twitter link is the same after every game.
TEST(GameOverCapture, EachGameOverReplacesThePictureAndTheLinks) {
    const TempFolder temp;
    const std::filesystem::path& folder = temp.path();
    std::ofstream(folder / "captured.png") << "left by an earlier run";

    HeadlessGame game({"NoTak", 3, false, "First"}, folder.string());
    EXPECT_EQ(UploadScreenShot::localImage, (folder / "captured.png").string());
    EXPECT_EQ(game.Run(""), "scene: GamePlay\nlog: " + UploadScreenShot::localImage + "\nsound: BackAud\n" +
                                kAdvertRequest);
    EXPECT_EQ(game.Run("get SocialRedirects.FbShare\nget SocialRedirects.TwShare"), "\n\n");
    game.engine().activeScene()->FindComponent<SocialRedirects>()->FacebookShare();
    EXPECT_EQ(game.Run(""), "link: \n") << "before the first game over the link is empty";

    PlayToTheEnd(game, "cell 0 0\ncell 0 1\ncell 1 1\ncell 1 2\ncell 2 0");
    const std::string first = game.Run("board");
    const std::string firstLinks = game.Run("get SocialRedirects.FbShare\nget SocialRedirects.TwShare");
    PngImage image;
    ASSERT_TRUE(PngImage::Load((folder / "captured.png").string(), image));
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
    EXPECT_EQ(MarksIn(game, image), Marks(first));
    EXPECT_EQ(game.Run("picture screenShot"), std::string(UploadScreenShot::kPictureName) + "\n");
    EXPECT_EQ(MarksShown(game), Marks(first)) << "the panel shows the picture read back from the file";

    EXPECT_EQ(game.Run("tap GameOverReplay"), "scene: GamePlay\nlog: " + UploadScreenShot::localImage +
                                                  "\nsound: BackAud\n" + kAdvertRequest);
    EXPECT_EQ(game.Run("get SocialRedirects.FbShare\nget SocialRedirects.TwShare"), firstLinks)
        << "the links outlive the screen";
    PlayToTheEnd(game, "cell 0 0\ncell 0 1\ncell 1 1\ncell 1 0");
    const std::string second = game.Run("board");
    ASSERT_NE(Marks(second), Marks(first));
    ASSERT_TRUE(PngImage::Load((folder / "captured.png").string(), image));
    EXPECT_EQ(MarksIn(game, image), Marks(second));
    EXPECT_EQ(MarksShown(game), Marks(second));

    EXPECT_EQ(firstLinks,
              FacebookLink("I%20Lose%20In%20NoTakTo,but%20Can%20You%20Win?") + "\n" + TwitterLink() + "\n");
    EXPECT_EQ(game.Run("get SocialRedirects.FbShare\nget SocialRedirects.TwShare"),
              FacebookLink("I%20Won%20In%20NoTakTo,Can%20You?") + "\n" + TwitterLink() + "\n");
    EXPECT_FALSE(game.failed());
}

// A Solitaire game over stays on its screen: after Replay and a withdrawal, the next full board replaces
// the picture, and the card shows the new one when it comes in again.
TEST(GameOverCapture, ASolitaireEndAfterAWithdrawalReplacesThePictureOnTheSameScreen) {
    const TempFolder temp;
    HeadlessGame game({"Solitare", 3, false, "First"}, temp.path().string());
    game.Run("wait 0.25\ncell 0 1\ncell 0 2\ncell 1 0\ncell 1 2\ncell 2 0\ncell 2 1\nwait 1.2");
    const std::string first = game.Run("board");
    PngImage image;
    ASSERT_TRUE(PngImage::Load(temp / "captured.png", image));
    EXPECT_EQ(MarksIn(game, image), Marks(first));
    EXPECT_EQ(MarksShown(game), Marks(first));

    game.Run("press SolitaireLogic.RePlay\nwait 1\ncell 0 1\ncell 1 0\ncell 0 0\nwait 1.2");
    const std::string second = game.Run("board");
    ASSERT_NE(Marks(second), Marks(first));
    ASSERT_TRUE(PngImage::Load(temp / "captured.png", image));
    EXPECT_EQ(MarksIn(game, image), Marks(second));
    EXPECT_EQ(game.Run("anim GameOverPanel GameOver"), "true\n");
    EXPECT_EQ(MarksShown(game), Marks(second)) << "the card reads the new picture back";
    EXPECT_FALSE(game.failed());
}

// A data folder that cannot be made (its parent is a file) loses the picture and nothing else.
TEST(GameOverCapture, AFolderThatCannotBeWrittenLeavesTheGamePlaying) {
    const TempFolder temp;
    const std::filesystem::path blocker = temp.path() / "blocker";
    std::ofstream(blocker) << "a file, not a folder";
    const std::filesystem::path folder = blocker / "data";

    HeadlessGame game({"NoTak", 3, false, "First"}, folder.string());
    const std::string played =
        game.Run("wait 0.5\ncell 0 0\ncell 0 1\ncell 1 1\ncell 1 0\nwait 1.2\npicture screenShot");
    const std::string unread = "log: Re bhai nuull aya\nnone\n";
    EXPECT_EQ(played.substr(played.size() - std::min(played.size(), unread.size())), unread)
        << "the panel's picture cannot be read back";
    EXPECT_EQ(game.Run("anim GameOverPanel GameOver\ntext machineSelection"), "true\nUser 2 win\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "captured.png"));
    game.Run("tap GameOverReplay\nwait 0.5");
    EXPECT_EQ(game.Run("cell 1 1\nboard"), "sound: ClickAud\n...\n.X.\n...\n");
    EXPECT_FALSE(game.failed());
}

}  // namespace
