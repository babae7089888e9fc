/*
 * Replays a recorded game up to any step and shows the board, the mover and the verdict there.
 * Step changes go through ShowStep, which clamps the number and rebuilds the view from the move
 * list, so a step may jump either way. Judging runs beside this as a routine in slices, and when
 * it ends it refreshes the texts for whatever step is then shown. Solitaire games get no verdict
 * object, so the text methods check for it before use.
 */
#include "match/GameReview.h"

#include "board/SteadySearchClock.h"
#include "match/DemoScript.h"
#include "platform/Element.h"
#include "platform/Engine.h"
#include "platform/ValueFormat.h"

namespace {

// The unknown verdict stands for one still being worked out, so it leaves the switch for the
// waiting text.
std::string Spoken(GameVerdicts::Verdict verdict) {
    switch (verdict) {
        case GameVerdicts::Verdict::kKeepsTheWin:
            return "Keeps the win";
        case GameVerdicts::Verdict::kLosesTheWin:
            return "Loses the win";
        case GameVerdicts::Verdict::kNoWinToKeep:
            return "Already lost";
        case GameVerdicts::Verdict::kUnknown:
            break;
    }
    return "Weighing the moves...";
}

std::string Number(long long value) {
    return ValueFormat::Int(value);
}

}  // namespace

// The verdict object is made before ShowStep because the texts read it. A board too large to be
// judged starts no routine, yet keeps the object, whose judged() lets VerdictLine say why there is
// no verdict.
void GameReview::Start() {
    if (!game.settings.IsSolitaire()) {
        std::vector<int> marks;
        // The cells go in by move order, so verdict i belongs to moves[i].
        for (const RecordedMove& move : moves) marks.push_back(move.cell);
        verdicts_ = std::make_unique<GameVerdicts>(game.settings.size, marks);
        if (verdicts_->judged()) StartRoutine(Judge(), "Judge");
    }
    ShowStep(0);
}

void GameReview::Update() {
    if (back && engine().KeyWentDown(Key::Back)) back->GoFade();
}

// The deadline is taken afresh for each slice, and the wait between slices hands the frame back.
// Until the closing refresh, the texts pick up new verdicts only when the step changes.
Routine GameReview::Judge() {
    const SteadySearchClock clock;
    while (!verdicts_->Step(clock, clock.NowMicros() + kSliceMicros)) co_await WaitFrame{};
    ShowTexts();
}

void GameReview::ShowStep(int wanted) {
    const int last = static_cast<int>(moves.size());
    // With 9 moves, -1 becomes 0 and 10 becomes 9, so Back and Forward can pass a step beyond the
    // ends.
    step = wanted < 0 ? 0 : wanted > last ? last : wanted;
    ShowBoard();
    ShowTexts();
    // At step 0 the two backward controls are off, at the last step the two forward ones; a game
    // without moves turns off all four.
    for (Element* button : {FirstButton, BackButton}) Enable(button, step > 0);
    for (Element* button : {ForwardButton, LastButton}) Enable(button, step < last);
}

void GameReview::Enable(Element* button, bool enabled) {
    if (!button) return;
    button->interactable = enabled;
    const float opacity = enabled ? 1.0f : 0.4f;
    button->color.a = opacity;
    button->textColor.a = opacity;
}

// Starts from an empty board and applies the first step moves, so going back needs no undo. Moves
// off the board, marks on cells that are not free and withdrawals of unmarked cells are passed
// over, which keeps Place and Withdraw to cells that allow them.
void GameReview::ShowBoard() {
    LineBoard board(game.settings.size);
    for (int i = 0; i < step; ++i) {
        const RecordedMove& move = moves[static_cast<std::size_t>(i)];
        if (!board.Contains(move.cell)) continue;
        if (move.kind == MoveKind::Withdrawal) {
            if (board.IsMarked(move.cell)) board.Withdraw(move.cell);
        } else if (board.IsFree(move.cell)) {
            board.Place(move.cell);
        }
    }
    for (std::size_t index = 0; index < cells.size(); ++index) {
        Element& cell = *cells[index];
        const int at = static_cast<int>(index);
        // Marked is tested before blocked, so a cell that is both shows as marked.
        cell.tag = board.IsMarked(at) ? "Selected" : board.IsBlocked(at) ? "Blocked" : "Untagged";
        cell.picture = board.IsMarked(at)    ? UserSprite
                       : board.IsBlocked(at) ? MachineSprite
                                             : unSelectedSprite;
    }
    if (!MoveMark) return;
    // The move shown at step k has index k - 1; step 0 gives -1, which hides the ring.
    const int cell = step > 0 ? moves[static_cast<std::size_t>(step - 1)].cell : -1;
    const bool ringed = cell >= 0 && static_cast<std::size_t>(cell) < cells.size();
    MoveMark->active = ringed;
    if (ringed) MoveMark->rect = cells[static_cast<std::size_t>(cell)]->rect;
}

// A side that is none of the three names, such as the empty one of Solitaire, reads as "You".
std::string GameReview::Mover(const RecordedMove& move) const {
    if (move.side == "Machine") return "The machine";
    if (move.side == "First") return "Player 1";
    if (move.side == "Second") return "Player 2";
    return "You";
}

void GameReview::ShowTexts() {
    const std::string count = Number(static_cast<long long>(moves.size()));
    if (StepText)
        StepText->text = step == 0 ? "Start: " + count + " moves" : "Move " + Number(step) + " of " + count;
    if (MoverText) {
        std::string mover = "Step forward to replay the game";
        if (step > 0) {
            const RecordedMove& move = moves[static_cast<std::size_t>(step - 1)];
            const int side = game.settings.size;
            // Cells count from 0 and the text from 1: on a side of 4, cell 6 gives 6 / 4 + 1 = 2
            // and 6 % 4 + 1 = 3, so row 2, column 3.
            mover = Mover(move) + (move.kind == MoveKind::Withdrawal ? " took back" : " marked") + " row " +
                    Number(move.cell / side + 1) + ", column " + Number(move.cell % side + 1);
        }
        MoverText->text = mover;
    }
    if (VerdictText) {
        VerdictText->text = VerdictLine();
        // Step 0 and Solitaire games count as unknown here and so take the plain colour.
        const GameVerdicts::Verdict verdict = step > 0 && verdicts_
                                                  ? verdicts_->Of(static_cast<std::size_t>(step - 1))
                                                  : GameVerdicts::Verdict::kUnknown;
        VerdictText->textColor = verdict == GameVerdicts::Verdict::kKeepsTheWin   ? keptColor
                                 : verdict == GameVerdicts::Verdict::kLosesTheWin ? lostColor
                                                                                  : plainColor;
    }
    if (SlipText) SlipText->active = SlipsAtStep();
}

// The reasons for having no verdict come first, then the verdict itself. At step 0 the line sums
// up the whole game, but only once judging is done: before that, a missing slip would not yet mean
// that there was none.
std::string GameReview::VerdictLine() const {
    if (game.settings.IsSolitaire()) return "Solitaire moves are not judged";
    if (!verdicts_ || !verdicts_->judged()) return "Moves are judged on boards up to 6 x 6";
    if (step == 0) {
        if (!verdicts_->Done()) return Spoken(GameVerdicts::Verdict::kUnknown);
        const std::optional<std::size_t> slip = verdicts_->Slip();
        return slip ? "The win slipped away at move " + Number(static_cast<long long>(*slip) + 1)
                    : "No move threw a win away";
    }
    return Spoken(verdicts_->Of(static_cast<std::size_t>(step - 1)));
}

bool GameReview::SlipsAtStep() const {
    if (!verdicts_ || step == 0) return false;
    const std::optional<std::size_t> slip = verdicts_->Slip();
    // The slip is an index from 0 and step a count: a slip at index 4 belongs to step 5.
    return slip && *slip + 1 == static_cast<std::size_t>(step);
}

// Rows and columns count from 0 here, unlike in MoverText, and the side keeps its recorded name.
std::string GameReview::Line() const {
    std::string line = "move " + Number(step) + " of " + Number(static_cast<long long>(moves.size()));
    if (step == 0) return line + ": " + VerdictLine();
    const RecordedMove& move = moves[static_cast<std::size_t>(step - 1)];
    const int side = game.settings.size;
    line += ": " + Number(move.cell / side) + " " + Number(move.cell % side);
    line += move.kind == MoveKind::Withdrawal ? " taken back" : " marked";
    line += " by " + (move.side.empty() ? std::string("You") : move.side) + ": " + VerdictLine();
    if (SlipsAtStep()) line += ": Here the win slipped away";
    return line;
}

void GameReview::DescribeFields(FieldTable& table) const {
    table.Add("step", step);
    table.Add("MoveMark", MoveMark);
    table.Add("back", back);
    table.AddComputed("line", [this]() -> FieldValue { return Line(); });
}
