// Typed colour texts as pictures read them: names, "#RGB", "#RRGGBB", and what names no colour.
#include "shared/html_colours.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

// Colours are 0xBBGGRR: navy, blue 0x80 alone, is 0x800000. A short code doubles each digit, so
// "#F80" is FF, 88, 00 and gives 0x0088FF. Case and blanks around the text do not matter, and a
// six-digit code may lack its "#", but other lengths name no colour.
TEST(html_colours, names_short_and_long_codes_give_their_colour_red_in_the_lowest_byte) {
    const struct {
        const char* text;
        std::optional<colour_value> colour;
    } cases[] = {
        {"red", 0x0000FF},
        {"White", 0xFFFFFF},
        {"  navy ", 0x800000},
        {"lightgoldenrodyellow", 0xD2FAFA},
        {"#F80", 0x0088FF},
        {"#ff8800", 0x0088FF},
        {"#00FF00", 0x00FF00},
        {"00ff00", 0x00FF00},
        {"aliceblue", 0xFFF8F0},
        {"yellowgreen", 0x32CD9A},
        {"", std::nullopt},
        {"#12", std::nullopt},
        {"#GGGGGG", std::nullopt},
        {"#1234", std::nullopt},
        {"reddish", std::nullopt},
        {"#", std::nullopt},
        {"red\"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_html_colour(c.text), c.colour) << c.text;
}

}  // namespace
}  // namespace dravik
