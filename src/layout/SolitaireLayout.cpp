#include "layout/SolitaireLayout.h"

#include "match/AudioManager.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/SoundSource.h"
#include "solitaire/SolitaireLogic.h"

void WireSolitaire(SolitaireLogic& solitaire, NoTakToLogic& notakto, GsmeController& controller) {
    solitaire.audioManager = notakto.audioManager;
    solitaire.UserSprite = notakto.UserSprite;
    solitaire.MachineSprite = notakto.MachineSprite;
    solitaire.blink = notakto.blink;
    solitaire.GameOverPanel = notakto.GameOverPanel;
    solitaire.SelectUnselect = {"NumberingOn", "NumberingOff", "FreedCell"};
    solitaire.gsmeController = &controller;
    solitaire.noTakToLogic = &notakto;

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
