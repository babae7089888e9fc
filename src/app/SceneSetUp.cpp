#include "app/SceneSetUp.h"

#include <memory>

#include "layout/Scenes.h"
#include "match/RecordSettings.h"
#include "platform/Engine.h"
#include "record/PlayerRecord.h"
#ifdef __EMSCRIPTEN__
#include "backends/web/BrowserPage.h"
#endif

namespace {

// The player's record of this run: in the data folder, unless the run keeps it in memory (a headless run
// by default, so that a script never finds the player's games nor leaves a file of its own).
std::shared_ptr<PlayerRecord> OpenRecord(Engine& engine, RecordPlace place) {
    Platform& platform = engine.platform();
    PlayerRecord::Hooks hooks;
    hooks.log = [&platform](const std::string& line) { platform.Log(line); };
#ifdef __EMSCRIPTEN__
    hooks.saved = &BrowserPage::SaveData;
#endif
    if (place == RecordPlace::Memory) return std::make_shared<PlayerRecord>(hooks);
    return std::make_shared<PlayerRecord>(platform.DataDir(), hooks);
}

}  // namespace

bool SetUpScenes(Engine& engine, const AppOptions& options) {
    const RecordPlace place =
        options.record.value_or(options.headless ? RecordPlace::Memory : RecordPlace::File);
    const std::shared_ptr<PlayerRecord> record = OpenRecord(engine, place);
    // The choices kept across starts live in the record's file; a record kept in memory keeps none.
    std::shared_ptr<KeptSettings> kept;
    if (place == RecordPlace::File) kept = std::make_shared<RecordSettings>(record);
    RegisterScenes(engine, kept, record);
    if (!options.quickStart) return engine.OpenFirstScene("Splash");
    ApplyQuickStart(*options.quickStart);
    return engine.OpenFirstScene("GamePlay");
}
