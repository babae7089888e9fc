#include "layout/Scenes.h"

#include "layout/ArtCatalogue.h"
#include "layout/DeviceInfoScene.h"
#include "layout/GamePlayScene.h"
#include "layout/GameScreenMemory.h"
#include "layout/SplashScene.h"
#include "layout/StartScene.h"
#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Engine.h"
#include "platform/ValueFormat.h"
#include "sharing/SocialRedirects.h"
#include "sharing/UploadScreenShot.h"
#include "solitaire/SolitaireLogic.h"

void ResetProcessValues() {
    FlowManager::BoardLevel.clear();
    FlowManager::GameName.clear();
    FlowManager::flow = nullptr;
    GsmeController::SinglePlayer = false;
    GsmeController::FristPlayerName.reset();
    GsmeController::MaxKnown = 0;
    GsmeController::GridSelected.reset();
    GsmeController::SoundAllowed = true;
    NoTakToLogic::row = 0;
    NoTakToLogic::col = 0;
    SolitaireLogic::row = 0;
    SolitaireLogic::col = 0;
    SocialRedirects::FbShare.clear();
    SocialRedirects::TwShare.clear();
    UploadScreenShot::localImage.clear();
    GameScreenMemory::numbering = false;
}

namespace {

void RegisterProcessValues(FieldTable& values) {
    values.Add("FlowManager.BoardLevel", [] { return FlowManager::BoardLevel; });
    values.Add("FlowManager.GameName", [] { return FlowManager::GameName; });
    values.Add("FlowManager.flow",
               [] { return ValueFormat::Ref(FlowManager::flow ? &FlowManager::flow->element() : nullptr); });
    values.Add("GsmeController.SinglePlayer", [] { return ValueFormat::Bool(GsmeController::SinglePlayer); });
    values.Add("GsmeController.FristPlayerName",
               [] { return ValueFormat::Text(GsmeController::FristPlayerName); });
    values.Add("GsmeController.MaxKnown", [] { return ValueFormat::Int(GsmeController::MaxKnown); });
    values.Add("GsmeController.GridSelected",
               [] { return ValueFormat::Ref(GsmeController::GridSelected.lock().get()); });
    values.Add("GsmeController.SoundAllowed", [] { return ValueFormat::Bool(GsmeController::SoundAllowed); });
    values.Add("NoTakToLogic.row", [] { return ValueFormat::Int(NoTakToLogic::row); });
    values.Add("NoTakToLogic.col", [] { return ValueFormat::Int(NoTakToLogic::col); });
    values.Add("SolitaireLogic.row", [] { return ValueFormat::Int(SolitaireLogic::row); });
    values.Add("SolitaireLogic.col", [] { return ValueFormat::Int(SolitaireLogic::col); });
    values.Add("SocialRedirects.FbShare", [] { return SocialRedirects::FbShare; });
    values.Add("SocialRedirects.TwShare", [] { return SocialRedirects::TwShare; });
    values.Add("UploadScreenShot.localImage", [] { return UploadScreenShot::localImage; });
}

}  // namespace

void RegisterScenes(Engine& engine) {
    engine.RegisterScene("Splash", BuildSplashScene);
    engine.RegisterScene("StartScene", BuildStartScene);
    engine.RegisterScene("GamePlay", BuildGamePlayScene);
    engine.RegisterScene("DeviceInfo", BuildDeviceInfoScene);
    FillArtCatalogue(engine.catalogue());
    RegisterProcessValues(engine.processValues());
}

void ApplyQuickStart(const QuickStart& quickStart) {
    FlowManager::GameName = quickStart.game;
    FlowManager::BoardLevel = std::to_string(quickStart.size) + "/" + std::to_string(quickStart.size);
    GsmeController::SinglePlayer = quickStart.againstMachine;
    GsmeController::FristPlayerName = quickStart.first;
}
