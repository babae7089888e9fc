#include "layout/SolitaireLayout.h"

#include "layout/GameOverPanel.h"
#include "layout/LayoutKit.h"
#include "match/AudioManager.h"
#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/SoundSource.h"
#include "solitaire/SolitaireLogic.h"

namespace {

// The win and loss pictures in the outcome slot, and the two result lines on the card between the
// screenshot and the card's buttons.
void AddResults(SolitaireLogic& solitaire, const GameOverPanelParts& gameOver) {
    if (gameOver.outcome) {
        solitaire.Congrast = &AddResultBanner(*gameOver.outcome, "Congrast", "WinBanner", "Congrats!",
                                              "You hit the best known count");
        solitaire.Sorry = &AddResultBanner(*gameOver.outcome, "Sorry", "SorryBanner", "Nice Try!",
                                           "Take a mark back and aim higher");
    }
    if (!gameOver.panel) return;
    Element& best = AddLabel(*gameOver.panel, "MaxedOutGameOver", {40, 522, 420, 32}, "", 22);
    best.textColor = kSoftText;
    solitaire.MaxedOutGameOver = &best;
    solitaire.YourSlectionGameOver =
        &AddLabel(*gameOver.panel, "YourSlectionGameOver", {40, 554, 420, 38}, "", 28, true);
}

// In a Solitaire match the card's Replay goes back to the finished board and its Home leaves for the menu.
void BindCardControls(SolitaireLogic& solitaire, const GameOverPanelParts& gameOver) {
    if (FlowManager::GameName != "Solitare") return;
    if (gameOver.replay)
        gameOver.replay->press =
            PressBinding{"SolitaireLogic.RePlay", {}, [&solitaire] { solitaire.RePlay(); }};
    if (gameOver.home)
        gameOver.home->press =
            PressBinding{"SolitaireLogic.GoToHome", {}, [&solitaire] { solitaire.GoToHome(); }};
}

}  // namespace

void WireSolitaire(SolitaireLogic& solitaire, NoTakToLogic& notakto, GsmeController& controller,
                   const GameOverPanelParts& gameOver) {
    solitaire.audioManager = notakto.audioManager;
    solitaire.UserSprite = notakto.UserSprite;
    solitaire.MachineSprite = notakto.MachineSprite;
    solitaire.blink = notakto.blink;
    solitaire.GameOverPanel = notakto.GameOverPanel;
    solitaire.SelectUnselect = {"NumberingOn", "NumberingOff", "FreedCell"};
    solitaire.gsmeController = &controller;
    solitaire.noTakToLogic = &notakto;
    AddResults(solitaire, gameOver);
    BindCardControls(solitaire, gameOver);

    Element* toggle = controller.Numbered;
    if (!toggle) return;
    toggle->picture = solitaire.SelectUnselect[1];
    // The toggle taps like the screen's other controls.
    SoundSource* tap = controller.audioManager ? controller.audioManager->TapAud : nullptr;
    toggle->press = PressBinding{"SolitaireLogic.SelectNumbering", {}, [&solitaire, toggle, tap] {
                                     if (tap) tap->Play();
                                     solitaire.SelectNumbering(toggle);
                                 }};
}
