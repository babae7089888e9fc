#pragma once
#include <array>
#include <string>
#include <vector>

#include "board/LineBoard.h"
#include "match/GridMirror.h"
#include "platform/Component.h"

class AudioManager;
class GameRecorder;
class GsmeController;
class NoTakToLogic;

// The Solitaire component of the game screen. It sits next to the Notakto component and acts only in a
// Solitaire match; taps reach it through the Notakto component's press handler. The user selects free
// cells, the board's line rule blocks every free cell that would complete three selected cells in a line,
// and a selected cell tapped again is withdrawn, freeing the blocks that no longer complete a line. A board
// with no free cell left is judged against the best known count and announced on the game-over panel. The
// board model is the truth of the game; the cells' tags and pictures, blockedCell, the direction arrays and
// the counts are written from what changed.
class SolitaireLogic : public Component {
  public:
    using Slots = std::array<Element*, 2>;

    const char* ClassName() const override { return "SolitaireLogic"; }
    void Start() override;
    // The end of the game: the space key closes the game-over panel, and a full board is announced once.
    void Update() override;
    void DescribeFields(FieldTable& table) const override;

    // The grid size handed over by the board set-up; process-wide.
    static int row;
    static int col;

    std::vector<Element*> blockedCell;
    AudioManager* audioManager = nullptr;
    bool useNum = false;
    bool GameOver = false;
    std::string UserSprite;
    std::string MachineSprite;
    Element* GamePanel = nullptr;
    Element* blink = nullptr;
    Element* GameOverPanel = nullptr;
    std::vector<std::vector<Element*>> GridMatrix;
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
    int HoldInstanceRow = 0;
    int HoldInstanceCol = 0;
    Element* NumberText = nullptr;
    Element* MaxedOutGameOver = nullptr;
    Element* YourSlectionGameOver = nullptr;
    // [0] the numbering toggle switched on, [1] switched off, [2] a free cell.
    std::array<std::string, 3> SelectUnselect;
    bool StartIsClear = false;
    GsmeController* gsmeController = nullptr;
    Element* Congrast = nullptr;
    Element* Sorry = nullptr;
    NoTakToLogic* noTakToLogic = nullptr;
    int MainCount = 0;
    // The size of the selection numbers for this board size, set at start.
    int fontSize = 0;
    // Tells the player's record of the game; null when none is kept.
    GameRecorder* recorder = nullptr;

    // The tap on a cell: a free cell is selected, a selected one withdrawn, a blocked one ignored.
    void UserTurn(Element* gmObj);
    // Shows the user's count; with the numbering toggle on, each selected cell shows its number.
    void Numbering(bool remove);
    // The numbering toggle: switches the numbers and the toggle's picture.
    void SelectNumbering(Element* image);

    // Placement: "User" selects the cell, "Computer" blocks it.
    void MakeSlectionInBoard(const std::string& member, Element* gmObj);
    void FindAdjacent(Element* Selected, bool MachineChecking);
    void TotalCellRemain();
    // The line rule after a selection: blocks every free cell that would complete a line with it.
    void SuperAI();
    void FlashOut();
    // The withdrawal of a selected cell and the freeing of every block that no longer completes a line.
    void ReTurn(Element* gmObj);
    void CancelSelection(Element* gmObj);

    // The announcement of a full board: the count judged, the links and result labels written, then the
    // game-over panel a second later. Started by name; a new one stops the one still running.
    Routine GameOverView();
    // Closes the game-over panel and clears the result objects of both games; the finished board stays.
    void RePlay();
    void GoToHome();

    // The board model, and the selected cells in the order of selection.
    const LineBoard& board() const { return board_; }
    const std::vector<int>& selections() const { return selectionOrder_; }

  private:
    Routine StartSequence();
    void Blink(Element& cell);
    void ShowNumbers();
    void SetPanelShown(bool shown);

    // The grid as the board model sees it, taken when the grid is built.
    GridMirror grid_;
    LineBoard board_;
    // The selected cells in the order of selection, also for the numbers the toggle shows.
    std::vector<int> selectionOrder_;
};
