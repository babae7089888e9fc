#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/SceneSetUp.h"
#include "backends/headless/HeadlessPlatform.h"
#include "layout/Scenes.h"
#include "match/GsmeController.h"
#include "notakto/PlayFixture.h"
#include "record/PlayerRecord.h"
#include "support/TempFolder.h"

namespace {

// The app as it starts, in the window (its data in folder) or headless, brought past the splash to the menu.
class LevelMenu {
  public:
    explicit LevelMenu(const std::string& folder, bool headless = false)
        : platform_(out_, folder), engine_(platform_, 1, ResetProcessValues) {
        AppOptions options;
        options.headless = headless;
        EXPECT_TRUE(SetUpScenes(engine_, options));
        clock_.Seconds(3);
    }
    void Tap(const std::string& operation, const std::string& argument = {}) {
        Element* control = PlayFixture::FindControl(engine_.activeScene()->root(), operation, argument);
        ASSERT_NE(control, nullptr) << operation << " " << argument;
        engine_.QueuePress(*control);
        clock_.Seconds(0.6);
    }
    void OpenLevelRow() {
        for (const char* tap :
             {"FlowManager.OnPlaySelect", "FlowManager.NotaktoeSelected", "FlowManager.GameDecided"})
            Tap(tap);
    }
    bool RowShown() { return engine_.activeScene()->Find("LevelRow")->ActiveInHierarchy(); }

  private:
    std::ostringstream out_;
    HeadlessPlatform platform_;
    Engine engine_;
    FrameClock clock_{engine_};
};

// The level kept in the player's record in folder.
std::optional<std::string> KeptLevel(const std::string& folder) {
    return PlayerRecord(folder, PlayerRecord::Hooks{}).Setting("level");
}

// The level row shows on the board sizes only when Notakto is played against the machine.
TEST(LevelChoice, ShowsOnlyAgainstTheMachine) {
    TempFolder folder;
    struct Way {
        std::vector<std::string> taps;
        bool shown;
    };
    const Way ways[] = {
        {{"FlowManager.NotaktoeSelected", "FlowManager.GameDecided"}, true},
        {{"FlowManager.NotaktoeSelected", "GsmeController.ChangeToMultiPlayer", "FlowManager.GameDecided"},
         false},
        {{"FlowManager.SolitareSelected"}, false},
    };
    for (const Way& way : ways) {
        LevelMenu menu(folder.path().string());
        menu.Tap("FlowManager.OnPlaySelect");
        EXPECT_FALSE(menu.RowShown());
        for (const std::string& tap : way.taps) menu.Tap(tap);
        EXPECT_EQ(menu.RowShown(), way.shown) << way.taps.back();
    }
}

// The choice holds for the games that follow and, through the record in the data folder, for the next
// start; a quick start plays the level of its flag, classic unless told.
TEST(LevelChoice, IsKeptForTheNextStart) {
    TempFolder folder;
    {
        LevelMenu menu(folder.path().string());
        EXPECT_EQ(GsmeController::MachineLevel, "classic");
        menu.OpenLevelRow();
        menu.Tap("LevelChoice.Choose", "expert");
        EXPECT_EQ(GsmeController::MachineLevel, "expert");
        menu.Tap("FlowManager.GetBoardDetails", "4/4");
        EXPECT_EQ(GsmeController::MachineLevel, "expert") << "on the game screen";
    }
    EXPECT_EQ(KeptLevel(folder.path().string()), "expert");
    LevelMenu next(folder.path().string());
    EXPECT_EQ(GsmeController::MachineLevel, "expert");
    ApplyQuickStart(QuickStart{"NoTak", 4});
    EXPECT_EQ(GsmeController::MachineLevel, "classic");
}

// A headless run neither finds the kept level nor keeps its own, and leaves no file: a script plays the
// same whatever the player chose in the window.
TEST(LevelChoice, AHeadlessRunKeepsNothing) {
    TempFolder kept, empty;
    PlayerRecord(kept.path().string(), PlayerRecord::Hooks{}).SetSetting("level", "expert");
    {
        LevelMenu menu(kept.path().string(), true);
        EXPECT_EQ(GsmeController::MachineLevel, "classic");
    }
    {
        LevelMenu menu(empty.path().string(), true);
        menu.OpenLevelRow();
        menu.Tap("LevelChoice.Choose", "expert");
        EXPECT_EQ(GsmeController::MachineLevel, "expert");
    }
    EXPECT_FALSE(std::filesystem::exists(empty.path() / "notakto.db"));
}

// A kept value the app does not know leaves the level classic; the buttons take only the two levels.
TEST(LevelChoice, IgnoresLevelsItDoesNotKnow) {
    TempFolder folder;
    {
        PlayerRecord record(folder.path().string(), PlayerRecord::Hooks{});
        record.SetSetting("level", "grandmaster");
    }
    {
        LevelMenu menu(folder.path().string());
        EXPECT_EQ(GsmeController::MachineLevel, "classic");
        menu.OpenLevelRow();
        menu.Tap("LevelChoice.Choose", "classic");
    }
    EXPECT_EQ(KeptLevel(folder.path().string()), "classic");
}

}  // namespace
