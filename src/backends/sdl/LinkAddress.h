#pragma once
#include <string>

// A link as the opener is handed it: every byte that may not stand in an address (blanks, control bytes,
// quotes, angle brackets, braces, bytes beyond ASCII and the like) is percent-encoded; what is encoded
// already, the address's own punctuation and the rest stay as they are.
class LinkAddress {
  public:
    static std::string Encoded(const std::string& link);
};
