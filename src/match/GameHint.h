#pragma once
#include <memory>
#include <optional>
#include <string>

#include "board/LineBoard.h"
#include "match/Hint.h"
#include "match/HintSearch.h"
#include "match/WorkClock.h"
#include "platform/Component.h"

class NoTakToLogic;
class SolitaireLogic;
class SoundSource;

// The hint of the game screen, in both games and every mode. The bulb works out the hint for the player to
// move in slices across frames; then the suggested cell glows for a moment and a line says what is known.
// Asked while the machine is to move (or before the board is built), the hint comes once the player is to
// move; after the end of a Notakto game, and while a Solitaire result card is in, the bulb is dimmed and
// takes no press. A hint never marks a cell; its line goes with the next change of the board.
class GameHint : public Component {
  public:
    static constexpr double kGlowSeconds = 1.5;
    static constexpr double kWordsSeconds = 3;

    const char* ClassName() const override { return "GameHint"; }
    void Update() override;
    void DescribeFields(FieldTable& table) const override;

    Element* bulb = nullptr;   // the control, dimmed while it takes no press
    Element* card = nullptr;   // the line's card over the counts under the board
    Element* words = nullptr;  // the line
    std::string glowPicture;
    SoundSource* tap = nullptr;
    NoTakToLogic* notakto = nullptr;
    SolitaireLogic* solitaire = nullptr;

    // The bulb's press.
    void Show();
    // The hint for the board as it stands, worked out to the end at once: the driver's line ("none"
    // before the board is built).
    std::string Line() const;

  private:
    bool Solitaire() const;
    const LineBoard& Board() const;
    bool Available() const;
    bool PlayerToMove() const;
    // Starts the search of the board unless its hint is known; true when it is known.
    bool Known(const LineBoard& board) const;
    Routine Work();
    Routine Glow(std::weak_ptr<Element> glow);
    Routine Words();
    void Display(const Hint& hint, const LineBoard& board);
    void Clear();

    // The search and the last hint worked out are a cache: reading the driver's line changes nothing.
    mutable std::unique_ptr<WorkClock> clock_;
    mutable std::unique_ptr<HintSearch> search_;
    mutable std::optional<LineBoard> lastBoard_;
    mutable Hint last_;
    bool working_ = false;
    std::optional<LineBoard> shownFor_;
    std::weak_ptr<Element> glow_;
};
