#pragma once
#include <string>

#include "platform/Component.h"

// The two share links and the controls that open them. A game over writes both links; the share buttons
// hand them to the platform's link opener as they stand.
class SocialRedirects : public Component {
  public:
    const char* ClassName() const override { return "SocialRedirects"; }

    // The share links; process-wide, empty until the first game over of the process.
    static std::string FbShare;
    static std::string TwShare;

    // The app's page on the store.
    static std::string StorePageLink();
    // Overwrites both links. The result text is already encoded for a link and is joined raw, as is the
    // store page link; the Twitter link carries the store page alone.
    static void WriteShareLinks(const std::string& resultText);

    void FacebookShare();
    void TwitterShare();
};
