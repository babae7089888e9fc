#pragma once
#include <string_view>

// The values that depend on where the app is published: the share endpoints' hosts, the store page, the
// maker's pages and the advert unit. They live here, in one table, so that a release for another store or
// maker changes this file alone. The schemes, paths and query keys built around them stay in the code
// that builds each link.
struct AppSettings {
    // Hosts of the two share endpoints and of the store whose page the share links carry.
    static constexpr std::string_view FacebookHost = "www.facebook.com";
    static constexpr std::string_view TwitterHost = "twitter.com";
    static constexpr std::string_view StoreHost = "play.google.com";
    // The app's package identifier on the store.
    static constexpr std::string_view PackageId = "com.veltrim.notakto";

    // The maker's own pages, secure addresses; the LinkedIn one is a company page, the web site has no path.
    static constexpr std::string_view MakerFacebookPage = "https://www.facebook.com/veltrimgames";
    static constexpr std::string_view MakerTwitterPage = "https://twitter.com/veltrimgames";
    static constexpr std::string_view MakerLinkedInPage = "https://www.linkedin.com/company/veltrim-games";
    static constexpr std::string_view MakerWebSite = "https://www.veltrim.com";

    // The app's interstitial advert unit at the advert service: a unit of our own house-advert network,
    // whose units are named "house/...". A release with a contract with an advert network puts its unit here.
    static constexpr std::string_view AdvertUnitId = "house/notakto-interstitial";
};
