#include "solitaire/SolitaireLogic.h"

#include <algorithm>

#include "match/AudioManager.h"
#include "match/FlowManager.h"
#include "match/GameRecorder.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Engine.h"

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
        board_ = LineBoard(Height);
        if (recorder) recorder->Replay(*this);
    }
    StartIsClear = true;
}

void SolitaireLogic::UserTurn(Element* gmObj) {
    const int index = grid_.Locate(gmObj);
    if (!StartIsClear || index == kNoCell) return;
    if (board_.IsBlocked(index)) return;
    if (board_.IsMarked(index)) {
        ReTurn(gmObj);
        return;
    }
    MakeSlectionInBoard("User", gmObj);
    Numbering(false);
    SuperAI();
}

void SolitaireLogic::MakeSlectionInBoard(const std::string& member, Element* gmObj) {
    const int index = grid_.Locate(gmObj);
    if (index == kNoCell) return;
    if (member == "User") {
        if (!board_.IsMarked(index)) {
            selectionOrder_.push_back(index);
            if (recorder) recorder->Marked(index, "");
        }
        board_.Mark(index);
        gmObj->picture = UserSprite;
        gmObj->tag = "Selected";
    } else if (member == "Computer") {
        board_.Block(index);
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
    TotalAvailableCell = Height * width - board_.marked().With(board_.blocked()).Count();
}

void SolitaireLogic::Numbering(bool) {
    const int selected = board_.marked().Count();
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
    for (int index : selectionOrder_) {
        Element* cell = grid_.At(index);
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
    for (int cell : board_.Blocks(grid_.ScannedWindows())) MakeSlectionInBoard("Computer", grid_.At(cell));
    FlashOut();
}

void SolitaireLogic::FlashOut() {
    grid_.Empty(GridMirror::FieldsOf(*this));
}

void SolitaireLogic::ReTurn(Element* gmObj) {
    const int withdrawn = grid_.Locate(gmObj);
    if (withdrawn == kNoCell) return;
    if (recorder) recorder->Withdrawn(withdrawn);
    const CellSet freed = board_.Withdraw(withdrawn);
    CancelSelection(gmObj);
    --MainCount;
    if (NumberText) NumberText->text = "Your Selection: " + std::to_string(MainCount);
    ++TotalAvailableCell;
    if (!blockedCell.empty()) {
        // The freed cells leave the list in its order and the cells kept keep theirs. The scan fields end
        // as a rescan of the list, one blocked cell after another, leaves them: on the last cell kept, or,
        // with none kept, on the last one freed, and the direction arrays emptied.
        Element* lastScanned = blockedCell.back();
        std::vector<const Element*> freedCells;
        freed.ForEach([&](int index) { freedCells.push_back(grid_.At(index)); });
        std::vector<Element*> kept;
        for (Element* cell : blockedCell) {
            if (std::find(freedCells.begin(), freedCells.end(), cell) == freedCells.end()) {
                kept.push_back(cell);
                continue;
            }
            CancelSelection(cell);
            ++TotalAvailableCell;
        }
        blockedCell = std::move(kept);
        if (!blockedCell.empty()) lastScanned = blockedCell.back();
        FindAdjacent(lastScanned, false);
        FlashOut();
    }
    GameOver = false;
    ShowNumbers();
}

void SolitaireLogic::CancelSelection(Element* gmObj) {
    gmObj->picture = SelectUnselect[2];
    gmObj->tag = "Untagged";
    const int index = grid_.Locate(gmObj);
    selectionOrder_.erase(std::remove(selectionOrder_.begin(), selectionOrder_.end(), index),
                          selectionOrder_.end());
}

void SolitaireLogic::DescribeFields(FieldTable& table) const {
    table.Add("blockedCell", blockedCell);
    table.Add("audioManager", audioManager);
    table.Add("useNum", useNum);
    table.Add("GameOver", GameOver);
    table.Add("UserSprite", UserSprite);
    table.Add("MachineSprite", MachineSprite);
    table.Add("GamePanel", GamePanel);
    table.Add("blink", blink);
    table.Add("GameOverPanel", GameOverPanel);
    table.Add("GridMatrix", GridMatrix);
    GridMirror::DescribeScan(table, *this);
    table.Add("TotalAvailableCell", TotalAvailableCell);
    table.Add("NumberText", NumberText);
    table.Add("MaxedOutGameOver", MaxedOutGameOver);
    table.Add("YourSlectionGameOver", YourSlectionGameOver);
    table.Add("SelectUnselect", SelectUnselect);
    table.Add("StartIsClear", StartIsClear);
    table.Add("gsmeController", gsmeController);
    table.Add("Congrast", Congrast);
    table.Add("Sorry", Sorry);
    table.Add("noTakToLogic", noTakToLogic);
    table.Add("MainCount", MainCount);
    table.Add("fontSize", fontSize);
}
