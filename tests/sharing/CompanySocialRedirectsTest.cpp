#include <gtest/gtest.h>

#include <string>

#include "config/AppSettings.h"
#include "driver/AppDriver.h"

namespace {

struct Address {
    std::string host;
    std::string path;
};

// Splits a secure address into host and path; an address of another scheme has no host.
Address Parts(const std::string& url) {
    const std::string scheme = "https://";
    if (url.rfind(scheme, 0) != 0) return {};
    const std::size_t slash = url.find('/', scheme.size());
    if (slash == std::string::npos) return {url.substr(scheme.size()), ""};
    return {url.substr(scheme.size(), slash - scheme.size()), url.substr(slash)};
}

// The four buttons of the contribution panel hand the maker's pages, unchanged, to the link opener.
TEST(CompanySocialRedirects, EachButtonOpensItsPage) {
    AppDriver app;
    app.Run("press FlowManager.ContributionSelect\nwait 0.5\n");
    const std::pair<const char*, std::string_view> pages[] = {
        {"VeltrimFacebookRedirects", AppSettings::MakerFacebookPage},
        {"VeltrimTwitterRedirects", AppSettings::MakerTwitterPage},
        {"VeltrimInstaRedirects", AppSettings::MakerLinkedInPage},
        {"RedirectToWesite", AppSettings::MakerWebSite}};
    for (const auto& [operation, address] : pages) {
        EXPECT_EQ(app.Run(std::string("press CompanySocialRedirects.") + operation + "\n"),
                  "link: " + std::string(address) + "\n")
            << operation;
    }
    EXPECT_EQ(app.status(), 0);
}

TEST(CompanySocialRedirects, ThePagesAreSecureAddressesOfTheirKind) {
    const Address facebook = Parts(std::string(AppSettings::MakerFacebookPage));
    const Address twitter = Parts(std::string(AppSettings::MakerTwitterPage));
    const Address linkedIn = Parts(std::string(AppSettings::MakerLinkedInPage));
    const Address site = Parts(std::string(AppSettings::MakerWebSite));
    EXPECT_NE(facebook.host.find("facebook.com"), std::string::npos);
    EXPECT_GT(facebook.path.size(), 1u);
    EXPECT_NE(twitter.host.find("twitter.com"), std::string::npos);
    EXPECT_GT(twitter.path.size(), 1u);
    EXPECT_NE(linkedIn.host.find("linkedin.com"), std::string::npos);
    EXPECT_EQ(linkedIn.path.rfind("/company/", 0), 0u);
    EXPECT_GT(linkedIn.path.size(), std::string("/company/").size());
    EXPECT_FALSE(site.host.empty());
    EXPECT_EQ(site.path, "");
}

}  // namespace
