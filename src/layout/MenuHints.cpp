/*
 * Derives the menu's highlights and captions afresh from the flow and controller values on each
 * update, so no other code has to tell it when a choice changes.
 */
#include "layout/MenuHints.h"

#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "platform/Element.h"

namespace {

// A null element is skipped, so a hint that was not wired is simply not shown.
void Show(Element* element, const char* picture) {
    if (element) element->picture = picture;
}

void Caption(Element* element, const char* text) {
    if (element) element->text = text;
}

}  // namespace

void MenuHints::Update() {
    // With no flow the state is empty, and both tiles show as normal.
    const std::string state = FlowManager::flow ? FlowManager::flow->State : std::string();
    Show(notaktoTile, state == "NoTak" ? "selected" : "normal");
    Show(solitaireTile, state == "Solitare" ? "selected" : "normal");
    const bool machine = GsmeController::SinglePlayer;
    Caption(turnUser, machine ? "Me" : "Player 1");
    Caption(turnOther, machine ? "Machine" : "Player 2");
    // An unset first player differs from "Second", so the user counts as opening.
    const bool userFirst = GsmeController::FristPlayerName != "Second";
    if (machine) {
        Caption(matchHint,
                userFirst ? "You open the game against the machine." : "The machine opens the game.");
    } else {
        Caption(matchHint,
                userFirst ? "Player 1 opens, then you take turns." : "Player 2 opens, then you take turns.");
    }
    Caption(boardGame, FlowManager::GameName == "Solitare" ? "Solitaire" : "Notakto");
}
