#include "match/AudioManager.h"
#include "match/FlowManager.h"
#include "match/GameRecorder.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/SoundSource.h"
#include "sharing/ScreenShotTaker.h"
#include "sharing/SocialRedirects.h"
#include "solitaire/SolitaireLogic.h"

namespace {

// The background music stays this soft under the result once a game has ended.
constexpr float kMusicUnderResult = 0.1f;

void Hide(Element* element) {
    if (element) element->active = false;
}

void Clear(Element* label) {
    if (label) label->text = std::string();
}

}  // namespace

void SolitaireLogic::Update() {
    if (FlowManager::GameName != "Solitare") return;
    if (engine().KeyWentDown(Key::Space) && GameOver) SetPanelShown(false);
    if (TotalAvailableCell == 0 && !GameOver && StartIsClear) {
        ScreenShotTaker::TakeScreenShotNow(engine(), engine().ScreenHeight(), engine().ScreenWidth());
        GameOver = true;
        if (recorder) recorder->Ended();
        StopRoutines("GameOverView");
        StartRoutine(GameOverView(), "GameOverView");
    }
}

Routine SolitaireLogic::GameOverView() {
    co_await WaitFrame{};
    const bool sound = GsmeController::SoundAllowed;
    auto play = [sound](SoundSource* clip) {
        if (sound && clip) clip->Play();
    };
    if (sound && audioManager && audioManager->BackAud) audioManager->BackAud->volume = kMusicUnderResult;
    Element* result = nullptr;
    if (MainCount < GsmeController::MaxKnown) {
        play(audioManager ? audioManager->LossAud : nullptr);
        result = Sorry;
    } else {
        play(audioManager ? audioManager->WinAud : nullptr);
        if (gsmeController && gsmeController->GlowParticle) gsmeController->GlowParticle->Play();
        result = Congrast;
    }
    if (result) {
        result->active = true;
        // The other result may still be up from an earlier end: the newest one shows in front.
        result->SetAsLastSibling();
    }
    SocialRedirects::WriteShareLinks("My%20Solitaire%20Score%20Is:%20" + std::to_string(MainCount));
    if (MaxedOutGameOver)
        MaxedOutGameOver->text = "Max Possible: " + std::to_string(GsmeController::MaxKnown);
    if (YourSlectionGameOver) YourSlectionGameOver->text = "Your Selection: " + std::to_string(MainCount);
    co_await WaitSeconds{1};
    SetPanelShown(true);
}

void SolitaireLogic::SetPanelShown(bool shown) {
    if (!GameOverPanel) return;
    if (auto* slide = GameOverPanel->GetComponent<Animator>()) slide->SetBool("GameOver", shown);
}

void SolitaireLogic::RePlay() {
    SetPanelShown(false);
    Hide(Congrast);
    Hide(Sorry);
    if (!noTakToLogic) return;
    Hide(noTakToLogic->NotakToWin);
    Hide(noTakToLogic->NoTakToLose);
    Clear(noTakToLogic->yourSelection);
    Clear(noTakToLogic->machineSelection);
}

void SolitaireLogic::GoToHome() {
    engine().FadeToScene("StartScene", Color::Black(), 2);
}
