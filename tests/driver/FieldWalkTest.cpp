#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/headless/ScriptDriver.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"
#include "support/TempFolder.h"

namespace {

// One scene of the real app, brought to a state where its fields hold something, then read through the
// driver's `get` command.
class FieldWalk {
  public:
    FieldWalk(const std::string& scene, const std::function<void()>& settings, const std::string& script)
        : engine_(platform_, 5, ResetProcessValues) {
        RegisterScenes(engine_);
        settings();
        engine_.OpenFirstScene(scene);
        Get(script);
    }

    // What the driver prints for the commands.
    std::string Get(const std::string& commands) {
        out_.str("");
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);) driver_.Execute(line);
        return out_.str();
    }

    // Reads every field of every component and every process-wide value through the driver, and follows
    // every reference to its element and to the fields of the components on it. Returns what was walked.
    struct Walked {
        int fields = 0;
        int references = 0;
    };
    Walked Walk() {
        Walked walked;
        std::set<std::string> classes;
        for (Component* component : engine_.activeScene()->components()) {
            // The driver reads the first component of a class; the others are walked as the same fields.
            if (!classes.insert(component->ClassName()).second) continue;
            FieldTable table;
            component->DescribeFields(table);
            WalkTable(table, std::string(component->ClassName()) + ".", walked);
        }
        WalkTable(engine_.processValues(), "", walked);
        return walked;
    }

  private:
    void WalkTable(const FieldTable& table, const std::string& prefix, Walked& walked) {
        for (const std::string& name : table.Names()) {
            const std::string path = prefix + name;
            ++walked.fields;
            EXPECT_EQ(Get("get " + path), *table.Read(name) + "\n") << path;
            const std::optional<const Element*> target = table.ReadElement(name);
            if (!target) continue;
            if (!*target) {
                EXPECT_EQ(Get("get " + path + ".active"), "error: no such field: " + path + ".active\n");
                continue;
            }
            ++walked.references;
            const Element& element = **target;
            EXPECT_EQ(Get("get " + path + ".active"),
                      std::string(element.ActiveInHierarchy() ? "true" : "false") + "\n")
                << path;
            EXPECT_EQ(Get("get " + path + ".interactable"),
                      std::string(element.interactable ? "true" : "false") + "\n")
                << path;
            FollowComponentsOf(element, path);
        }
    }

    // Each field of a component on the element reads as the first component there that has it.
    void FollowComponentsOf(const Element& element, const std::string& path) {
        std::set<std::string> seen;
        for (const auto& component : element.components()) {
            FieldTable table;
            component->DescribeFields(table);
            for (const std::string& name : table.Names()) {
                if (!seen.insert(name).second) continue;
                EXPECT_EQ(Get("get " + path + "." + name), *table.Read(name) + "\n") << path << "." << name;
            }
        }
    }

    std::ostringstream out_;
    TempFolder data_;
    HeadlessPlatform platform_{out_, data_.path().string()};
    Engine engine_;
    ScriptDriver driver_{engine_, platform_};
};

struct SceneCase {
    const char* what;
    const char* scene;
    QuickStart quickStart;  // game "" for none
    const char* script;     // what brings the scene to a state worth reading
    int fields;             // at least this many fields and references are walked
    int references;
};

void PrintTo(const SceneCase& scene, std::ostream* out) {
    *out << scene.what;
}

class EveryScene : public ::testing::TestWithParam<SceneCase> {};

TEST_P(EveryScene, ReadsEveryFieldAndFollowsEveryReference) {
    const SceneCase& scene = GetParam();
    FieldWalk walk(
        scene.scene,
        [&scene] {
            if (!scene.quickStart.game.empty()) ApplyQuickStart(scene.quickStart);
        },
        scene.script);
    const FieldWalk::Walked walked = walk.Walk();
    EXPECT_GE(walked.fields, scene.fields);
    EXPECT_GE(walked.references, scene.references);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, EveryScene,
    ::testing::Values(SceneCase{"Splash", "Splash", {}, "frame", 15, 0},
                      SceneCase{
                          "StartScene", "StartScene", {}, "wait 1\npress FlowManager.OnPlaySelect", 50, 15},
                      SceneCase{"GamePlay_Notakto_against_the_machine",
                                "GamePlay",
                                {"NoTak", 4, true, "First"},
                                "wait 1\ncell 0 0\nframe 5\ncell 3 3\nframe 5",
                                120,
                                35},
                      SceneCase{"GamePlay_Notakto_two_users",
                                "GamePlay",
                                {"NoTak", 3, false, "Second"},
                                "wait 1\ncell 0 0\ncell 0 1\ncell 1 1\ncell 1 0\nwait 2",
                                120,
                                35},
                      SceneCase{"GamePlay_Solitaire",
                                "GamePlay",
                                {"Solitare", 3, false, "First"},
                                "wait 1\ncell 0 0\ncell 0 1\ncell 1 1",
                                120,
                                35},
                      SceneCase{"DeviceInfo", "DeviceInfo", {}, "frame", 20, 1}),
    [](const auto& info) { return std::string(info.param.what); });

// The references that could not be followed before every component described its fields by type.
TEST(FieldWalk, FollowsTheGameScreensPanelsAndListsTheDeviceLabels) {
    FieldWalk game(
        "GamePlay",
        [] {
            ApplyQuickStart({"NoTak", 3, true, "First"});
        },
        "wait 1");
    EXPECT_EQ(game.Get("get NoTakToLogic.GameOverPanel.active\nget GsmeController.Header.active\n"
                       "get NoTakToLogic.solitaire.NumberText\nget GsmeController.GridSelected.active"),
              "false\ntrue\nNumberText\ntrue\n");
    FieldWalk device(
        "DeviceInfo", [] {}, "frame");
    EXPECT_EQ(device.Get("get GetAllDetails.Alldata"),
              "Alldata0 Alldata1 Alldata2 Alldata3 Alldata4 Alldata5 Alldata6 Alldata7 Alldata8 Alldata9\n");
}

}  // namespace
