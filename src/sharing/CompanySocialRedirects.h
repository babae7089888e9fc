#pragma once
#include <string_view>

#include "platform/Component.h"

// Opens the maker's pages outside the app: Facebook, Twitter, LinkedIn and the web site.
class CompanySocialRedirects : public Component {
  public:
    const char* ClassName() const override { return "CompanySocialRedirects"; }

    void VeltrimFacebookRedirects();
    void VeltrimTwitterRedirects();
    // The maker's LinkedIn page.
    void VeltrimInstaRedirects();
    void RedirectToWesite();

  private:
    void Open(std::string_view address);
};
