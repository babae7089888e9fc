/*
 * Checks the timing of blinks and particle bursts: first the fade as a plain function of two
 * times, then, in a running scene, whether anything is still animating. The scene test shares one
 * engine clock, so each expectation depends on the steps before it.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "render/LiveEffects.h"
#include "support/FakePlatform.h"
#include "support/FrameClock.h"

TEST(LiveEffects, BlinkFadesEvenlyOverOneSecond) {
    struct Case {
        Micros age;
        float fade;
    };
    // Up to one second the fade is 1 - age / 1'000'000, so 250'000 gives 0.75. Later ages stay at
    // 0, and a time before the start gives 1.
    for (const Case& c : {Case{0, 1},
                          {250'000, 0.75f},
                          {500'000, 0.5f},
                          {999'999, 0.000001f},
                          {1'000'000, 0},
                          {5'000'000, 0},
                          {-10, 1}}) {
        EXPECT_NEAR(LiveEffects::BlinkFade(1'000'000, 1'000'000 + c.age), c.fade, 1e-5) << c.age;
    }
}

TEST(LiveEffects, AliveWhileABlinkOrABurstRuns) {
    FakePlatform platform;
    Engine engine(platform, 1);
    engine.catalogue().AddPicture("flash", PictureStyle{PictureShape::Blink});
    engine.catalogue().AddPicture("tile", PictureStyle{PictureShape::FreeCell});
    engine.RegisterScene("S", [](Engine&, Scene& scene) {
        scene.root().AddChild("Tile").picture = "tile";
        scene.root().AddChild("Sparks").AddComponent<ParticleEffect>().seconds = 0.5f;
    });
    ASSERT_TRUE(engine.OpenFirstScene("S"));
    FrameClock clock(engine);
    clock.Step();
    EXPECT_FALSE(LiveEffects::AnyAlive(engine));  // a plain tile and an effect that never played

    Element& flash = engine.activeScene()->root().AddChild("Flash");
    flash.picture = "flash";
    EXPECT_TRUE(LiveEffects::AnyAlive(engine));
    clock.Seconds(1);
    EXPECT_FALSE(LiveEffects::AnyAlive(engine));

    auto& sparks = *engine.activeScene()->Find("Sparks")->GetComponent<ParticleEffect>();
    sparks.Play();
    EXPECT_FLOAT_EQ(LiveEffects::BurstProgress(sparks, engine.now()), 0);
    clock.Seconds(0.25);
    // A quarter second into a half-second burst is 0.5; the tolerance of 0.04 allows 20 ms of it.
    EXPECT_NEAR(LiveEffects::BurstProgress(sparks, engine.now()), 0.5f, 0.04f);
    EXPECT_TRUE(LiveEffects::AnyAlive(engine));
    sparks.element().active = false;  // a hidden effect draws nothing
    EXPECT_FALSE(LiveEffects::AnyAlive(engine));
    // Shown again, so that the last check fails on the burst's end and not on the hidden element.
    sparks.element().active = true;
    clock.Seconds(0.3);
    // About 0.55 s have passed since Play, beyond the 0.5 s burst; a negative progress means none
    // is running.
    EXPECT_LT(LiveEffects::BurstProgress(sparks, engine.now()), 0);
    EXPECT_FALSE(LiveEffects::AnyAlive(engine));
}
