#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/GameVerdicts.h"
#include "board/LineBoard.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "record/GameSummary.h"
#include "record/RecordedMove.h"

class DemoScript;
class Element;

// Steps through a finished game move by move: the board as it stood after the step (its marks and
// withdrawals replayed through the rules), the move's cell ringed, who moved and, for Notakto on boards up
// to 6 x 6, whether the move kept or lost its side's win. The verdicts are worked out by the exact search
// a slice a frame, never more than kSliceMicros of a frame, and show as they become known.
class GameReview : public Component {
  public:
    static constexpr std::int64_t kSliceMicros = 6000;

    const char* ClassName() const override { return "GameReview"; }
    void Start() override;
    void Update() override;
    void DescribeFields(FieldTable& table) const override;

    // The game shown, and its moves in the order they were made.
    GameSummary game;
    std::vector<RecordedMove> moves;

    // The board's cells, index row * N + column, and the ring over the step's cell.
    std::vector<Element*> cells;
    Element* MoveMark = nullptr;
    Element* StepText = nullptr;
    Element* MoverText = nullptr;
    Element* VerdictText = nullptr;
    Element* SlipText = nullptr;
    Element* FirstButton = nullptr;
    Element* BackButton = nullptr;
    Element* ForwardButton = nullptr;
    Element* LastButton = nullptr;
    std::string UserSprite = "UserSprite";
    std::string MachineSprite = "MachineSprite";
    std::string unSelectedSprite = "unSelectedSprite";
    // The verdict's colour: a win kept, a win lost, and no win to keep (or no verdict).
    Color keptColor = Color::White();
    Color lostColor = Color::White();
    Color plainColor = Color::White();
    // The way back, which the back key takes as well.
    DemoScript* back = nullptr;

    // Moves shown: 0 before the first move, moves.size() at the end.
    int step = 0;

    void First() { ShowStep(0); }
    void Back() { ShowStep(step - 1); }
    void Forward() { ShowStep(step + 1); }
    void Last() { ShowStep(static_cast<int>(moves.size())); }

    // The step as the driver reads it: "move K of N: R C by SIDE: VERDICT".
    std::string Line() const;
    // The verdict of the step's move as the screen shows it; empty before the first move.
    std::string VerdictLine() const;
    bool SlipsAtStep() const;

  private:
    Routine Judge();
    void ShowStep(int wanted);
    void ShowBoard();
    void ShowTexts();
    // A control that cannot step any further is dimmed and takes no presses.
    static void Enable(Element* button, bool enabled);
    // The name the screen gives the side that made a move.
    std::string Mover(const RecordedMove& move) const;

    std::unique_ptr<GameVerdicts> verdicts_;
};
