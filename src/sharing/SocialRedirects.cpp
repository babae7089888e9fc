#include "sharing/SocialRedirects.h"

#include "config/AppSettings.h"
#include "platform/Engine.h"

std::string SocialRedirects::FbShare;
std::string SocialRedirects::TwShare;

std::string SocialRedirects::StorePageLink() {
    return "http://" + std::string(AppSettings::StoreHost) +
           "/store/apps/details?id=" + std::string(AppSettings::PackageId);
}

void SocialRedirects::WriteShareLinks(const std::string& resultText) {
    const std::string store = StorePageLink();
    FbShare = "https://" + std::string(AppSettings::FacebookHost) + "/sharer/sharer.php?u=" + store +
              "&quote=" + resultText;
    TwShare = "https://" + std::string(AppSettings::TwitterHost) + "/intent/tweet?text=" + store;
}

void SocialRedirects::FacebookShare() {
    engine().platform().OpenLink(FbShare);
}

void SocialRedirects::TwitterShare() {
    engine().platform().OpenLink(TwShare);
}
