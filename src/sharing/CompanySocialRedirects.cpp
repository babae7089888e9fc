#include "sharing/CompanySocialRedirects.h"

#include <string>

#include "config/AppSettings.h"
#include "platform/Engine.h"

void CompanySocialRedirects::Open(std::string_view address) {
    engine().platform().OpenLink(std::string(address));
}

void CompanySocialRedirects::VeltrimFacebookRedirects() {
    Open(AppSettings::MakerFacebookPage);
}

void CompanySocialRedirects::VeltrimTwitterRedirects() {
    Open(AppSettings::MakerTwitterPage);
}

void CompanySocialRedirects::VeltrimInstaRedirects() {
    Open(AppSettings::MakerLinkedInPage);
}

void CompanySocialRedirects::RedirectToWesite() {
    Open(AppSettings::MakerWebSite);
}
