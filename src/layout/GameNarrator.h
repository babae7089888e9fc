#pragma once
#include <string>

#include "board/CellSet.h"
#include "platform/Component.h"

class Element;
class LineBoard;
class NoTakToLogic;
class SolitaireLogic;

// What the game screen tells a screen reader as the game goes, through the platform's announcer: each mark
// and whose it was, how many cells are left free and whose turn it is, a press the rules refuse and why,
// and the result. Against the machine: "You marked row 2, column 3. 5 cells free. Machine to move.", "The
// machine marked row 1, column 1. 4 cells free. Your turn.", "You win: you made the last mark."; between
// two users the users' names; in Solitaire the count with every mark and withdrawal, and the count judged
// at the end. The press of every cell comes through Pressing and Pressed; the machine's marks and the ends
// are seen by the per-frame check.
class GameNarrator : public Component {
  public:
    const char* ClassName() const override { return "GameNarrator"; }
    void Update() override;

    // Around the press of a cell: before the rules see it, and after they have handled it.
    void Pressing(Element& cell);
    void Pressed(Element& cell);

    NoTakToLogic* notakto = nullptr;
    SolitaireLogic* solitaire = nullptr;

  private:
    // Says the marks made since the last look (the machine's), with the state of play after them.
    void CatchUp();
    // The board model of the game on screen.
    const LineBoard* Model() const;
    // "The machine marked row 1, column 1. " for each mark of the model not seen before.
    std::string NewMarks(const Element& board);
    std::string Status(const Element& board) const;
    std::string Refusal(const Element& cell, const std::string& where) const;
    void SayResult();
    void Say(const std::string& line);

    const Element* board_ = nullptr;  // the board seen_ was taken of, and its size
    int side_ = 0;
    CellSet seen_;            // its marks at the last look
    std::string pressedTag_;  // the pressed cell's tag before the press
    std::string mover_;       // who marks with the press under way
    bool notaktoOver_ = false;
    bool solitaireOver_ = false;
};
