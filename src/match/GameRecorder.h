#pragma once
#include <optional>
#include <string>

#include "platform/Component.h"
#include "record/UnfinishedGame.h"

class NoTakToLogic;
class PlayerRecord;
class SolitaireLogic;

// The game screen's side of the player's record. When the screen is set up, a new game is recorded, or,
// when the menu asked to resume the game left unfinished, that game goes on: each game's start replays its
// moves onto the board through the rules, silently and without recording them again, and puts the turn,
// the counts and the numbering toggle back as they were. Then every mark, withdrawal, toggle and end the
// games tell it is recorded at once.
class GameRecorder : public Component {
  public:
    const char* ClassName() const override { return "GameRecorder"; }
    // After the board set-up: the game starts, or the one to resume is taken up.
    void OnEnable() override;

    PlayerRecord* record = nullptr;
    // The Solitaire component, whose numbering toggle a new game starts with.
    SolitaireLogic* solitaire = nullptr;

    // What the games tell: a mark by the side (empty in Solitaire), a Solitaire mark taken back, the
    // numbering toggle and the end of the game (Notakto won by the side of the last mark).
    void Marked(int cell, const std::string& side);
    void Withdrawn(int cell);
    void NumberingShown(bool shown);
    void Ended();

    // Each game's start, once its grid is built: replays the game to resume onto it. False when there is
    // none for this game; the game then starts as a new one.
    bool Replay(NoTakToLogic& notakto);
    bool Replay(SolitaireLogic& solitaire);

  private:
    // Is the record told of the games' moves (not while a resumed game is replayed)?
    PlayerRecord* Listening() const { return replaying_ ? nullptr : record; }

    std::optional<UnfinishedGame> resumed_;
    std::string lastSide_;
    bool replaying_ = false;
};
