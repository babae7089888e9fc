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

// The choices kept across starts, in the player's record in the data folder. A headless run keeps none, so
// that a script never finds the player's choices nor leaves a file of its own.
std::shared_ptr<KeptSettings> OpenKeptSettings(Engine& engine, const AppOptions& options) {
    if (options.headless) return nullptr;
    Platform& platform = engine.platform();
    PlayerRecord::Hooks hooks;
    hooks.log = [&platform](const std::string& line) { platform.Log(line); };
#ifdef __EMSCRIPTEN__
    hooks.saved = &BrowserPage::SaveData;
#endif
    return std::make_shared<RecordSettings>(std::make_shared<PlayerRecord>(platform.DataDir(), hooks));
}

}  // namespace

bool SetUpScenes(Engine& engine, const AppOptions& options) {
    RegisterScenes(engine, OpenKeptSettings(engine, options));
    if (!options.quickStart) return engine.OpenFirstScene("Splash");
    ApplyQuickStart(*options.quickStart);
    return engine.OpenFirstScene("GamePlay");
}
