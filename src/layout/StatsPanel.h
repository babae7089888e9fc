#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "record/GameSummary.h"
#include "record/StatsLine.h"

class Animator;
class Element;
class PlayerRecord;
class SoundSource;

// The menu's Stats panel: the player's record of one game and board size at a time, a row for each line of
// the statistics (against the machine per level, per player between two users, Solitaire with its best
// count against the best known one), each with a bar of its games won, lost and left; then the latest
// finished games of that size, a press on which opens their review. The tabs choose the game, the arrows
// step through the sizes that have games. The record is read when the panel opens, never while a frame
// is drawn.
class StatsPanel : public Component {
  public:
    static constexpr std::size_t kRows = 5;
    static constexpr std::size_t kRecentGames = 3;

    // The elements of one row; the bars share the track's height and left edge.
    struct Row {
        Element* row = nullptr;
        Element* name = nullptr;
        Element* counts = nullptr;
        Element* streak = nullptr;
        Element* track = nullptr;
        Element* won = nullptr;
        Element* lost = nullptr;
        Element* left = nullptr;
    };

    const char* ClassName() const override { return "StatsPanel"; }
    void Start() override;
    void Update() override;
    void DescribeFields(FieldTable& table) const override;

    PlayerRecord* record = nullptr;
    Animator* slides = nullptr;  // shows the card on "Stats"
    SoundSource* clickAud = nullptr;
    Element* notaktoTab = nullptr;
    Element* solitaireTab = nullptr;
    Element* sizeLabel = nullptr;
    Element* previousSize = nullptr;
    Element* nextSize = nullptr;
    Element* emptyLabel = nullptr;
    Element* recentHeading = nullptr;
    std::array<Row, kRows> rows;
    std::array<Element*, kRecentGames> recent{};

    bool open = false;
    std::string game = "NoTak";  // the game shown: "NoTak" or "Solitare"
    int size = 0;                // the board size shown; 0 when the game has no games yet

    // Opens on the game and size of the latest finished game.
    void Open();
    void Close();
    void ShowGame(const std::string& name);
    void PreviousSize();
    void NextSize();
    // Opens the review of the index-th latest game shown ("0", "1", "2").
    void Review(const std::string& index);

    // Every row of the panel, of every game and size, as one line of text each: the game and size, then
    // the row's texts.
    std::vector<std::string> Lines() const;

  private:
    static void PlayClick(SoundSource* click);
    void Read();
    std::vector<int> Sizes() const;
    // The size shown stays when the game shown has games of it, else the smallest size it has.
    void KeepSizeShown();
    void StepSize(int step);
    void Fill();
    void FillRow(Row& row, const StatsLine* line, bool bestCountRow);
    // Lists the latest games from top down.
    void FillRecent(float top);

    std::vector<StatsLine> lines_;
    std::vector<GameSummary> shownGames_;
};
