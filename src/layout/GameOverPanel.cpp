#include "layout/GameOverPanel.h"

#include "layout/LayoutKit.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Animator.h"
#include "sharing/SocialRedirects.h"
#include "sharing/UploadScreenShot.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr Rect kCardShown{20, 232, 500, 712};
constexpr Rect kCardHidden{20, 980, 500, 712};
// Over the middle of the board while the outcome is shown alone, at the top of the card once it is in.
constexpr Rect kOutcomeAlone{50, 406, 440, 160};
constexpr Rect kOutcomeOnCard{50, 252, 440, 160};
// Under the board (where the turn was shown) while alone, in the outcome's place on the card later.
constexpr Rect kLinesAlone{20, 798, 500, 76};
constexpr Rect kLinesOnCard{20, 316, 500, 76};

// A result banner: a ribbon with a headline and a line under it, hidden until its game shows it.
Element& AddBanner(Element& parent, const std::string& name, const std::string& ribbon,
                   const std::string& headline, const std::string& line, float x = 0, float y = 0) {
    Element& banner = AddPanel(parent, name, {x, y, kOutcomeAlone.w, kOutcomeAlone.h});
    banner.active = false;
    Element& back = AddPanel(banner, name + "Ribbon", {0, 0, kOutcomeAlone.w, kOutcomeAlone.h}, ribbon);
    AddLabel(back, name + "Headline", {0, 24, kOutcomeAlone.w, 68}, headline, 54, true);
    AddLabel(back, name + "Line", {0, 98, kOutcomeAlone.w, 36}, line, 23);
    return banner;
}

void AddShareColumn(Element& card, SocialRedirects& share) {
    AddLabel(card, "ShareTitle", {250, 206, 220, 36}, "Share your result", 24, true);
    AddButton(card, "FacebookShareButton", {250, 256, 220, 64}, "FacebookButton",
              "SocialRedirects.FacebookShare", [&share] { share.FacebookShare(); })
        .text = "Facebook";
    AddButton(card, "TwitterShareButton", {250, 336, 220, 64}, "TwitterButton",
              "SocialRedirects.TwitterShare", [&share] { share.TwitterShare(); })
        .text = "Twitter";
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

    // Covered by a result banner when there is one; the title of a game without one.
    Element& title = AddLabel(card, "GameOverTitle", {0, 30, kCardShown.w, 40}, "GAME OVER", 26, true);
    title.textColor = kAccentText;
    AddScreenShot(root, card);
    AddShareColumn(card, card.AddComponent<SocialRedirects>());
    Element& replay = AddButton(card, "GameOverReplay", {40, 600, 200, 72}, "Button", "NoTakToLogic.Reset",
                                [&logic] { logic.Reset(); });
    replay.text = "Replay";
    replay.focusDefault = true;
    Element& home = AddButton(card, "GameOverHome", {260, 600, 200, 72}, "normal", "GsmeController.GoToHome",
                              [&controller] { controller.GoToHome(); });
    home.text = "Home";
    parts.replay = &replay;
    parts.home = &home;

    Element& outcome = AddPanel(root, "GameOverOutcome", kOutcomeAlone);
    logic.NotakToWin = &AddBanner(outcome, "NotakToWin", "WinBanner", "You Win!", "The last mark was yours");
    logic.NoTakToLose =
        &AddBanner(outcome, "NoTakToLose", "LoseBanner", "You Lose", "The machine made the last mark");
    parts.outcome = &outcome;

    Element& lines = AddPanel(root, "GameOverLines", kLinesAlone);
    logic.yourSelection = &AddLabel(lines, "yourSelection", {0, 0, kLinesAlone.w, 38}, "", 28, true);
    logic.machineSelection = &AddLabel(lines, "machineSelection", {0, 38, kLinesAlone.w, 38}, "", 28, true);
    parts.lines = &lines;

    // One parameter moves all three; the result objects stay where they are when the card is hidden.
    Animator& slide = card.AddComponent<Animator>();
    slide.AddTrack({"GameOver", card.handle(), kCardHidden, kCardShown, kSlideSeconds});
    slide.AddTrack({"GameOver", outcome.handle(), kOutcomeAlone, kOutcomeOnCard, kSlideSeconds, false});
    slide.AddTrack({"GameOver", lines.handle(), kLinesAlone, kLinesOnCard, kSlideSeconds, false});
    controller.GameOVR = &slide;
    return parts;
}
