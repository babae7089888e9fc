/*
 * Connects the scenes, the driver's names and the process-wide values to an engine. Registration
 * stores builders that run when a scene is built, and they pass the kept settings and the player's
 * record on as plain pointers. The game's choices live in static values that outlast a scene,
 * which is why they have one common reset and can also be filled in directly by a quick start.
 */
#include "layout/Scenes.h"

#include "layout/ArtCatalogue.h"
#include "layout/DeviceInfoScene.h"
#include "layout/GamePlayScene.h"
#include "layout/GameReviewScene.h"
#include "layout/GameScreenMemory.h"
#include "layout/ReviewMemory.h"
#include "layout/SplashScene.h"
#include "layout/StartScene.h"
#include "match/FlowManager.h"
#include "match/GameResume.h"
#include "match/GsmeController.h"
#include "match/LevelChoice.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Engine.h"
#include "sharing/SocialRedirects.h"
#include "sharing/UploadScreenShot.h"
#include "solitaire/SolitaireLogic.h"

// Puts the statics back to their starting values, so that one run does not leak into the next in
// the same process. A new static of this kind needs a line here. Clearing flow and GridSelected
// also drops what pointed into the former scene.
void ResetProcessValues() {
    FlowManager::BoardLevel.clear();
    FlowManager::GameName.clear();
    FlowManager::flow = nullptr;
    GsmeController::SinglePlayer = false;
    GsmeController::FristPlayerName.reset();
    GsmeController::MaxKnown = 0;
    GsmeController::GridSelected.reset();
    GsmeController::SoundAllowed = true;
    GsmeController::MachineLevel = "classic";
    NoTakToLogic::row = 0;
    NoTakToLogic::col = 0;
    SolitaireLogic::row = 0;
    SolitaireLogic::col = 0;
    SocialRedirects::FbShare.clear();
    SocialRedirects::TwShare.clear();
    UploadScreenShot::localImage.clear();
    GameScreenMemory::numbering = false;
    GameResume::Requested = false;
    ReviewMemory::gameId = 0;
}

namespace {

// The names are the keys by which the values are found, so renaming one breaks whoever looks it
// up.
void RegisterProcessValues(FieldTable& values) {
    values.Add("FlowManager.BoardLevel", FlowManager::BoardLevel);
    values.Add("FlowManager.GameName", FlowManager::GameName);
    values.Add("FlowManager.flow", FlowManager::flow);
    values.Add("GsmeController.SinglePlayer", GsmeController::SinglePlayer);
    values.Add("GsmeController.FristPlayerName", GsmeController::FristPlayerName);
    values.Add("GsmeController.MaxKnown", GsmeController::MaxKnown);
    values.Add("GsmeController.GridSelected", GsmeController::GridSelected);
    values.Add("GsmeController.SoundAllowed", GsmeController::SoundAllowed);
    values.Add("GsmeController.MachineLevel", GsmeController::MachineLevel);
    // The same variable under a second, shorter name.
    values.Add("MachineLevel", GsmeController::MachineLevel);
    values.Add("NoTakToLogic.row", NoTakToLogic::row);
    values.Add("NoTakToLogic.col", NoTakToLogic::col);
    values.Add("SolitaireLogic.row", SolitaireLogic::row);
    values.Add("SolitaireLogic.col", SolitaireLogic::col);
    values.Add("SocialRedirects.FbShare", SocialRedirects::FbShare);
    values.Add("SocialRedirects.TwShare", SocialRedirects::TwShare);
    values.Add("UploadScreenShot.localImage", UploadScreenShot::localImage);
}

}  // namespace

void RegisterScenes(Engine& engine, std::shared_ptr<KeptSettings> kept,
                    std::shared_ptr<PlayerRecord> record) {
    engine.RegisterScene("Splash", BuildSplashScene);
    // The builders capture the shared pointers by value, which keeps the settings and the record
    // alive as long as the engine holds the builders. Either may be null, and the scene then
    // receives a null pointer.
    engine.RegisterScene("StartScene", [kept, record](Engine& running, Scene& scene) {
        BuildStartScene(running, scene, kept.get(), record.get());
    });
    engine.RegisterScene("GamePlay", [record](Engine& running, Scene& scene) {
        BuildGamePlayScene(running, scene, record.get());
    });
    engine.RegisterScene("DeviceInfo", BuildDeviceInfoScene);
    engine.RegisterScene("GameReview", [record](Engine& running, Scene& scene) {
        BuildGameReviewScene(running, scene, record.get());
    });
    // Passes on OpenGameReview's answer: a reason when the review could not be opened, otherwise
    // none.
    engine.scriptActions().Add("review", [record, &engine](const std::string& which) {
        return OpenGameReview(engine, record.get(), which);
    });
    FillArtCatalogue(engine.catalogue());
    RegisterProcessValues(engine.processValues());
    if (kept) LevelChoice::TakeKept(*kept);
}

// Sets the choices a player would make in the menu, without loading a scene. The size becomes text
// as the board buttons write it, so 6 gives "6/6". A later ResetProcessValues wipes these choices,
// so it has to run before this.
void ApplyQuickStart(const QuickStart& quickStart) {
    FlowManager::GameName = quickStart.game;
    FlowManager::BoardLevel = std::to_string(quickStart.size) + "/" + std::to_string(quickStart.size);
    GsmeController::SinglePlayer = quickStart.againstMachine;
    GsmeController::FristPlayerName = quickStart.first;
    GsmeController::MachineLevel = quickStart.level;
}
