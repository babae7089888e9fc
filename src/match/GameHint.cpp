#include "match/GameHint.h"

#include <cmath>

#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SoundSource.h"
#include "solitaire/SolitaireLogic.h"

namespace {

// A dimmed bulb, and the glow's pulses: two in its time, fading out over the last.
constexpr float kDimmed = 0.35f;
constexpr double kPulses = 2;
constexpr float kGlowOutset = 0.06f;  // of the cell's width, on each side
constexpr double kTurn = 6.283185307179586;

const LineBoard kNoBoard;

// The hint as a screen reader says it: its line and the cell it suggests, counted from 1 as the narrator
// counts them ("Keep your marks: 16 are reachable. Suggested: row 1, column 2.").
std::string Spoken(const Hint& hint) {
    std::string said = hint.Words() + ".";
    if (hint.cell != kNoCell) {
        said.append(" Suggested: row ").append(std::to_string(hint.cell / hint.side + 1));
        said.append(", column ").append(std::to_string(hint.cell % hint.side + 1)).append(".");
    }
    return said;
}

}  // namespace

bool GameHint::Solitaire() const {
    return FlowManager::GameName == "Solitare";
}

const LineBoard& GameHint::Board() const {
    if (Solitaire()) return solitaire ? solitaire->board() : kNoBoard;
    return notakto ? notakto->board() : kNoBoard;
}

bool GameHint::Available() const {
    if (Solitaire()) {
        const Animator* result = solitaire && solitaire->GameOverPanel
                                     ? solitaire->GameOverPanel->GetComponent<Animator>()
                                     : nullptr;
        return solitaire && !(result && result->GetBool("GameOver"));
    }
    return notakto && !notakto->GameOver;
}

bool GameHint::PlayerToMove() const {
    if (Board().side() == 0) return false;
    if (Solitaire()) return solitaire->StartIsClear;
    const bool machine = GsmeController::SinglePlayer && notakto->ComputerHasNotGiven;
    return notakto->StartIsClear && notakto->TotalAvailableCell > 0 && !machine;
}

void GameHint::Update() {
    const bool available = Available();
    if (bulb) {
        bulb->interactable = available;
        const float shade = available ? 1.0f : kDimmed;
        bulb->color.a = shade;
        for (const auto& child : bulb->children()) child->color.a = shade;
    }
    if (shownFor_ && !(Board() == *shownFor_)) Clear();
}

void GameHint::Show() {
    if (tap) tap->Play();
    if (!Available() || working_) return;
    Clear();
    StartRoutine(Work(), "HintWork");
}

bool GameHint::Known(const LineBoard& board) const {
    if (lastBoard_ && *lastBoard_ == board) return true;
    if (!search_) {
        clock_ = std::make_unique<WorkClock>(engine().platform());
        search_ = std::make_unique<HintSearch>(*clock_);
    }
    if (Solitaire()) {
        search_->StartSolitaire(board, GsmeController::MaxKnown);
    } else {
        search_->StartNotakto(board);
    }
    lastBoard_.reset();
    return false;
}

std::string GameHint::Line() const {
    const LineBoard& board = Board();
    if (board.side() == 0) return "none";
    if (!Known(board)) {
        while (!search_->StepSlice()) {
        }
        lastBoard_ = board;
        last_ = search_->hint();
    }
    return last_.Line();
}

Routine GameHint::Work() {
    working_ = true;
    while (!PlayerToMove()) {
        if (!Available()) {
            working_ = false;
            co_return;
        }
        co_await WaitFrame{};
    }
    const LineBoard board = Board();
    if (!Known(board)) {
        while (!search_->StepSlice()) co_await WaitFrame{};
        lastBoard_ = board;
        last_ = search_->hint();
    }
    working_ = false;
    // A hint for a board that has changed meanwhile (a mark between users) is no longer the player's.
    if (Board() == board && Available()) Display(last_, board);
}

void GameHint::Display(const Hint& hint, const LineBoard& board) {
    shownFor_ = board;
    if (words) words->text = hint.Words();
    if (card) card->active = true;
    StartRoutine(Words(), "HintWords");
    engine().platform().Announce(Spoken(hint));
    Element* shown = GsmeController::GridSelected.lock().get();
    Element* cell =
        shown && hint.cell != kNoCell ? shown->child(static_cast<std::size_t>(hint.cell)) : nullptr;
    if (!cell) return;
    Element& glow = cell->AddChild("HintGlow");
    const float out = cell->rect.w * kGlowOutset;
    glow.rect = {-out, -out, cell->rect.w + 2 * out, cell->rect.h + 2 * out};
    glow.picture = glowPicture;
    glow.interactable = false;
    glow_ = glow.handle();
    StartRoutine(Glow(glow_), "HintGlow");
}

Routine GameHint::Glow(std::weak_ptr<Element> glow) {
    const Micros start = engine().now();
    for (;;) {
        const double t = MicrosToSeconds(engine().now() - start) / kGlowSeconds;
        if (const std::shared_ptr<Element> shown = glow.lock()) {
            if (t >= 1) {
                engine().Destroy(*shown, 0);
                co_return;
            }
            const double pulse = 0.5 - 0.5 * std::cos(t * kPulses * kTurn);
            const double fade = t < 0.75 ? 1 : (1 - t) / 0.25;
            shown->color.a = static_cast<float>((0.6 + 0.4 * pulse) * fade);
        } else {
            co_return;
        }
        co_await WaitFrame{};
    }
}

Routine GameHint::Words() {
    co_await WaitSeconds{kWordsSeconds};
    if (card) card->active = false;
    shownFor_.reset();
}

void GameHint::Clear() {
    StopRoutines("HintGlow");
    StopRoutines("HintWords");
    if (const std::shared_ptr<Element> glow = glow_.lock()) engine().Destroy(*glow, 0);
    glow_.reset();
    if (card) card->active = false;
    shownFor_.reset();
}

void GameHint::DescribeFields(FieldTable& table) const {
    table.Add("bulb", bulb);
    table.Add("card", card);
    table.Add("words", words);
    table.Add("glowPicture", glowPicture);
    table.Add("tap", tap);
    table.Add("notakto", notakto);
    table.Add("solitaire", solitaire);
    table.AddComputed("hint", [this]() -> FieldValue { return Line(); });
}
