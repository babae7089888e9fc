#pragma once
#include "platform/Component.h"

class Animator;
class Element;
class GsmeController;
class NoTakToLogic;
class SolitaireLogic;
class SoundSource;

// Guards the game screen's Quit. While a game is in progress (a mark on the board, no end yet) the Quit
// button asks first: it opens a small card, "Leave the game?", whose "Keep playing" closes it and whose
// "Quit" ends the app. Before the first mark and after the end the button quits at once. The button's
// binding follows: "QuitCard.Show" while it asks, "GsmeController.QuitFromApp" while it quits.
class QuitCard : public Component {
  public:
    const char* ClassName() const override { return "QuitCard"; }
    void Start() override;
    void Update() override;

    void Show();
    void Hide();
    // Is a game in progress on the board shown?
    bool InProgress() const;

    GsmeController* controller = nullptr;
    NoTakToLogic* notakto = nullptr;
    SolitaireLogic* solitaire = nullptr;
    Element* button = nullptr;  // the game screen's Quit
    Animator* card = nullptr;   // slides the card in on "Open"
    SoundSource* tap = nullptr;

  private:
    // Binds the button to what a press on it does now.
    void BindButton();
    void Press();
};
