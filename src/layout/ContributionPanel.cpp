#include "layout/ContributionPanel.h"

#include "layout/LayoutKit.h"
#include "match/FlowManager.h"
#include "sharing/CompanySocialRedirects.h"

namespace {

constexpr Rect kShown{20, 150, 500, 660};
constexpr Rect kHidden{20, 980, 500, 660};

void AddPageButtons(Element& card, CompanySocialRedirects& pages) {
    const float left = 28, right = 258, width = 214;
    AddTextButton(
        card, "FacebookPage", {left, 318, width, 64}, "normal", "Facebook",
        "CompanySocialRedirects.VeltrimFacebookRedirects", [&pages] { pages.VeltrimFacebookRedirects(); },
        24);
    AddTextButton(
        card, "TwitterPage", {right, 318, width, 64}, "normal", "Twitter",
        "CompanySocialRedirects.VeltrimTwitterRedirects", [&pages] { pages.VeltrimTwitterRedirects(); }, 24);
    AddTextButton(
        card, "LinkedInPage", {left, 396, width, 64}, "normal", "LinkedIn",
        "CompanySocialRedirects.VeltrimInstaRedirects", [&pages] { pages.VeltrimInstaRedirects(); }, 24);
    AddTextButton(
        card, "WebSite", {right, 396, width, 64}, "normal", "Web site",
        "CompanySocialRedirects.RedirectToWesite", [&pages] { pages.RedirectToWesite(); }, 24);
}

}  // namespace

void AddContributionPanel(Element& mainPanel, Animator& slides, FlowManager& flow) {
    Element& card = AddOverlayCard(mainPanel, "ContributionPanel", kShown, kHidden, "Contribution", &slides);
    AddDisplayLabel(card, "CreditsTitle", {0, 20, 500, 50}, "Credits", 36);
    AddLabel(card, "CreditsGame", {0, 86, 500, 36}, "Notakto & Solitaire", 26, true);
    Element& maker = AddLabel(card, "CreditsMaker", {0, 122, 500, 30}, "A game by Veltrim Games", 21);
    maker.textColor = kSoftText;
    Element& team = AddLabel(card, "CreditsTeam", {40, 164, 420, 60},
                             "Rules, pictures and sounds made in code by the Veltrim team.", 20);
    team.textColor = kSoftText;
    Element& follow = AddLabel(card, "FollowHeading", {28, 276, 444, 30}, "Follow us", 22);
    follow.textAlign = TextAlign::Left;
    follow.textColor = kSoftText;

    AddPageButtons(card, card.AddComponent<CompanySocialRedirects>());

    AddSceneButton(card, "DeviceInfoButton", {28, 484, 444, 64}, "Device info", "DeviceInfo");

    AddTextButton(card, "ContributionClose", {150, 574, 200, 64}, "Button", "Close",
                  "FlowManager.ContributiondeSelect", [&flow] { flow.ContributiondeSelect(); });
}
