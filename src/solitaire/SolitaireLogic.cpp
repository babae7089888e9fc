#include "solitaire/SolitaireLogic.h"

#include <algorithm>

#include "match/AudioManager.h"
#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Engine.h"
#include "platform/ValueFormat.h"

int SolitaireLogic::row = 0;
int SolitaireLogic::col = 0;

namespace {

constexpr int kSmallestBoard = 3;
// The selection numbers' size per board size, 3 x 3 to 10 x 10.
constexpr int kFontSizes[] = {100, 90, 80, 70, 60, 55, 50, 50};
// The sizes are in the pixels of a screen twice as wide as the layout's 540 reference pixels.
constexpr float kFontScale = 0.5f;
constexpr Color kNumberColor{0.08f, 0.10f, 0.17f, 1};

}  // namespace

void SolitaireLogic::Start() {
    StartRoutine(StartSequence());
}

Routine SolitaireLogic::StartSequence() {
    co_await WaitSeconds{0.2};
    if (FlowManager::GameName == "Solitare") {
        // Without a board panel of the right size (an unknown board size) there is nothing to play on.
        const bool boardFits = GamePanel && row >= kSmallestBoard && row == col &&
                               row < kSmallestBoard + static_cast<int>(std::size(kFontSizes)) &&
                               GamePanel->childCount() >= static_cast<std::size_t>(row * col);
        if (!boardFits) co_return;
        fontSize = kFontSizes[row - kSmallestBoard];
        Height = row;
        width = col;
        GridMatrix.assign(static_cast<std::size_t>(Height),
                          std::vector<Element*>(static_cast<std::size_t>(width)));
        for (int r = 0; r < Height; ++r) {
            for (int c = 0; c < width; ++c) {
                GridMatrix[r][c] = GamePanel->child(static_cast<std::size_t>(k));
                ++k;
            }
        }
        TotalAvailableCell = Height * width;
        grid_ = GridMirror(GridMatrix, Height);
    }
    StartIsClear = true;
}

bool SolitaireLogic::InGrid(const Element* cell) const {
    return grid_.Locate(cell) != kNoCell;
}

void SolitaireLogic::UserTurn(Element* gmObj) {
    if (!StartIsClear || !InGrid(gmObj)) return;
    if (gmObj->tag == "Blocked") return;
    if (gmObj->tag == "Selected") {
        ReTurn(gmObj);
        return;
    }
    MakeSlectionInBoard("User", gmObj);
    Numbering(false);
    SuperAI();
}

void SolitaireLogic::MakeSlectionInBoard(const std::string& member, Element* gmObj) {
    if (!gmObj) return;
    if (member == "User") {
        gmObj->picture = UserSprite;
        gmObj->tag = "Selected";
        selectionOrder_.push_back(gmObj);
    } else if (member == "Computer") {
        gmObj->picture = MachineSprite;
        Blink(*gmObj);
        gmObj->tag = "Blocked";
        blockedCell.push_back(gmObj);
    } else {
        return;
    }
    TotalCellRemain();
    if (member != "Computer") FindAdjacent(gmObj, false);
}

void SolitaireLogic::Blink(Element& cell) {
    if (!blink) return;
    Element& copy = engine().Instantiate(*blink, cell);
    copy.rect = {0, 0, cell.rect.w, cell.rect.h};
    copy.active = true;
    engine().Destroy(copy, 1.0);
}

void SolitaireLogic::FindAdjacent(Element* Selected, bool) {
    grid_.Scan(Selected, GridMirror::FieldsOf(*this));
}

void SolitaireLogic::TotalCellRemain() {
    int taken = 0;
    for (const auto& line : GridMatrix) {
        for (const Element* cell : line) taken += cell->tag == "Selected" || cell->tag == "Blocked";
    }
    TotalAvailableCell = Height * width - taken;
}

void SolitaireLogic::Numbering(bool) {
    int selected = 0;
    for (const auto& line : GridMatrix) {
        for (const Element* cell : line) selected += cell->tag == "Selected";
    }
    if (selected >= 1) {
        if (NumberText) NumberText->text = "Your Selection: " + std::to_string(selected);
        MainCount = selected;
    }
    ShowNumbers();
}

void SolitaireLogic::ShowNumbers() {
    for (const auto& line : GridMatrix) {
        for (Element* cell : line) cell->text.reset();
    }
    if (!useNum) return;
    int number = 0;
    for (Element* cell : selectionOrder_) {
        cell->text = std::to_string(++number);
        cell->textSize = static_cast<float>(fontSize) * kFontScale;
        cell->textBold = true;
        cell->textColor = kNumberColor;
    }
}

void SolitaireLogic::SelectNumbering(Element* image) {
    useNum = !useNum;
    if (image) image->picture = SelectUnselect[useNum ? 0 : 1];
    Numbering(false);
}

void SolitaireLogic::SuperAI() {
    const GridMirror::Reading scanned = grid_.Read(GridMirror::FieldsOf(*this));
    for (int cell : scanned.board.Blocks(scanned.windows)) MakeSlectionInBoard("Computer", grid_.At(cell));
    FlashOut();
}

void SolitaireLogic::FlashOut() {
    GridMirror::Empty(GridMirror::FieldsOf(*this));
}

void SolitaireLogic::ReTurn(Element* gmObj) {
    std::size_t n = blockedCell.size();
    CancelSelection(gmObj);
    --MainCount;
    if (NumberText) NumberText->text = "Your Selection: " + std::to_string(MainCount);
    ++TotalAvailableCell;
    // Each freeing starts again at the head of the list, so cells are freed in list order and the cells
    // kept keep their order.
    while (n >= 1) {
        std::size_t i = 0;
        while (i < n) {
            FindAdjacent(blockedCell[i], false);
            if (!CellToBeReset()) break;
            ++i;
        }
        if (i == n) break;
        CancelSelection(blockedCell[i]);
        blockedCell.erase(blockedCell.begin() + static_cast<std::ptrdiff_t>(i));
        n = blockedCell.size();
        ++TotalAvailableCell;
    }
    GameOver = false;
    ShowNumbers();
}

void SolitaireLogic::CancelSelection(Element* gmObj) {
    gmObj->picture = SelectUnselect[2];
    gmObj->tag = "Untagged";
    selectionOrder_.erase(std::remove(selectionOrder_.begin(), selectionOrder_.end(), gmObj),
                          selectionOrder_.end());
}

bool SolitaireLogic::CellToBeReset() {
    const GridMirror::Reading scanned = grid_.Read(GridMirror::FieldsOf(*this));
    const bool completes = scanned.board.Completes(scanned.windows);
    FlashOut();
    return completes;
}

void SolitaireLogic::DescribeFields(FieldTable& table) const {
    table.AddRefs("blockedCell", blockedCell);
    table.AddOwner("audioManager", audioManager);
    table.AddFlag("useNum", useNum);
    table.AddFlag("GameOver", GameOver);
    table.AddText("UserSprite", UserSprite);
    table.AddText("MachineSprite", MachineSprite);
    table.AddRef("GamePanel", GamePanel);
    table.AddRef("blink", blink);
    table.AddRef("GameOverPanel", GameOverPanel);
    table.Add("GridMatrix", [this] {
        std::vector<Element*> cells;
        for (const auto& line : GridMatrix) cells.insert(cells.end(), line.begin(), line.end());
        return ValueFormat::Refs(cells);
    });
    table.AddRefs("DiagonalTopLeft", DiagonalTopLeft);
    table.AddRefs("DiagonalTopRight", DiagonalTopRight);
    table.AddRefs("DiagonalBottomLeft", DiagonalBottomLeft);
    table.AddRefs("DiagonalBottomRight", DiagonalBottomRight);
    table.AddRefs("VerticalTop", VerticalTop);
    table.AddRefs("VerticalBottom", VerticalBottom);
    table.AddRefs("HorizontalLeft", HorizontalLeft);
    table.AddRefs("HorizontalRight", HorizontalRight);
    table.AddNumber("Height", Height);
    table.AddNumber("width", width);
    table.AddNumber("k", k);
    table.AddNumber("TotalAvailableCell", TotalAvailableCell);
    table.AddNumber("posRow", posRow);
    table.AddNumber("posCol", posCol);
    table.AddNumber("HoldInstanceRow", HoldInstanceRow);
    table.AddNumber("HoldInstanceCol", HoldInstanceCol);
    table.AddRef("NumberText", NumberText);
    table.AddRef("MaxedOutGameOver", MaxedOutGameOver);
    table.AddRef("YourSlectionGameOver", YourSlectionGameOver);
    table.Add("SelectUnselect",
              [this] { return SelectUnselect[0] + " " + SelectUnselect[1] + " " + SelectUnselect[2]; });
    table.AddFlag("StartIsClear", StartIsClear);
    table.AddOwner("gsmeController", gsmeController);
    table.AddRef("Congrast", Congrast);
    table.AddRef("Sorry", Sorry);
    table.AddOwner("noTakToLogic", noTakToLogic);
    table.AddNumber("MainCount", MainCount);
    table.AddNumber("fontSize", fontSize);
}
