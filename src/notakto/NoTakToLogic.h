#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/CellList.h"
#include "board/LineBoard.h"
#include "match/GridMirror.h"
#include "match/WorkClock.h"
#include "notakto/ExpertSearch.h"
#include "notakto/MachinePlayouts.h"
#include "platform/Component.h"
#include "platform/Element.h"

class AudioManager;
class GameRecorder;
class GsmeController;
class SolitaireLogic;
class SoundSource;

// The Notakto component of the game screen: the board grid and its cell tags, the neighbour scan, the
// blocked-cell marking, turns and placement, the end-of-game check and the machine opponent. Every press
// on a board cell, in either game, enters through UserTurn. The board model is the truth of the game: a
// mark or a block changes it, and the cells' tags and pictures, the direction arrays and the counts are
// written from what changed. At the level "expert" the machine's moves come from the Expert's search,
// run in slices across frames, and land no earlier than the classic machine's would.
class NoTakToLogic : public Component {
  public:
    using Slots = std::array<Element*, 2>;

    const char* ClassName() const override { return "NoTakToLogic"; }
    void Start() override;
    void Update() override;
    void DescribeFields(FieldTable& table) const override;

    // The grid size handed over by the board set-up; process-wide.
    static int row;
    static int col;

    bool machineTurn = false;
    bool InputIsNotAllowed = false;
    bool MachineStillNotGiven = false;
    std::vector<Element*> InstanceHoldList;
    bool GameOver = false;
    Element* AvailableCellCount = nullptr;
    std::string UserSprite;
    std::string MachineSprite;
    std::string unSelectedSprite;
    Element* ins = nullptr;
    Element* GamePanel = nullptr;
    SolitaireLogic* solitaire = nullptr;
    Element* blink = nullptr;
    Element* GameOverPanel = nullptr;
    std::vector<std::vector<Element*>> GridMatrix;
    std::vector<Element*> AvailableCellHolder;
    int MainHolder = 0;
    Slots DiagonalTopLeft{};
    Slots DiagonalTopRight{};
    Slots DiagonalBottomLeft{};
    Slots DiagonalBottomRight{};
    Slots VerticalTop{};
    Slots VerticalBottom{};
    Slots HorizontalLeft{};
    Slots HorizontalRight{};
    int Height = 0;
    int width = 0;
    int k = 0;
    int TotalAvailableCell = 0;
    int posRow = 0;
    int posCol = 0;
    bool ComputerHasNotGiven = false;
    int HoldInstanceRow = 0;
    int HoldInstanceCol = 0;
    bool FirstUserTurn = false;
    bool StartIsClear = false;
    int AiCheckingDoneForAll = 0;
    bool ComputerIsGivingFirst = false;
    AudioManager* audioManager = nullptr;
    Element* NotakToWin = nullptr;
    Element* NoTakToLose = nullptr;
    Element* yourSelection = nullptr;
    Element* machineSelection = nullptr;
    SoundSource* ClickAud = nullptr;
    GsmeController* gsmeController = nullptr;
    // Tells the player's record of the game; null when none is kept.
    GameRecorder* recorder = nullptr;

    // Rules and turns.
    void Reset();
    void FindAdjacent(Element* Selected);
    void SuperAI(bool JustChecking, std::vector<Element*>* arrayList);
    void PossibilityCheckForMachine();
    void FlashOut();
    void UserTurn(Element* gmObj);
    void MakeSlectionInBoard(const std::string& member, Element* gmObj);
    void CheckIfWinOrLoss();
    Routine StartSequence();
    Routine GameOverWindow();

    // The machine opponent (NoTakToLogicMachine.cpp).
    // A simulated mark's direction arrays hold cell indices (row * N + column); kNoCell beyond the board.
    using MachineSlots = std::array<int, 2>;
    void FasterCheck();
    Routine SpecialAiCheckForComputer(Element* obj, std::vector<Element*>& ObjLst);
    Routine HundredCheck(Element* obj, std::vector<Element*>& ObjLst);
    Routine SelectSuitableCell();
    // One random playout of the candidate: true when the machine makes the last mark. The candidate is the
    // machine's mark; both sides then draw from the free cells of the candidate list until none is left.
    bool Playout(Element* candidate, const std::vector<Element*>& candidates);
    // Appends to blockedList every free cell that the simulated mark on Selected makes unplayable.
    void FindAdjacentForMachine(int Selected, CellList& OccupiedList, CellList& blockedList);
    void MachineAI(const CellList& arrayList, CellList& blockedList, const MachineSlots& DiagonalTopLeft,
                   const MachineSlots& DiagonalBottomLeft, const MachineSlots& DiagonalTopRight,
                   const MachineSlots& DiagonalBottomRight, const MachineSlots& HorizontalRight,
                   const MachineSlots& HorizontalLeft, const MachineSlots& VerticalTop,
                   const MachineSlots& VerticalBottom);
    // The machine's mark on the cell, then the blocked-cell marking and the end-of-game check.
    void MachineMove(Element* cell);
    // Prepares the playouts of the candidates on the board as it stands. An analysis does this once its
    // list is complete; a playout whose list or board differ from the prepared ones prepares them afresh.
    void PreparePlayouts(const std::vector<Element*>& candidates);

    // The board model, and the marked cells in the order they were marked (both sides').
    const LineBoard& board() const { return board_; }
    const std::vector<int>& moves() const { return moves_; }
    // Puts the built grid into the position: the model becomes the board, and every cell's tag and picture
    // are written from it. The marks' order is not known, so moves() lists them row by row. A board of
    // another size than the grid changes nothing.
    void Restore(const LineBoard& board);

  private:
    bool HasBoard() const;
    // Is the cell in the grid and free on the board?
    bool IsPlayable(const Element* cell) const;
    void ShowCount();
    // Shows the outcome of the ended game, plays its sound and returns its result text for the links.
    std::string ShowOutcome();
    void Blink(Element& cell, bool machine);

    void StartAnalysis();
    // The Expert's answer to the request for the machine's move (NoTakToLogicExpert.cpp).
    void ExpertCheck();
    Routine ExpertMove(long long earliestFrame);

    GridMirror grid_;
    LineBoard board_;
    std::vector<int> moves_;
    MachinePlayouts playouts_;
    // Made at the Expert's first move: its clock, then its search, which reads the clock.
    std::unique_ptr<WorkClock> expertClock_;
    std::unique_ptr<ExpertSearch> expert_;
};
