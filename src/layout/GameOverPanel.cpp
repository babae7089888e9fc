#include "layout/GameOverPanel.h"

#include "layout/LayoutKit.h"
#include "layout/PlayersOutcome.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Animator.h"
#include "sharing/SocialRedirects.h"
#include "sharing/UploadScreenShot.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr Rect kCardShown{20, 232, 500, 712};
constexpr Rect kCardHidden{20, 980, 500, 712};
// Under the board, over the count, while the outcome is shown alone, so that the finished board stays in
// full view; at the top of the card once it is in.
constexpr Rect kOutcomeAlone{40, 742, 460, 124};
constexpr Rect kOutcomeOnCard{40, 252, 460, 124};
// The two-user result lines sit on the outcome's ribbon, under its headline.
constexpr float kLinesTop = 82;
constexpr Rect kLinesAlone{kOutcomeAlone.x, kOutcomeAlone.y + kLinesTop, kOutcomeAlone.w, 36};
constexpr Rect kLinesOnCard{kOutcomeOnCard.x, kOutcomeOnCard.y + kLinesTop, kOutcomeOnCard.w, 36};

// A result banner: a ribbon with a headline and a line under it, hidden until its game shows it.
Element& AddBanner(Element& parent, const std::string& name, const std::string& ribbon,
                   const std::string& headline, const std::string& line, float x = 0, float y = 0) {
    Element& banner = AddPanel(parent, name, {x, y, kOutcomeAlone.w, kOutcomeAlone.h});
    banner.active = false;
    Element& back = AddPanel(banner, name + "Ribbon", {0, 0, kOutcomeAlone.w, kOutcomeAlone.h}, ribbon);
    AddDisplayLabel(back, name + "Headline", {0, 14, kOutcomeAlone.w, 62}, headline, 48);
    AddLabel(back, name + "Line", {0, kLinesTop, kOutcomeAlone.w, 32}, line, 21);
    return banner;
}

void AddShareColumn(Element& card, SocialRedirects& share) {
    AddLabel(card, "ShareTitle", {250, 206, 220, 36}, "Share your result", 24, true);
    AddTextButton(card, "FacebookShareButton", {250, 256, 220, 64}, "FacebookButton", "Facebook",
                  "SocialRedirects.FacebookShare", [&share] { share.FacebookShare(); });
    AddTextButton(card, "TwitterShareButton", {250, 336, 220, 64}, "TwitterButton", "Twitter",
                  "SocialRedirects.TwitterShare", [&share] { share.TwitterShare(); });
    Element& hint = AddLabel(card, "ShareHint", {250, 420, 220, 60}, "Can your friends beat it?", 20);
    hint.textColor = kSoftText;
}

// The screenshot's frame on the card; the picture read back covers the frame's caption.
void AddScreenShot(Element& root, Element& card) {
    Element& frame = AddPanel(card, "ScreenShotFrame", {40, 196, 180, 318}, "ScreenShotFrame");
    frame.text = "No picture";
    frame.textSize = 18;
    frame.textColor = {0.55f, 0.60f, 0.72f, 1};
    Element& picture = AddPanel(frame, "screenShot", {6, 6, 168, 298});
    // On an element of its own, always active, so that it sees the picture come into view.
    root.AddChild("uploadScreenShot").AddComponent<UploadScreenShot>().screenShot = &picture;
}

// The two-user result: a ribbon whose headline names the winner, with the two result lines on it.
void AddPlayersResult(Element& root, Element& outcome, NoTakToLogic& logic) {
    Element& banner = AddBanner(outcome, "PlayersResult", "WinBanner", "", "");
    PlayersOutcome& players = root.AddChild("playersOutcome").AddComponent<PlayersOutcome>();
    players.logic = &logic;
    players.banner = &banner;
    players.headline = banner.Find("PlayersResultHeadline");
}

}  // namespace

Element& AddCardBanner(Element& card, const std::string& name, const std::string& ribbon,
                       const std::string& headline, const std::string& line) {
    return AddBanner(card, name, ribbon, headline, line, kOutcomeOnCard.x - kCardShown.x,
                     kOutcomeOnCard.y - kCardShown.y);
}

GameOverPanelParts AddGameOverPanel(Element& root, GsmeController& controller, NoTakToLogic& logic) {
    GameOverPanelParts parts;
    Element& card = AddPanel(root, "GameOverPanel", kCardShown, "Card");
    parts.panel = &card;
    logic.GameOverPanel = &card;

    // Covered by the result banner.
    Element& title = AddDisplayLabel(card, "GameOverTitle", {0, 30, kCardShown.w, 40}, "GAME OVER", 26);
    title.textColor = kAccentText;
    AddScreenShot(root, card);
    AddShareColumn(card, card.AddComponent<SocialRedirects>());
    // The way out on the left, the way on to play on the right, as everywhere in the app.
    Element& home = AddTextButton(card, "GameOverHome", {40, 600, 200, 72}, "normal", "Home",
                                  "GsmeController.GoToHome", [&controller] { controller.GoToHome(); });
    Element& replay = AddTextButton(card, "GameOverReplay", {260, 600, 200, 72}, "Button", "Replay",
                                    "NoTakToLogic.Reset", [&logic] { logic.Reset(); });
    replay.focusDefault = true;
    parts.replay = &replay;
    parts.home = &home;

    Element& outcome = AddPanel(root, "GameOverOutcome", kOutcomeAlone);
    logic.NotakToWin = &AddBanner(outcome, "NotakToWin", "WinBanner", "You Win!", "The last mark was yours");
    logic.NoTakToLose =
        &AddBanner(outcome, "NoTakToLose", "LoseBanner", "You Lose", "The machine made the last mark");
    AddPlayersResult(root, outcome, logic);
    parts.outcome = &outcome;

    Element& lines = AddPanel(root, "GameOverLines", kLinesAlone);
    const float half = kLinesAlone.w / 2;
    logic.yourSelection = &AddLabel(lines, "yourSelection", {0, 0, half, kLinesAlone.h}, "", 23, true);
    logic.machineSelection =
        &AddLabel(lines, "machineSelection", {half, 0, half, kLinesAlone.h}, "", 23, true);
    parts.lines = &lines;

    // One parameter moves all three; the result objects stay where they are when the card is hidden.
    Animator& slide = card.AddComponent<Animator>();
    slide.AddTrack({"GameOver", card.handle(), kCardHidden, kCardShown, kSlideSeconds});
    slide.AddTrack({"GameOver", outcome.handle(), kOutcomeAlone, kOutcomeOnCard, kSlideSeconds, false});
    slide.AddTrack({"GameOver", lines.handle(), kLinesAlone, kLinesOnCard, kSlideSeconds, false});
    controller.GameOVR = &slide;
    return parts;
}
