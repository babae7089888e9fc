#pragma once
#include "platform/Component.h"

class PlayerRecord;
class SoundSource;

// The menu's way back into the game left unfinished (the menu shows its button while the record holds one):
// a press sets the match settings to that game's and opens the game screen, where the game comes back as
// it was (see GameRecorder).
class GameResume : public Component {
  public:
    const char* ClassName() const override { return "GameResume"; }

    // The game screen opens for the game left unfinished; process-wide, until that screen takes it up.
    static bool Requested;

    PlayerRecord* record = nullptr;
    SoundSource* clickAud = nullptr;

    void Resume();
};
