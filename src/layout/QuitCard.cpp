/*
 * Decides from the board and the running game's logic what Quit does, and keeps the button's
 * binding in line with that answer. The binding is refreshed at start and on each update, but a
 * press asks again.
 */
#include "layout/QuitCard.h"

#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Animator.h"
#include "platform/Element.h"
#include "platform/SoundSource.h"
#include "solitaire/SolitaireLogic.h"

void QuitCard::Start() {
    BindButton();
}

void QuitCard::Update() {
    BindButton();
}

bool QuitCard::InProgress() const {
    // The lock keeps the board alive while its cells are read; with no board there is no game.
    const std::shared_ptr<Element> board = GsmeController::GridSelected.lock();
    if (!board) return false;
    bool marked = false;
    for (const auto& cell : board->children()) marked = marked || cell->tag == "Selected";
    if (!marked) return false;
    // A logic that is not wired counts as not ended, so a marked board then still asks.
    if (FlowManager::GameName == "Solitare") return !(solitaire && solitaire->GameOver);
    return !(notakto && notakto->InputIsNotAllowed);
}

void QuitCard::BindButton() {
    if (!button) return;
    const char* operation = InProgress() ? "QuitCard.Show" : "GsmeController.QuitFromApp";
    // The binding is rebuilt only when the operation changes.
    if (button->press && button->press->operation == operation) return;
    button->press = PressBinding{operation, {}, [this] { Press(); }};
}

// The state of the game when the press lands decides, so that a press in the frame that ends a game quits.
void QuitCard::Press() {
    if (InProgress()) {
        Show();
    } else if (controller) {
        controller->QuitFromApp();
    }
}

void QuitCard::Show() {
    if (tap) tap->Play();
    if (card) card->SetBool("Open", true);
}

void QuitCard::Hide() {
    if (tap) tap->Play();
    if (card) card->SetBool("Open", false);
}
