#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "layout/Scenes.h"
#include "match/GsmeController.h"
#include "match/RecordSettings.h"
#include "notakto/PlayFixture.h"
#include "record/PlayerRecord.h"
#include "support/TempFolder.h"

namespace {

// The menu of the real app, its level kept in a player's record in folder, brought to the board sizes
// through the taps given.
class LevelMenu {
  public:
    explicit LevelMenu(const std::string& folder)
        : record_(folder, PlayerRecord::Hooks{}), kept_(record_), engine_(platform_, 1, ResetProcessValues) {
        RegisterScenes(engine_, &kept_);
        engine_.OpenFirstScene("StartScene");
    }
    void Tap(const std::string& operation, const std::string& argument = {}) {
        Element* control = PlayFixture::FindControl(engine_.activeScene()->root(), operation, argument);
        ASSERT_NE(control, nullptr) << operation << " " << argument;
        engine_.QueuePress(*control);
        clock_.Seconds(0.6);
    }
    bool RowShown() { return engine_.activeScene()->Find("LevelRow")->ActiveInHierarchy(); }
    PlayerRecord& record() { return record_; }

  private:
    PlayerRecord record_;
    RecordSettings kept_;
    FakePlatform platform_;
    Engine engine_;
    FrameClock clock_{engine_};
};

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

// The choice holds for the games that follow and, through the record's settings, for the next start; a
// quick start plays the level of its flag, classic unless told.
TEST(LevelChoice, IsKeptForTheNextStart) {
    TempFolder folder;
    {
        LevelMenu menu(folder.path().string());
        EXPECT_EQ(GsmeController::MachineLevel, "classic");
        for (const char* tap :
             {"FlowManager.OnPlaySelect", "FlowManager.NotaktoeSelected", "FlowManager.GameDecided"})
            menu.Tap(tap);
        menu.Tap("LevelChoice.Choose", "expert");
        EXPECT_EQ(GsmeController::MachineLevel, "expert");
        EXPECT_EQ(menu.record().Setting("level"), "expert");
        menu.Tap("FlowManager.GetBoardDetails", "4/4");
        EXPECT_EQ(GsmeController::MachineLevel, "expert") << "on the game screen";
    }
    LevelMenu next(folder.path().string());
    EXPECT_EQ(GsmeController::MachineLevel, "expert");
    ApplyQuickStart(QuickStart{"NoTak", 4});
    EXPECT_EQ(GsmeController::MachineLevel, "classic");
}

// A kept value the app does not know leaves the level classic; the buttons take only the two levels.
TEST(LevelChoice, IgnoresLevelsItDoesNotKnow) {
    TempFolder folder;
    {
        PlayerRecord record(folder.path().string(), PlayerRecord::Hooks{});
        record.SetSetting("level", "grandmaster");
    }
    LevelMenu menu(folder.path().string());
    EXPECT_EQ(GsmeController::MachineLevel, "classic");
    for (const char* tap :
         {"FlowManager.OnPlaySelect", "FlowManager.NotaktoeSelected", "FlowManager.GameDecided"})
        menu.Tap(tap);
    menu.Tap("LevelChoice.Choose", "classic");
    EXPECT_EQ(menu.record().Setting("level"), "classic");
}

}  // namespace
