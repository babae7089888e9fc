#include "layout/StatsPanel.h"

#include <algorithm>

#include "layout/ReviewMemory.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SoundSource.h"
#include "record/PlayerRecord.h"

namespace {

constexpr const char* kReviewScene = "GameReview";
// The space between the rows and the latest games, and between those.
constexpr float kGap = 8;

// What a row shows: its name on the left, its counts on the right, and under them beside the bar the
// games played and the streaks.
struct RowTexts {
    std::string name;
    std::string counts;
    std::string streak;
};

std::string GameTitle(const std::string& game) {
    return game == "Solitare" ? "Solitaire" : "Notakto";
}

std::string SizeTitle(int size) {
    return std::to_string(size) + " x " + std::to_string(size);
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string RowName(const StatsLine& line) {
    if (line.game == "Solitare") return "Solitaire";
    if (line.mode == "machine") return "Machine, " + Capitalised(line.level);
    return line.player == "Second" ? "Player 2" : "Player 1";
}

RowTexts TextsOf(const StatsLine& line, bool bestCountRow) {
    if (bestCountRow) {
        return {"Best count",
                std::to_string(line.bestCount) + " of " + std::to_string(line.bestKnown) + " known", ""};
    }
    std::string counts = std::to_string(line.won) + " won, " + std::to_string(line.lost) + " lost";
    if (line.abandoned > 0) counts += ", " + std::to_string(line.abandoned) + " left";
    return {RowName(line), counts,
            std::to_string(line.played) + " played, streak " + std::to_string(line.currentStreak) +
                " (best " + std::to_string(line.bestStreak) + ")"};
}

// A latest game as its button reads: how it ended and how long it was.
std::string RecentText(const GameSummary& game) {
    const std::string moves = std::to_string(game.moveCount) + (game.moveCount == 1 ? " move" : " moves");
    if (game.settings.IsSolitaire()) return "Count " + std::to_string(game.finalCount) + ", " + moves;
    if (game.settings.AgainstMachine())
        return (game.result == "won" ? "You beat the machine, " : "The machine won, ") + moves;
    return (game.winner == "Second" ? "Player 2 won, " : "Player 1 won, ") + moves;
}

void SetText(Element* label, const std::string& text) {
    if (label) label->text = text;
}

void Show(Element* element, bool shown) {
    if (element) element->active = shown;
}

// Lays a bar out along its track: from where the one before it ends, share of the track's width.
float Lay(Element* bar, float from, float share, const Element& track) {
    if (!bar) return from;
    const float width = track.rect.w * std::clamp(share, 0.0f, 1.0f);
    bar->rect = {from, 0, width, track.rect.h};
    return from + width;
}

}  // namespace

void StatsPanel::Start() {
    Fill();
}

void StatsPanel::Update() {
    if (open && engine().KeyWentDown(Key::Back)) Close();
}

void StatsPanel::DescribeFields(FieldTable& table) const {
    table.Add("open", open);
    table.Add("game", game);
    table.Add("size", size);
    table.AddComputed("lines", [this]() -> FieldValue { return Lines(); });
}

void StatsPanel::PlayClick(SoundSource* click) {
    if (click) click->Play();
}

void StatsPanel::Open() {
    PlayClick(clickAud);
    Read();
    const std::vector<GameSummary> latest =
        record ? record->FinishedGames({"", 0, 1, 0}) : std::vector<GameSummary>{};
    game = latest.empty() ? "NoTak" : latest.front().settings.game;
    size = latest.empty() ? 0 : latest.front().settings.size;
    KeepSizeShown();
    Fill();
    open = true;
    if (slides) slides->SetBool("Stats", true);
}

void StatsPanel::Close() {
    PlayClick(clickAud);
    open = false;
    if (slides) slides->SetBool("Stats", false);
}

void StatsPanel::ShowGame(const std::string& name) {
    if (name != "NoTak" && name != "Solitare") return;
    PlayClick(clickAud);
    game = name;
    KeepSizeShown();
    Fill();
}

void StatsPanel::PreviousSize() {
    StepSize(-1);
}

void StatsPanel::NextSize() {
    StepSize(1);
}

void StatsPanel::KeepSizeShown() {
    const std::vector<int> sizes = Sizes();
    if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) size = sizes.empty() ? 0 : sizes.front();
}

void StatsPanel::StepSize(int step) {
    const std::vector<int> sizes = Sizes();
    if (sizes.empty()) return;
    PlayClick(clickAud);
    auto at = std::find(sizes.begin(), sizes.end(), size);
    const int count = static_cast<int>(sizes.size());
    const int index = at == sizes.end() ? 0 : static_cast<int>(at - sizes.begin());
    size = sizes[static_cast<std::size_t>(((index + step) % count + count) % count)];
    Fill();
}

void StatsPanel::Review(const std::string& index) {
    const std::size_t which = index.size() == 1 && index[0] >= '0' && index[0] <= '9'
                                  ? static_cast<std::size_t>(index[0] - '0')
                                  : shownGames_.size();
    if (which >= shownGames_.size() || engine().fade().running()) return;
    PlayClick(clickAud);
    ReviewMemory::gameId = shownGames_[which].id;
    if (engine().HasScene(kReviewScene)) engine().FadeToScene(kReviewScene, Color::Black(), 2);
}

std::vector<std::string> StatsPanel::Lines() const {
    std::vector<std::string> lines;
    if (!record) return lines;
    for (const StatsLine& line : record->Statistics()) {
        const std::string page = GameTitle(line.game) + " " + SizeTitle(line.size);
        for (bool bestCountRow : {false, true}) {
            if (bestCountRow && line.game != "Solitare") continue;
            const RowTexts texts = TextsOf(line, bestCountRow);
            std::string text = page + " | " + texts.name + " | " + texts.counts;
            if (!texts.streak.empty()) text += " | " + texts.streak;
            lines.push_back(text);
        }
    }
    return lines;
}

void StatsPanel::Read() {
    lines_ = record ? record->Statistics() : std::vector<StatsLine>{};
}

std::vector<int> StatsPanel::Sizes() const {
    std::vector<int> sizes;
    for (const StatsLine& line : lines_) {
        if (line.game == game && std::find(sizes.begin(), sizes.end(), line.size) == sizes.end())
            sizes.push_back(line.size);
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

void StatsPanel::Fill() {
    const bool solitaire = game == "Solitare";
    if (notaktoTab) notaktoTab->picture = solitaire ? "normal" : "selected";
    if (solitaireTab) solitaireTab->picture = solitaire ? "selected" : "normal";
    const bool any = size != 0;
    const bool several = Sizes().size() > 1;
    SetText(sizeLabel, any ? SizeTitle(size) : "");
    Show(previousSize, several);
    Show(nextSize, several);
    Show(emptyLabel, !any);
    SetText(emptyLabel, "No " + GameTitle(game) + " games yet. Play one and it shows here.");

    std::vector<std::pair<const StatsLine*, bool>> shown;
    for (const StatsLine& line : lines_) {
        if (line.game != game || line.size != size) continue;
        shown.emplace_back(&line, false);
        if (solitaire) shown.emplace_back(&line, true);
    }
    // The latest games follow the last row shown.
    float below = rows[0].row ? rows[0].row->rect.y : 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool used = i < shown.size();
        FillRow(rows[i], used ? shown[i].first : nullptr, used && shown[i].second);
        if (used && rows[i].row) below = rows[i].row->rect.y + rows[i].row->rect.h + kGap;
    }
    FillRecent(below);
}

void StatsPanel::FillRow(Row& row, const StatsLine* line, bool bestCountRow) {
    Show(row.row, line != nullptr);
    if (!line || !row.track) return;
    const RowTexts texts = TextsOf(*line, bestCountRow);
    SetText(row.name, texts.name);
    SetText(row.counts, texts.counts);
    SetText(row.streak, texts.streak);
    const Element& track = *row.track;
    if (bestCountRow) {
        if (row.won) row.won->picture = "StatsBest";
        const float share = line->bestKnown > 0 ? static_cast<float>(line->bestCount) / line->bestKnown : 0;
        Lay(row.lost, Lay(row.won, 0, share, track), 0, track);
        Lay(row.left, 0, 0, track);
        return;
    }
    if (row.won) row.won->picture = "StatsWon";
    const float played = static_cast<float>(std::max(line->played, 1));
    float from = Lay(row.won, 0, static_cast<float>(line->won) / played, track);
    from = Lay(row.lost, from, static_cast<float>(line->lost) / played, track);
    Lay(row.left, from, static_cast<float>(line->abandoned) / played, track);
}

void StatsPanel::FillRecent(float top) {
    shownGames_ = record && size != 0 ? record->FinishedGames({game, size, static_cast<int>(kRecentGames), 0})
                                      : std::vector<GameSummary>{};
    Show(recentHeading, !shownGames_.empty());
    if (recentHeading) {
        recentHeading->rect.y = top;
        top += recentHeading->rect.h + kGap;
    }
    for (std::size_t i = 0; i < recent.size(); ++i) {
        Element* button = recent[i];
        if (!button) continue;
        button->rect.y = top;
        top += button->rect.h + kGap;
        button->active = i < shownGames_.size();
        if (!button->active) continue;
        button->text = RecentText(shownGames_[i]);
    }
}
