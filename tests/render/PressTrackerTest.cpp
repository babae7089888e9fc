#include <gtest/gtest.h>

#include "backends/sdl/PressTracker.h"
#include "platform/Element.h"

namespace {

const PressTracker::Pointer kMouse{true, 0};
const PressTracker::Pointer kFinger1{false, 1};
const PressTracker::Pointer kFinger2{false, 2};

struct Screen {
    std::shared_ptr<Element> root = std::make_shared<Element>("Root");
    Element& share = root->AddChild("Share");
    Element& cell = root->AddChild("Cell0");
};

}  // namespace

TEST(PressTracker, AControlActsWhenLiftedOnItAndSlidingOffCancels) {
    Screen screen;
    PressTracker press;

    // Down and up on the same control: it acts, and is drawn pressed in between.
    ASSERT_TRUE(press.Down(kMouse, 10, 20, &screen.share));
    EXPECT_EQ(press.Pressed(), &screen.share);
    EXPECT_EQ(press.Up(kMouse, &screen.share), &screen.share);
    EXPECT_FALSE(press.active());

    // Slid off and lifted elsewhere: nothing acts. Lifted over nothing: nothing either.
    press.Down(kFinger1, 10, 20, &screen.share);
    EXPECT_TRUE(press.Move(kFinger1, &screen.cell));
    EXPECT_EQ(press.Pressed(), nullptr);
    EXPECT_EQ(press.Up(kFinger1, &screen.cell), nullptr);
    press.Down(kFinger1, 10, 20, &screen.share);
    EXPECT_EQ(press.Up(kFinger1, nullptr), nullptr);

    // Slid off and back on: pressed again, and it acts.
    press.Down(kFinger1, 10, 20, &screen.share);
    EXPECT_TRUE(press.Move(kFinger1, nullptr));
    EXPECT_FALSE(press.Move(kFinger1, nullptr));
    EXPECT_TRUE(press.Move(kFinger1, &screen.share));
    EXPECT_EQ(press.Pressed(), &screen.share);
    EXPECT_EQ(press.Up(kFinger1, &screen.share), &screen.share);

    // Down on nothing and lifted on a control: a press never starts on the way.
    press.Down(kFinger1, 10, 20, nullptr);
    EXPECT_FALSE(press.Move(kFinger1, &screen.share));
    EXPECT_EQ(press.Up(kFinger1, &screen.share), nullptr);
}

TEST(PressTracker, OnlyTheFirstFingerActsUntilItLifts) {
    Screen screen;
    PressTracker press;
    ASSERT_TRUE(press.Down(kFinger1, 10, 20, &screen.cell));
    EXPECT_FALSE(press.Down(kFinger2, 30, 40, &screen.share));
    EXPECT_FALSE(press.Down(kMouse, 30, 40, &screen.share));
    EXPECT_FALSE(press.Holds(kFinger2));
    EXPECT_FALSE(press.Move(kFinger2, nullptr));
    EXPECT_EQ(press.Up(kFinger2, &screen.share), nullptr);
    EXPECT_EQ(press.Pressed(), &screen.cell);
    EXPECT_EQ(press.downX(), 10);
    EXPECT_EQ(press.downY(), 20);
    EXPECT_EQ(press.Up(kFinger1, &screen.cell), &screen.cell);
    // Once it is lifted, the next finger down starts a press of its own.
    EXPECT_TRUE(press.Down(kFinger2, 30, 40, &screen.share));
    EXPECT_EQ(press.Up(kFinger2, &screen.share), &screen.share);
}

TEST(PressTracker, AControlGoneDuringThePressNeverActs) {
    PressTracker press;
    auto card = std::make_shared<Element>("Card");  // a card that a scene change takes away
    press.Down(kMouse, 10, 20, card.get());
    card.reset();
    EXPECT_EQ(press.Pressed(), nullptr);
    EXPECT_EQ(press.Up(kMouse, nullptr), nullptr);
    EXPECT_FALSE(press.active());
}
