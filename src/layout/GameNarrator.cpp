#include "layout/GameNarrator.h"

#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Engine.h"
#include "solitaire/SolitaireLogic.h"

namespace {

Element* ShownBoard() {
    return GsmeController::GridSelected.lock().get();
}

bool InSolitaire() {
    return FlowManager::GameName == "Solitare";
}

bool Free(const std::string& tag) {
    return tag != "Selected" && tag != "Blocked";
}

int Count(const Element& board, bool marked) {
    int count = 0;
    for (const auto& cell : board.children()) count += marked ? cell->tag == "Selected" : Free(cell->tag);
    return count;
}

// "row 2, column 3": rows and columns counted from 1.
std::string Where(const Element& board, const Element& cell) {
    const auto& cells = board.children();
    std::size_t index = 0;
    while (index < cells.size() && cells[index].get() != &cell) ++index;
    const std::size_t columns = static_cast<std::size_t>(board.gridColumns);
    return "row " + std::to_string(index / columns + 1) + ", column " + std::to_string(index % columns + 1);
}

std::string Capitalised(std::string words) {
    if (!words.empty() && words[0] >= 'a' && words[0] <= 'z')
        words[0] = static_cast<char>(words[0] - 'a' + 'A');
    return words;
}

std::string Cells(int free) {
    if (free == 0) return "No cell is free.";
    return std::to_string(free) + (free == 1 ? " cell free." : " cells free.");
}

}  // namespace

void GameNarrator::Update() {
    CatchUp();
    SayResult();
}

void GameNarrator::CatchUp() {
    const Element* board = ShownBoard();
    if (!board) return;
    const std::string marks = NewMarks(*board);
    if (!marks.empty()) Say(marks + Status(*board));
}

const LineBoard* GameNarrator::Model() const {
    if (InSolitaire()) return solitaire ? &solitaire->board() : nullptr;
    return notakto ? &notakto->board() : nullptr;
}

std::string GameNarrator::NewMarks(const Element& board) {
    const LineBoard* model = Model();
    if (!model || model->cellCount() != static_cast<int>(board.children().size())) return {};
    const CellSet marks = model->marked();
    // The first look at a board: what it holds was there before.
    if (&board != board_ || model->side() != side_) {
        board_ = &board;
        side_ = model->side();
        seen_ = marks;
        return {};
    }
    std::string said;
    marks.Without(seen_).ForEach(
        [&](int cell) { said += "The machine marked " + Where(board, *board.child(cell)) + ". "; });
    seen_ = marks;
    return said;
}

std::string GameNarrator::Status(const Element& board) const {
    const int free = Count(board, false);
    if (InSolitaire()) return "Your selection: " + std::to_string(Count(board, true)) + ". " + Cells(free);
    if (free == 0 || !notakto) return Cells(free);
    std::string turn;
    if (GsmeController::SinglePlayer) {
        turn = notakto->ComputerHasNotGiven ? "Machine to move." : "Your turn.";
    } else {
        turn = notakto->FirstUserTurn ? "User 1 to move." : "User 2 to move.";
    }
    return Cells(free) + " " + turn;
}

void GameNarrator::Pressing(Element& cell) {
    CatchUp();
    pressedTag_ = cell.tag;
    mover_ = "You";
    if (!InSolitaire() && !GsmeController::SinglePlayer && notakto)
        mover_ = notakto->FirstUserTurn ? "User 1" : "User 2";
}

void GameNarrator::Pressed(Element& cell) {
    const Element* board = ShownBoard();
    if (!board || cell.parent() != board) return;
    const std::string where = Where(*board, cell);
    const bool marked = cell.tag == "Selected" && pressedTag_ != "Selected";
    const bool withdrawn = InSolitaire() && pressedTag_ == "Selected" && cell.tag != "Selected";
    if (!marked && !withdrawn) {
        Say(Refusal(cell, where));
        return;
    }
    // The press's own mark is seen here; any other new mark is the machine's reply in the same press.
    std::size_t index = 0;
    while (board->child(index) != &cell) ++index;
    if (marked) seen_.Add(static_cast<int>(index));
    if (withdrawn) seen_.Remove(static_cast<int>(index));
    const std::string line = marked ? mover_ + " marked " + where + ". " : "You took back " + where + ". ";
    Say(line + NewMarks(*board) + Status(*board));
}

std::string GameNarrator::Refusal(const Element& cell, const std::string& where) const {
    if (cell.tag == "Blocked")
        return Capitalised(where) + " is blocked: a mark there would make three in a row.";
    const bool over = InSolitaire() ? solitaire && solitaire->GameOver : notakto && notakto->GameOver;
    if (over) return "The game is over.";
    if (cell.tag == "Selected") return Capitalised(where) + " is already marked.";
    if (!InSolitaire() && notakto && notakto->StartIsClear && notakto->ComputerHasNotGiven)
        return "The machine is to move.";
    return {};
}

void GameNarrator::SayResult() {
    const Element* board = ShownBoard();
    if (!board) return;
    if (InSolitaire()) {
        const bool over = solitaire && solitaire->GameOver;
        if (over && !solitaireOver_) {
            const int count = Count(*board, true);
            if (count >= GsmeController::MaxKnown) {
                Say("Congrats! Your selection: " + std::to_string(count) + ", the best known count.");
            } else {
                Say("Nice try! Your selection: " + std::to_string(count) + "; the best known count is " +
                    std::to_string(GsmeController::MaxKnown) + ".");
            }
        }
        solitaireOver_ = over;
        return;
    }
    const bool over = notakto && notakto->GameOver;
    if (over && !notaktoOver_) {
        if (!GsmeController::SinglePlayer) {
            // The last mark wins: user 1 still to move means user 2 made it.
            const std::string winner = notakto->FirstUserTurn ? "User 2" : "User 1";
            Say(winner + " wins: " + winner + " made the last mark.");
        } else if (notakto->machineTurn) {
            Say("You win: you made the last mark.");
        } else {
            Say("You lose: the machine made the last mark.");
        }
    }
    notaktoOver_ = over;
}

void GameNarrator::Say(const std::string& line) {
    std::string said = line;
    while (!said.empty() && said.back() == ' ') said.pop_back();
    if (!said.empty()) engine().platform().Announce(said);
}
