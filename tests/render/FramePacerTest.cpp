#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backends/sdl/FramePacer.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "support/FakePlatform.h"

namespace {

class Sleeper : public Component {
  public:
    const char* ClassName() const override { return "Sleeper"; }
    Routine WaitThenWake(double seconds) {
        co_await WaitSeconds{seconds};
        wokeAt = engine().now();
    }
    Routine EveryFrame() {
        for (;;) co_await WaitFrame{};
    }
    Micros wokeAt = -1;
};

// The window loop's timing, with a virtual clock in place of the display's: each step waits as the pacer
// says (a wait for input lasts `idle`), then runs what is due.
struct Loop {
    Loop() {
        engine.catalogue().AddPicture("blink", PictureStyle{PictureShape::Blink});
        engine.RegisterScene("S", [this](Engine&, Scene& scene) {
            sleeper = &scene.root().AddChild("Sleeper").AddComponent<Sleeper>();
            slide = &scene.root().AddChild("Panel").AddComponent<Animator>();
            slide->AddTrack({"Shown", slide->element().handle(), {0, 900, 10, 10}, {0, 0, 10, 10}, 0.5f});
        });
        engine.RegisterScene("T", [](Engine&, Scene&) {});
        engine.OpenFirstScene("S");
    }
    // One pass of the loop; returns how long it waited, in milliseconds (-1: for input).
    int Step(bool input = false, Micros idle = 60 * kMicrosPerSecond) {
        const int wait = pacer.WaitMillis(engine, 0);
        const Micros elapsed = wait < 0 ? idle : wait * Micros{1000};
        if (pacer.FrameDue(engine, elapsed, input))
            pacer.Frame(engine, pacer.CatchUp(engine, elapsed), input);
        return wait;
    }
    // Runs the frames after the start, until the loop would wait for more than a frame.
    void Settle() {
        while (pacer.WaitMillis(engine, 0) >= 0 && pacer.WaitMillis(engine, 0) <= 16) Step();
    }

    FakePlatform platform;
    Engine engine{platform, 1};
    FramePacer pacer;
    Sleeper* sleeper = nullptr;
    Animator* slide = nullptr;
};

class FramePacerTest : public ::testing::Test, public Loop {};

}  // namespace

TEST(FramePacer, WaitsForInputOrTheNextDueWorkAndKeepsThePaceWhileThingsMove) {
    struct Case {
        const char* name;
        std::function<void(Loop&)> arrange;
        int waitMillis;
    };
    const Case cases[] = {
        {"nothing pending", [](Loop&) {}, -1},
        {"a routine waiting 2 s", [](Loop& l) { l.sleeper->StartRoutine(l.sleeper->WaitThenWake(2)); }, 2000},
        {"a delayed destruction", [](Loop& l) { l.engine.Destroy(l.slide->element(), 0.5); }, 500},
        {"a routine waiting frames", [](Loop& l) { l.sleeper->StartRoutine(l.sleeper->EveryFrame()); }, 16},
        {"an animation", [](Loop& l) { l.slide->SetBool("Shown", true); }, 16},
        {"the scene-fade", [](Loop& l) { l.engine.FadeToScene("T", Color::Black(), 1); }, 16},
        {"a blink", [](Loop& l) { l.engine.activeScene()->root().AddChild("Blink").picture = "blink"; }, 16},
    };
    for (const Case& c : cases) {
        Loop loop;
        loop.Settle();
        c.arrange(loop);
        EXPECT_EQ(loop.pacer.WaitMillis(loop.engine, 0), c.waitMillis) << c.name;
        // Time already spent since the last frame shortens the wait.
        EXPECT_EQ(loop.pacer.WaitMillis(loop.engine, 5'000), c.waitMillis < 0 ? -1 : c.waitMillis - 5)
            << c.name;
    }
}

TEST_F(FramePacerTest, TheTimeSleptTowardAWaitIsMadeUpInCappedFrames) {
    Settle();
    const long long settled = engine.frame();
    const Micros start = engine.now();
    sleeper->StartRoutine(sleeper->WaitThenWake(2));
    EXPECT_FALSE(pacer.FrameDue(engine, 1'000'000, false));  // woken early, by nothing the game uses
    EXPECT_EQ(Step(), 2000);
    EXPECT_EQ(sleeper->wokeAt, start + 2 * kMicrosPerSecond);
    EXPECT_EQ(engine.frame() - settled, 20);  // 2 s in frames of at most 0.1 s
    Settle();
    EXPECT_EQ(Step(), -1);  // then it waits for input
}

TEST_F(FramePacerTest, AStallIsNotMadeUpAndInputRunsAFrameAtOnce) {
    Settle();
    const Micros start = engine.now();
    EXPECT_TRUE(pacer.FrameDue(engine, 10, true));
    Step(true, 3600 * kMicrosPerSecond);  // an hour without anything pending, then a press
    EXPECT_EQ(engine.now() - start, FramePacer::kLongestFrame);

    Settle();
    sleeper->StartRoutine(sleeper->WaitThenWake(1));
    const Micros asleep = engine.now();
    const long long frames = engine.frame();
    // A stall far past the wait (the machine was suspended): time is made up only to the wait's end.
    pacer.Frame(engine, pacer.CatchUp(engine, 3600 * kMicrosPerSecond), false);
    EXPECT_EQ(engine.frame() - frames, 10);
    EXPECT_EQ(sleeper->wokeAt, engine.now());
    EXPECT_LE(engine.now() - asleep, kMicrosPerSecond + FramePacer::kLongestFrame);
}
