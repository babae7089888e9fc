#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "support/FakePlatform.h"
#include "support/FrameClock.h"

namespace {

constexpr Rect kOut{600, 100, 200, 100};
constexpr Rect kIn{0, 100, 200, 100};

// A panel with a button, sliding in from the right on "Open", and a shade that fades with it.
struct Slide : ::testing::Test {
    void SetUp() override {
        engine.RegisterScene("A", [this](Engine&, Scene& scene) {
            shade = &scene.root().AddChild("Shade");
            panel = &scene.root().AddChild("Panel");
            button = &panel->AddChild("Button");
            animator = &scene.root().AddChild("Slides").AddComponent<Animator>();
            animator->AddTrack({"Open", panel->handle(), kOut, kIn});
            animator->AddTrack({"Open", shade->handle(), kIn, kIn, 0.4f, true, true});
        });
        ASSERT_TRUE(engine.OpenFirstScene("A"));
    }
    // How far the panel has come, 0 out to 1 in.
    float Progress() const { return (kOut.x - panel->rect.x) / (kOut.x - kIn.x); }

    FakePlatform platform;
    Engine engine{platform, 1};
    FrameClock clock{engine};
    Element* shade = nullptr;
    Element* panel = nullptr;
    Element* button = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Slide, StartsOutAndInactive) {
    EXPECT_FALSE(button->ActiveInHierarchy());
    EXPECT_FALSE(shade->active);
    EXPECT_FLOAT_EQ(panel->rect.x, kOut.x);
}

// In 0.4 s, slow at both ends: a quarter of the time covers less than a quarter of the way.
TEST_F(Slide, ComesInEasedInTwentyFourFrames) {
    animator->SetBool("Open", true);
    EXPECT_TRUE(button->ActiveInHierarchy()) << "takes presses from the start of the slide";
    clock.Step(6);
    EXPECT_LT(Progress(), 0.2f);
    clock.Step(6);
    EXPECT_NEAR(Progress(), 0.5f, 1e-3);
    EXPECT_NEAR(shade->color.a, 0.5f, 1e-3);
    clock.Step(11);
    EXPECT_LT(Progress(), 1);
    EXPECT_TRUE(animator->Animating());
    clock.Step();
    EXPECT_FLOAT_EQ(Progress(), 1);
    EXPECT_FLOAT_EQ(shade->color.a, 1);
    EXPECT_FALSE(animator->Animating());
}

TEST_F(Slide, TwiceTheSpeedTakesHalfTheTime) {
    animator->speed = 2;
    animator->SetBool("Open", true);
    clock.Step(11);
    EXPECT_LT(Progress(), 1);
    clock.Step();
    EXPECT_FLOAT_EQ(Progress(), 1);
}

// Turned back midway, the panel runs back from where it stands, and once fully out it is inactive.
TEST_F(Slide, TurnedBackMidwayRunsBackFromWhereItStands) {
    animator->SetBool("Open", true);
    clock.Step(12);
    const float midway = Progress();
    animator->SetBool("Open", false);
    clock.Step();
    EXPECT_LT(Progress(), midway);
    EXPECT_GT(Progress(), midway - 0.1f) << "no jump";
    clock.Step(10);
    EXPECT_TRUE(button->ActiveInHierarchy());
    clock.Step();
    EXPECT_FLOAT_EQ(panel->rect.x, kOut.x);
    EXPECT_FALSE(panel->active);
    EXPECT_FALSE(button->ActiveInHierarchy());
    EXPECT_FALSE(shade->active);
}

// Turned on and back off before a frame has moved it, the panel is out and inactive as if never shown.
TEST_F(Slide, TurnedBackBeforeItMovedIsInactiveAtOnce) {
    animator->SetBool("Open", true);
    animator->SetBool("Open", false);
    EXPECT_FALSE(panel->active);
    EXPECT_FALSE(shade->active);
    clock.Step(30);
    EXPECT_FALSE(button->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(panel->rect.x, kOut.x);
}

}  // namespace
