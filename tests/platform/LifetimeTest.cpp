#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "support/FakePlatform.h"
#include "support/FrameClock.h"

namespace {

// A component that keeps notes in a member of its own, so that a use after its destruction touches freed
// memory, and writes what happens into a trace that outlives it.
class Keeper : public Component {
  public:
    explicit Keeper(std::vector<std::string>& trace) : trace_(trace) { notes_.reserve(8); }
    const char* ClassName() const override { return "Keeper"; }
    void Update() override {
        notes_.push_back("update");
        trace_.push_back(element().name + " update");
        if (onUpdate) onUpdate();
    }

    // Unwinding writes into the component: a routine's frame must go while the component still stands.
    Routine HoldsAGuard() {
        Guard guard{*this};
        for (;;) co_await WaitFrame{};
    }
    Routine DestroysItsOwnElement() {
        co_await WaitFrame{};
        engine().Destroy(element(), 0);
        notes_.push_back("ran on");
        trace_.push_back("ran on after " + std::to_string(notes_.size()) + " notes");
        co_await WaitFrame{};
        trace_.push_back("resumed after its element went");
    }

    std::function<void()> onUpdate;

  private:
    struct Guard {
        Keeper& owner;
        ~Guard() {
            owner.notes_.push_back("unwound");
            owner.trace_.push_back("unwound after " + std::to_string(owner.notes_.size()) + " notes");
        }
    };

    std::vector<std::string>& trace_;
    std::vector<std::string> notes_;
};

struct LifetimeFixture : ::testing::Test {
    FakePlatform platform;
    Engine engine{platform, 1};
    FrameClock clock{engine};
    std::vector<std::string> trace;

    void SetUp() override {
        engine.RegisterScene("A", [](Engine&, Scene&) {});
        engine.RegisterScene("B", [](Engine&, Scene&) {});
        ASSERT_TRUE(engine.OpenFirstScene("A"));
    }
    Element& root() { return engine.activeScene()->root(); }
    // A fresh scene "A" and an empty trace, for the next case of a table.
    void Reload() {
        engine.LoadScene("A");
        clock.Step();
        trace.clear();
    }
    Keeper& AddKeeper(const std::string& name) { return root().AddChild(name).AddComponent<Keeper>(trace); }
};

// Structural changes asked for during the walk over the components take effect after it: the later
// component is still updated in this frame and gone in the next.
TEST_F(LifetimeFixture, AnUpdateThatDestroysALaterComponentLeavesTheWalkSound) {
    struct Change {
        const char* what;
        void (*make)(Engine&, Element& later);
        std::vector<std::string> updates;  // over two frames
    };
    const Change changes[] = {
        {"its element destroyed",
         [](Engine& engine, Element& later) { engine.Destroy(later, 0); },
         {"First update", "Later update", "First update"}},
        {"another scene opened",
         [](Engine& engine, Element&) { engine.OpenFirstScene("B"); },
         {"First update", "Later update"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Reload();
        Keeper& first = AddKeeper("First");
        Keeper& later = AddKeeper("Later");
        std::weak_ptr<Element> laterHandle = later.element().handle();
        first.onUpdate = [this, &later, make = change.make, changed = false]() mutable {
            if (!std::exchange(changed, true)) make(engine, later.element());
        };

        clock.Step(2);

        EXPECT_TRUE(laterHandle.expired());
        EXPECT_EQ(trace, change.updates);
    }
}

TEST_F(LifetimeFixture, AnAnimatorWhoseTargetIsDestroyedLeavesItAlone) {
    // No handle of the test's own keeps the panel's storage: a write through a stale pointer is caught.
    Element& panel = root().AddChild("Panel");
    Animator& slide = root().AddChild("Slide").AddComponent<Animator>();
    slide.AddTrack({"Shown", panel.handle(), {0, -100, 10, 10}, {0, 0, 10, 10}});
    engine.Destroy(panel, 0);
    clock.Step();
    ASSERT_EQ(root().Find("Panel"), nullptr);

    slide.SetBool("Shown", true);
    clock.Seconds(1);

    EXPECT_TRUE(slide.GetBool("Shown"));
    EXPECT_FALSE(slide.Animating());
}

// A component's routines go while the component still stands: its destruction through the engine's queue
// and the teardown of its scene unwind them first.
TEST_F(LifetimeFixture, RoutinesUnwindBeforeTheirComponentsMembersGo) {
    struct Way {
        const char* what;
        void (*end)(Engine&, Element&);
    };
    const Way ways[] = {
        {"destroyed", [](Engine& engine, Element& element) { engine.Destroy(element, 0); }},
        {"scene left", [](Engine& engine, Element&) { engine.LoadScene("B"); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Reload();
        Keeper& keeper = AddKeeper("Keeper");
        keeper.StartRoutine(keeper.HoldsAGuard());
        clock.Step();
        const std::size_t updates = trace.size();
        way.end(engine, keeper.element());
        clock.Step();
        ASSERT_EQ(trace.size(), updates + 2);
        EXPECT_EQ(trace.back(), "unwound after " + std::to_string(updates + 2) + " notes");
        EXPECT_EQ(engine.scheduler().PendingCount(), 0u);
    }
}

TEST_F(LifetimeFixture, AComponentDestroyedByItsOwnRoutineOutlivesThatRoutinesStep) {
    Keeper& keeper = AddKeeper("Keeper");
    std::weak_ptr<Element> handle = keeper.element().handle();
    keeper.StartRoutine(keeper.DestroysItsOwnElement());

    clock.Step(3);

    EXPECT_TRUE(handle.expired());
    EXPECT_EQ(trace, (std::vector<std::string>{"Keeper update", "ran on after 2 notes"}));
    EXPECT_EQ(engine.scheduler().PendingCount(), 0u);
}

}  // namespace
