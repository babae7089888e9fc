#pragma once
#include <gtest/gtest.h>

#include <string>

#include "layout/Scenes.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Engine.h"
#include "support/FakePlatform.h"
#include "support/FrameClock.h"

// The real app on a fake platform: the registered scenes, a quick start straight onto the game screen,
// and helpers to press cells and read the board the way the user sees it.
struct PlayFixture {
    explicit PlayFixture(std::uint64_t seed = 1) : engine(platform, seed, ResetProcessValues) {
        RegisterScenes(engine);
    }

    // Opens the game screen with the quick start's settings; the start sequence takes 0.4 s more.
    void Open(const QuickStart& quickStart) {
        ApplyQuickStart(quickStart);
        engine.OpenFirstScene("GamePlay");
    }
    void OpenAndStart(const QuickStart& quickStart) {
        Open(quickStart);
        clock.Seconds(0.4);
    }

    Scene& scene() const { return *engine.activeScene(); }
    NoTakToLogic& logic() const { return *scene().FindComponent<NoTakToLogic>(); }
    GsmeController& controller() const { return *scene().FindComponent<GsmeController>(); }
    Element& Find(const std::string& name) const { return *scene().Find(name); }

    Element& Board() const { return *GsmeController::GridSelected.lock(); }
    int Side() const { return Board().gridColumns; }
    Element& Cell(int r, int c) const { return *Board().child(static_cast<std::size_t>(r * Side() + c)); }

    // The first active control bound to the operation (and argument), depth first; null if none.
    Element* Control(const std::string& operation, const std::string& argument = {}) const {
        return FindControl(scene().root(), operation, argument);
    }
    // Taps the control and runs the frame that delivers the tap.
    void Tap(const std::string& operation, const std::string& argument = {}) {
        Element* control = Control(operation, argument);
        ASSERT_NE(control, nullptr) << operation;
        engine.QueuePress(*control);
        clock.Step();
    }

    // Taps Home on the game screen and lets half a second of the fade run; returns the scene then showing.
    std::string GoHome() {
        Tap("GsmeController.GoToHome");
        clock.Seconds(0.5);
        return engine.ActiveSceneName();
    }

    // Presses the cell and runs the frame that delivers the press.
    void Press(int r, int c) {
        engine.QueuePress(Cell(r, c));
        clock.Step();
    }

    // The board one line per row: X marked, # blocked, . free; rows separated by '/'.
    std::string Picture() const {
        std::string lines;
        for (int r = 0; r < Side(); ++r) {
            if (r) lines += '/';
            for (int c = 0; c < Side(); ++c) {
                const std::string& tag = Cell(r, c).tag;
                lines += tag == "Selected" ? 'X' : tag == "Blocked" ? '#' : '.';
            }
        }
        return lines;
    }

    int Count(const std::string& event) const {
        int seen = 0;
        for (const auto& line : platform.events) seen += line == event;
        return seen;
    }

    static Element* FindControl(Element& element, const std::string& operation, const std::string& argument) {
        if (!element.active) return nullptr;
        if (element.press && element.press->operation == operation && element.press->argument == argument) {
            return &element;
        }
        for (const auto& child : element.children()) {
            if (Element* found = FindControl(*child, operation, argument)) return found;
        }
        return nullptr;
    }

    FakePlatform platform;
    Engine engine;
    FrameClock clock{engine};
};

inline QuickStart TwoUsers(int size, const std::string& first = "First") {
    return {"NoTak", size, false, first};
}
