#include "solitaire/SolitaireLogic.h"

#include "match/FlowManager.h"
#include "platform/Element.h"
#include "platform/ValueFormat.h"

int SolitaireLogic::row = 0;
int SolitaireLogic::col = 0;

void SolitaireLogic::Start() {
    StartRoutine(StartSequence());
}

Routine SolitaireLogic::StartSequence() {
    co_await WaitSeconds{0.2};
    if (FlowManager::GameName == "Solitare") {
        // Without a board panel of the right size (an unknown board size) there is nothing to play on.
        const bool boardFits = GamePanel && row > 0 && row == col &&
                               GamePanel->childCount() >= static_cast<std::size_t>(row * col);
        if (!boardFits) co_return;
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
    }
    StartIsClear = true;
}

void SolitaireLogic::UserTurn(Element*) {}

void SolitaireLogic::DescribeFields(FieldTable& table) const {
    table.Add("GamePanel", [this] { return ValueFormat::Ref(GamePanel); });
    table.Add("GridMatrix", [this] {
        std::vector<Element*> cells;
        for (const auto& line : GridMatrix) cells.insert(cells.end(), line.begin(), line.end());
        return ValueFormat::Refs(cells);
    });
    table.Add("Height", [this] { return ValueFormat::Int(Height); });
    table.Add("width", [this] { return ValueFormat::Int(width); });
    table.Add("k", [this] { return ValueFormat::Int(k); });
    table.Add("TotalAvailableCell", [this] { return ValueFormat::Int(TotalAvailableCell); });
    table.Add("NumberText", [this] { return ValueFormat::Ref(NumberText); });
    table.Add("StartIsClear", [this] { return ValueFormat::Bool(StartIsClear); });
}
