#include <gtest/gtest.h>

#include "notakto/PlayFixture.h"
#include "solitaire/SolitaireLogic.h"

namespace {

SolitaireLogic& Solitaire(PlayFixture& play) {
    return *play.scene().FindComponent<SolitaireLogic>();
}

TEST(SolitaireStart, BuildsItsGridAfterAFifthOfASecond) {
    PlayFixture play;
    play.Open({"Solitare", 4, false, "First"});
    EXPECT_TRUE(play.logic().StartIsClear) << "the Notakto component stands aside at once";
    SolitaireLogic& solitaire = Solitaire(play);
    EXPECT_FALSE(solitaire.StartIsClear);
    play.clock.Seconds(0.2);
    ASSERT_TRUE(solitaire.StartIsClear);
    ASSERT_EQ(solitaire.Height, 4);
    ASSERT_EQ(solitaire.width, 4);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_EQ(solitaire.GridMatrix[r][c], &play.Cell(r, c));
    }
    EXPECT_EQ(solitaire.TotalAvailableCell, 16);
    EXPECT_EQ(solitaire.k, 16);
    EXPECT_TRUE(solitaire.NumberText->active);
    EXPECT_TRUE(play.logic().GridMatrix.empty());
}

TEST(SolitaireStart, APressPlaysTheClickOnceAndLeavesNotaktoAlone) {
    PlayFixture play;
    play.Open({"Solitare", 3, false, "First"});
    play.clock.Seconds(0.4);
    play.Press(1, 1);
    EXPECT_EQ(play.Count("sound: ClickAud"), 1);
    EXPECT_EQ(play.logic().TotalAvailableCell, 0);
    EXPECT_EQ(play.engine.scheduler().PendingCount(&play.logic(), "GameOverWindow"), 0u);
}

TEST(SolitaireStart, InANotaktoMatchOnlyRaisesItsFlag) {
    PlayFixture play;
    play.Open(TwoUsers(5));
    EXPECT_FALSE(Solitaire(play).NumberText->active) << "Notakto hides the selection count";
    play.clock.Seconds(0.2);
    EXPECT_TRUE(Solitaire(play).StartIsClear);
    EXPECT_TRUE(Solitaire(play).GridMatrix.empty());
    EXPECT_EQ(Solitaire(play).TotalAvailableCell, 0);
}

}  // namespace
