#include "backends/sdl/LinkAddress.h"

#include <cctype>
#include <cstring>

namespace {

bool Hex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Letters, digits and the characters an address may hold as they are (RFC 3986's unreserved and reserved
// ones); '%' only where it starts an escape.
bool MayStand(const std::string& link, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(link[at]);
    if (c == '\0' || c >= 0x80) return false;
    if (c == '%') return at + 2 < link.size() && Hex(link[at + 1]) && Hex(link[at + 2]);
    return std::isalnum(c) || std::strchr("-._~:/?#[]@!$&'()*+,;=", c) != nullptr;
}

}  // namespace

std::string LinkAddress::Encoded(const std::string& link) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(link.size());
    for (std::size_t at = 0; at < link.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(link[at]);
        if (MayStand(link, at)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kDigits[c >> 4];
            encoded += kDigits[c & 15];
        }
    }
    return encoded;
}
