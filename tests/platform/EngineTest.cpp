#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/FakePlatform.h"
#include "support/FrameClock.h"

namespace {

// A component that writes what happens to it, in order, into a shared trace.
class Probe : public Component {
  public:
    explicit Probe(std::vector<std::string>& trace) : trace_(trace) {}
    const char* ClassName() const override { return "Probe"; }
    void Update() override {
        if (traceUpdates) trace_.push_back("update");
    }

    Routine WaitThenMark(double seconds, std::string mark) {
        co_await WaitSeconds{seconds};
        trace_.push_back(mark + "@" + std::to_string(engine().frame()));
    }
    Routine FrameThenMark(std::string mark) {
        co_await WaitFrame{};
        trace_.push_back(mark + "@" + std::to_string(engine().frame()));
    }
    Routine StartsAnother() {
        co_await WaitFrame{};
        trace_.push_back("outer@" + std::to_string(engine().frame()));
        StartRoutine(FrameThenMark("inner"));
    }
    Routine Forever() {
        for (;;) co_await WaitFrame{};
    }

    bool traceUpdates = false;

  private:
    std::vector<std::string>& trace_;
};

struct EngineFixture : ::testing::Test {
    FakePlatform platform;
    Engine engine{platform, 1};
    std::vector<std::string> trace;
    Probe* probe = nullptr;

    void SetUp() override {
        engine.RegisterScene("A", [this](Engine&, Scene& scene) {
            probe = &scene.root().AddChild("Probe").AddComponent<Probe>(trace);
        });
        engine.RegisterScene("B", [](Engine&, Scene& scene) { scene.root().AddChild("Other"); });
        ASSERT_TRUE(engine.OpenFirstScene("A"));
    }
};

TEST_F(EngineFixture, OneFrameRunsInputThenChecksThenRoutinesThenDestructionThenLoad) {
    probe->traceUpdates = true;
    Element& button = engine.activeScene()->root().AddChild("Button");
    button.press = PressBinding{"Probe.Press", "", [this] { trace.push_back("press"); }};
    Element& doomed = engine.activeScene()->root().AddChild("Doomed");
    std::weak_ptr<Element> doomedHandle = doomed.handle();
    probe->StartRoutine(probe->FrameThenMark("routine"));
    engine.Destroy(doomed, 0);
    engine.QueuePress(button);
    engine.LoadScene("B");

    engine.Frame(16667);

    EXPECT_EQ(trace, (std::vector<std::string>{"press", "update", "routine@1"}));
    EXPECT_TRUE(doomedHandle.expired());
    EXPECT_EQ(engine.ActiveSceneName(), "B");
}

TEST(EngineTiming, WaitOfTwoTenthsResumesInTheFrameThatReachesIt) {
    for (int fps : {60, 30}) {
        FakePlatform platform;
        Engine engine(platform, 1);
        std::vector<std::string> trace;
        Probe* probe = nullptr;
        engine.RegisterScene("A", [&](Engine&, Scene& scene) {
            probe = &scene.root().AddChild("Probe").AddComponent<Probe>(trace);
        });
        engine.OpenFirstScene("A");
        probe->StartRoutine(probe->WaitThenMark(0.2, "wait"));
        FrameClock clock(engine, fps);
        clock.Step(fps / 5 - 1);
        EXPECT_TRUE(trace.empty()) << fps << " fps";
        clock.Step();
        EXPECT_EQ(trace, std::vector<std::string>{"wait@" + std::to_string(fps / 5)}) << fps << " fps";
        EXPECT_EQ(engine.now(), 200000);
    }
}

TEST_F(EngineFixture, RoutinesStartedInsideARoutineOrAPressWaitForTheNextFrame) {
    FrameClock clock(engine);
    probe->StartRoutine(probe->StartsAnother());
    Element& button = engine.activeScene()->root().AddChild("Button");
    button.press =
        PressBinding{"Probe.Press", "", [this] { probe->StartRoutine(probe->FrameThenMark("pressed")); }};
    engine.QueuePress(button);
    clock.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer@1"}));
    clock.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer@1", "pressed@2", "inner@2"}));
}

TEST_F(EngineFixture, StoppingByNameStopsEveryPendingRoutineOfThatName) {
    FrameClock clock(engine);
    probe->StartRoutine(probe->FrameThenMark("a"), "Named");
    probe->StartRoutine(probe->FrameThenMark("b"), "Named");
    probe->StartRoutine(probe->FrameThenMark("c"), "Other");
    EXPECT_EQ(engine.scheduler().PendingCount(probe, "Named"), 2u);
    probe->StopRoutines("Named");
    clock.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"c@1"}));
    EXPECT_EQ(engine.scheduler().PendingCount(), 0u);
}

TEST_F(EngineFixture, LoadingASceneDestroysTheOldRoutinesAndElements) {
    FrameClock clock(engine);
    probe->StartRoutine(probe->Forever());
    probe->StartRoutine(probe->WaitThenMark(10, "late"));
    std::weak_ptr<Element> old = probe->element().handle();
    engine.LoadScene("B");
    clock.Step();
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(engine.scheduler().PendingCount(), 0u);
    clock.Seconds(11);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(platform.Saw("scene: B"));
}

TEST_F(EngineFixture, PressesOnHiddenOrNonInteractableElementsAreNotDelivered) {
    int presses = 0;
    Element& hidden = engine.activeScene()->root().AddChild("Hidden");
    hidden.press = PressBinding{"X.Y", "", [&] { ++presses; }};
    hidden.active = false;
    Element& locked = engine.activeScene()->root().AddChild("Locked");
    locked.press = PressBinding{"X.Y", "", [&] { ++presses; }};
    locked.interactable = false;
    engine.QueuePress(hidden);
    engine.QueuePress(locked);
    engine.Frame(16667);
    EXPECT_EQ(presses, 0);
}

TEST_F(EngineFixture, CopiesAreDestroyedAfterTheirDelay) {
    FrameClock clock(engine);
    Element& templ = engine.activeScene()->root().AddChild("blink");
    templ.AddChild("glint");
    Element& copy = engine.Instantiate(templ, probe->element());
    ASSERT_EQ(copy.childCount(), 1u);
    std::weak_ptr<Element> handle = copy.handle();
    engine.Destroy(copy, 1.0);
    clock.Step(59);
    EXPECT_FALSE(handle.expired());
    clock.Step();
    EXPECT_TRUE(handle.expired());
}

TEST_F(EngineFixture, ACopyCarriesTheTemplatesPropertiesAndSubtreeButNoComponents) {
    FrameClock clock(engine);
    clock.Step(3);
    Element& templ = engine.activeScene()->root().AddChild("blink");
    templ.active = false;
    templ.rect = {1, 2, 3, 4};
    templ.picture = "MachineSprite";
    templ.text = "X";
    templ.textAlign = TextAlign::Left;
    templ.tag = "Selected";
    templ.press = PressBinding{"Probe.Press", "3/3", nullptr};
    templ.interactable = false;
    templ.AddChild("glint").tag = "Blocked";
    templ.AddComponent<Probe>(trace);

    Element& copy = engine.Instantiate(templ, probe->element());

    EXPECT_EQ(copy.parent(), &probe->element());
    EXPECT_EQ(copy.name, "blink");
    EXPECT_FALSE(copy.active);
    EXPECT_EQ(copy.rect.h, 4);
    EXPECT_EQ(copy.picture, "MachineSprite");
    EXPECT_EQ(copy.text, "X");
    EXPECT_EQ(copy.textAlign, TextAlign::Left);
    EXPECT_EQ(copy.tag, "Selected");
    ASSERT_TRUE(copy.press);
    EXPECT_EQ(copy.press->argument, "3/3");
    EXPECT_FALSE(copy.interactable);
    EXPECT_EQ(copy.createdAt, engine.now());
    EXPECT_TRUE(copy.components().empty());
    ASSERT_EQ(copy.childCount(), 1u);
    EXPECT_NE(copy.child(0), templ.child(0));
    EXPECT_EQ(copy.child(0)->tag, "Blocked");
}

TEST(SceneFadeTiming, CoversLoadsAndUncoversAtTheSpeedAndIgnoresASecondRequest) {
    FakePlatform platform;
    Engine engine(platform, 1);
    engine.RegisterScene("A", [](Engine&, Scene&) {});
    engine.RegisterScene("B", [](Engine&, Scene&) {});
    engine.RegisterScene("C", [](Engine&, Scene&) {});
    engine.OpenFirstScene("A");
    FrameClock clock(engine);
    engine.FadeToScene("B", Color::Black(), 2);
    engine.FadeToScene("C", Color::White(), 1);
    clock.Step(29);
    EXPECT_EQ(engine.ActiveSceneName(), "A");
    EXPECT_NEAR(engine.fade().opacity(), 29 / 30.0, 1e-4);
    clock.Step();
    EXPECT_EQ(engine.ActiveSceneName(), "B");
    EXPECT_TRUE(engine.fade().running());
    engine.FadeToScene("C", Color::White(), 2);
    clock.Step(29);
    EXPECT_TRUE(engine.fade().running());
    clock.Step();
    EXPECT_FALSE(engine.fade().running());
    EXPECT_EQ(engine.fade().color(), Color::Black());
    EXPECT_EQ(engine.ActiveSceneName(), "B");
    engine.FadeToScene("C", Color::White(), 2);
    clock.Step(30);
    EXPECT_EQ(engine.ActiveSceneName(), "C");
}

TEST(RandomRange, StaysInsideTheRangeAndGivesMinForAnEmptyOne) {
    Random random(7);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 5000; ++i) {
        int value = random.Range(0, 5);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 5);
        ++seen[value];
    }
    for (int count : seen) EXPECT_GT(count, 800);
    EXPECT_EQ(random.Range(0, 0), 0);
    EXPECT_EQ(random.Range(3, 1), 3);
}

}  // namespace
