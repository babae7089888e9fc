#include "layout/SolitaireLayout.h"

#include "layout/GameOverPanel.h"
#include "layout/GameScreenMemory.h"
#include "layout/LayoutKit.h"
#include "match/AudioManager.h"
#include "match/FlowManager.h"
#include "match/GameRecorder.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/SoundSource.h"
#include "solitaire/SolitaireLogic.h"

namespace {

// The win and loss pictures on the card, where the Notakto result sits once the card is in, and the two
// result lines between the screenshot and the card's buttons. They come and go with the card, so the
// finished board stays in full view while the result is judged and after the card has gone.
void AddResults(SolitaireLogic& solitaire, Element& card) {
    solitaire.Congrast =
        &AddCardBanner(card, "Congrast", "WinBanner", "Congrats!", "You hit the best known count");
    solitaire.Sorry =
        &AddCardBanner(card, "Sorry", "SorryBanner", "Nice Try!", "Take a mark back and aim higher");
    Element& best = AddLabel(card, "MaxedOutGameOver", {40, 522, 420, 32}, "", 22);
    best.textColor = kSoftText;
    solitaire.MaxedOutGameOver = &best;
    solitaire.YourSlectionGameOver =
        &AddLabel(card, "YourSlectionGameOver", {40, 554, 420, 38}, "", 28, true);
}

// In a Solitaire match the card's Replay goes back to the finished board, and says so, and its Home leaves
// for the menu.
void BindCardControls(SolitaireLogic& solitaire, const GameOverPanelParts& gameOver) {
    if (FlowManager::GameName != "Solitare") return;
    if (gameOver.replay) {
        gameOver.replay->press =
            PressBinding{"SolitaireLogic.RePlay", {}, [&solitaire] { solitaire.RePlay(); }};
        gameOver.replay->text = "Keep trying";
    }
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
    if (gameOver.panel) AddResults(solitaire, *gameOver.panel);
    BindCardControls(solitaire, gameOver);

    Element* toggle = controller.Numbered;
    if (!toggle) return;
    toggle->picture = solitaire.SelectUnselect[1];
    // The toggle taps like the screen's other controls.
    SoundSource* tap = controller.audioManager ? controller.audioManager->TapAud : nullptr;
    toggle->press = PressBinding{"SolitaireLogic.SelectNumbering", {}, [&solitaire, toggle, tap] {
                                     if (tap) tap->Play();
                                     solitaire.SelectNumbering(toggle);
                                     GameScreenMemory::numbering = solitaire.useNum;
                                     if (solitaire.recorder)
                                         solitaire.recorder->NumberingShown(solitaire.useNum);
                                 }};
    // The player's choice carries over to the next board, a Replay's included.
    if (FlowManager::GameName == "Solitare" && GameScreenMemory::numbering && !solitaire.useNum)
        solitaire.SelectNumbering(toggle);
}
