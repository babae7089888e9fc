#include "layout/GameReviewScene.h"

#include <cctype>
#include <charconv>

#include "layout/LayoutKit.h"
#include "layout/ReviewMemory.h"
#include "layout/ScreenFit.h"
#include "match/DemoScript.h"
#include "match/GameReview.h"
#include "platform/Engine.h"
#include "record/PlayerRecord.h"

namespace {

constexpr Rect kBoardFrame{70, 150, 400, 400};
constexpr Color kSlipText{1.0f, 0.84f, 0.35f, 1};
constexpr Color kLostText{1.0f, 0.52f, 0.47f, 1};

std::string Described(const GameSummary& game) {
    const std::string size = std::to_string(game.settings.size) + " x " + std::to_string(game.settings.size);
    if (game.settings.IsSolitaire())
        return "Solitaire " + size + ": " + std::to_string(game.bestCount) + " marks";
    const bool machine = game.settings.AgainstMachine();
    std::string outcome;
    if (machine) {
        outcome = game.result == "won" ? "you won" : "you lost";
    } else {
        outcome = game.winner == "First" ? "Player 1 won" : "Player 2 won";
    }
    std::string against = " between two players";
    if (machine) {
        against = " against the machine";
        // The level, when the game was not played at the classic one ("expert": "Expert").
        std::string level = game.settings.level;
        if (level != "classic" && !level.empty()) {
            level[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(level[0])));
            against += " (" + level + ")";
        }
    }
    return "Notakto " + size + against + ": " + outcome;
}

// The board of the game's size in its frame, with the ring over the step's cell above the cells.
void AddReviewBoard(Element& root, GameReview& review, int n) {
    Element& frame = AddPanel(root, "ReviewBoard", kBoardFrame, "BoardFrame");
    Element& board = AddPanel(frame, "Board" + std::to_string(n), {0, 0, kBoardFrame.w, kBoardFrame.h});
    board.gridColumns = n;
    board.interactable = false;
    const float count = static_cast<float>(n);
    const float gap = 4 + 40 / count;
    const float side = (kBoardFrame.w - gap * (count + 1)) / count;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const Rect rect{gap + static_cast<float>(c) * (side + gap),
                            gap + static_cast<float>(r) * (side + gap), side, side};
            Element& cell = AddPanel(board, "Cell" + std::to_string(r * n + c), rect, "unSelectedSprite");
            cell.interactable = false;
            review.cells.push_back(&cell);
        }
    }
    Element& overlay = AddPanel(frame, "ReviewMarks", {0, 0, kBoardFrame.w, kBoardFrame.h});
    overlay.interactable = false;
    Element& ring = AddPanel(overlay, "MoveMark", {0, 0, 0, 0}, "MachineMark");
    ring.interactable = false;
    ring.active = false;
    review.MoveMark = &ring;
}

void AddTexts(Element& root, GameReview& review) {
    review.StepText = &AddLabel(root, "StepText", {20, 566, 500, 40}, "", 28, true);
    review.MoverText = &AddLabel(root, "MoverText", {20, 608, 500, 32}, "", 22);
    review.MoverText->textColor = kSoftText;
    review.VerdictText = &AddLabel(root, "VerdictText", {20, 646, 500, 38}, "", 26, true);
    review.keptColor = kAccentText;
    review.lostColor = kLostText;
    review.plainColor = kSoftText;
    review.SlipText = &AddLabel(root, "SlipText", {70, 692, 400, 46}, "Here the win slipped away", 24, true);
    review.SlipText->picture = "TurnPillMachine";
    review.SlipText->textColor = kSlipText;
    review.SlipText->active = false;
}

// First, back, forward and last in one row, in the order they step.
void AddSteps(Element& root, GameReview& review) {
    struct Control {
        const char* name;
        const char* text;
        const char* operation;
        void (GameReview::*step)();
        Element* GameReview::*field;
    };
    static constexpr Control kControls[] = {
        {"FirstButton", "First", "GameReview.First", &GameReview::First, &GameReview::FirstButton},
        {"BackButton", "Back", "GameReview.Back", &GameReview::Back, &GameReview::BackButton},
        {"ForwardButton", "Next", "GameReview.Forward", &GameReview::Forward, &GameReview::ForwardButton},
        {"LastButton", "Last", "GameReview.Last", &GameReview::Last, &GameReview::LastButton}};
    float x = 24;
    for (const Control& control : kControls) {
        auto step = control.step;
        review.*control.field = &AddTextButton(
            root, control.name, {x, 768, 114, 64}, "Button", control.text, control.operation,
            [&review, step] { (review.*step)(); }, 24);
        x += 126;
    }
    // The focus rests on forward, so that Enter steps on through the game.
    review.ForwardButton->focusDefault = true;
}

// Upright: the title at the top, the board with the step's lines and controls in the middle, Home at the
// bottom. Sideways: the board, larger, on the left; the title, the lines, the controls and Home in a
// column on its right.
void FitGameReview(Element& root, ScreenFit& fit) {
    constexpr float kColumn = 740;
    auto place = [&root, &fit](const char* name, Spot upright, Spot sideways) {
        if (Element* element = root.Find(name)) fit.Place(*element, upright, sideways);
    };
    fit.Fill(*root.Find("Background"));
    for (const char* name : {"Title", "Subtitle"}) place(name, kTop, {kColumn, 30, 0.5f, 0});
    place("ReviewBoard", kMiddle, {-30, -90, 0.5f, 0.5f, 1.6f});
    for (const char* name : {"StepText", "MoverText", "VerdictText", "SlipText", "Missing"})
        place(name, kMiddle, {kColumn, -360, 0.5f, 0.5f});
    for (const char* name : {"FirstButton", "BackButton", "ForwardButton", "LastButton"})
        place(name, kMiddle, {kColumn, -350, 0.5f, 0.5f});
    place("HomeButton", kBottom, {kColumn, -250, 0.5f, 1});
}

}  // namespace

void BuildGameReviewScene(Engine&, Scene& scene, PlayerRecord* record) {
    Element& root = scene.root();
    AddPanel(root, "Background", kScreen, "Background");
    ScreenFit& fit = root.AddChild("screenFit").AddComponent<ScreenFit>();
    AddDisplayLabel(root, "Title", {0, 34, 540, 60}, "Review", 44);
    Element& subtitle = AddLabel(root, "Subtitle", {0, 96, 540, 32}, "", 20);
    subtitle.textColor = kSoftText;

    GameReview& review = root.AddChild("gameReview").AddComponent<GameReview>();
    const std::optional<GameSummary> game =
        record ? record->FinishedGame(ReviewMemory::gameId) : std::optional<GameSummary>();
    if (game) {
        review.game = *game;
        review.moves = record->Moves(game->id);
        subtitle.text = Described(*game);
        AddReviewBoard(root, review, game->settings.size);
        AddTexts(root, review);
        AddSteps(root, review);
    } else {
        AddLabel(root, "Missing", {20, 400, 500, 40}, "This game is no longer in the record", 24);
    }
    review.back = &AddSceneButton(root, "HomeButton", {24, 880, 234, 60}, "Home", "StartScene");
    FitGameReview(root, fit);
}

std::optional<std::string> OpenGameReview(Engine& engine, PlayerRecord* record, const std::string& which) {
    std::optional<GameSummary> game;
    if (record && which == "last") {
        const std::vector<GameSummary> last = record->FinishedGames({"", 0, 1, 0});
        if (!last.empty()) game = last.front();
    } else if (std::int64_t id = 0; record) {
        const char* end = which.data() + which.size();
        const auto [stop, problem] = std::from_chars(which.data(), end, id);
        if (problem == std::errc() && stop == end) game = record->FinishedGame(id);
    }
    if (!game) return "no finished game";
    ReviewMemory::gameId = game->id;
    engine.LoadScene("GameReview");
    return std::nullopt;
}
