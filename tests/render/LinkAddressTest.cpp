/*
 * Checks, over a table of links, that the encoder escapes the bytes an address may not hold, keeps
 * escapes already there, and passes an empty link through.
 */
#include <gtest/gtest.h>

#include "backends/sdl/LinkAddress.h"

TEST(LinkAddress, EncodesOnlyWhatMayNotStandInAnAddress) {
    struct Case {
        std::string link, expected;
    };
    // A percent sign stays only when two hex digits follow: "%41" is kept, while "%2" and "%zz"
    // get their sign turned into "%25". Other bytes are escaped singly, so the two-byte é becomes
    // "%C3%A9". The explicit length 20 carries the NUL and the x after it into the string.
    const Case cases[] = {
        // The game's share links stand as they are: escapes, the store link's "?" and "=" inside a value.
        {"https://www.facebook.com/sharer/sharer.php?u=http://play.google.com/store/apps/"
         "details?id=a.b&quote="
         "I%20Won%20In%20NoTakTo,Can%20You?",
         "https://www.facebook.com/sharer/sharer.php?u=http://play.google.com/store/apps/"
         "details?id=a.b&quote="
         "I%20Won%20In%20NoTakTo,Can%20You?"},
        {"https://twitter.com/intent/tweet?text=My Score: 7",
         "https://twitter.com/intent/tweet?text=My%20Score:%207"},
        {"https://a.example/\"<b>\"{x}|^`\\", "https://a.example/%22%3Cb%3E%22%7Bx%7D%7C%5E%60%5C"},
        {"https://a.example/?q=caf\xc3\xa9\n", "https://a.example/?q=caf%C3%A9%0A"},
        {"https://a.example/100%", "https://a.example/100%25"},
        {"https://a.example/%2", "https://a.example/%252"},
        {"https://a.example/%zz%41", "https://a.example/%25zz%41"},
        {std::string("https://a.example/\0x", 20), "https://a.example/%00x"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LinkAddress::Encoded(c.link), c.expected) << c.link;
}
