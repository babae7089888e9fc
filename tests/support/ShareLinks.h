#pragma once
#include <string>

#include "config/AppSettings.h"

// The share links as a game over should write them, built from the settings.
inline std::string StoreLink() {
    return "http://" + std::string(AppSettings::StoreHost) +
           "/store/apps/details?id=" + std::string(AppSettings::PackageId);
}
inline std::string FacebookLink(const std::string& quote) {
    return "https://" + std::string(AppSettings::FacebookHost) + "/sharer/sharer.php?u=" + StoreLink() +
           "&quote=" + quote;
}
inline std::string TwitterLink() {
    return "https://" + std::string(AppSettings::TwitterHost) + "/intent/tweet?text=" + StoreLink();
}
