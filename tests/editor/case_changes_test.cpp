/*
 * Checks the case conversions on UTF-8 text, both on plain strings and on text that carries a
 * style number for every byte. A converted letter may take fewer bytes than before, so the styles
 * have to shrink along with the text.
 */
#include "editor/case_changes.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

struct case_row {
    const char* what;
    std::string (*convert)(std::string_view);
    std::string input;
    std::string expected;
};

TEST(case_changes, convert_characters_by_their_rules) {
    // Title case starts a word only after white space or NUL, so "x-ray" becomes "X-ray". Sentence
    // case capitalises the first letter after a mark even without a blank, hence "E.G.", and keeps
    // waiting past digits and brackets, so "1. 2) x" ends in "X". Some literals are split because
    // a hex escape would otherwise swallow a following letter such as B.
    const case_row rows[] = {
        {"upper", to_upper_case, "table td", "TABLE TD"},
        {"lower", to_lower_case, "TABLE Td", "table td"},
        {"upper keeps a two-byte letter whole", to_upper_case, "\xC3\xA9lan", "\xC3\x89LAN"},
        {"lower keeps a two-byte letter whole", to_lower_case, "\xC3\x89LAN", "\xC3\xA9lan"},
        {"upper to a shorter form", to_upper_case, "a\xC4\xB1z", "AIZ"},  // dotless i
        {"lower to a shorter form", to_lower_case, "\xE2\x84\xAA" "B", "kb"},  // Kelvin sign
        {"bytes that are no character pass through", to_upper_case, "a\xFF" "b\xC3", "A\xFF" "B\xC3"},
        {"title", to_title_case, "hELLO wORLD", "Hello World"},
        {"title splits only at blanks", to_title_case, "x-ray tube", "X-ray Tube"},
        {"title splits at tab, line ends and NUL", to_title_case, std::string("ab\tcd\r\nef\vgh\fij", 15) + '\0' + "kl",
         std::string("Ab\tCd\r\nEf\vGh\fIj", 15) + '\0' + "Kl"},
        {"title on a two-byte first letter", to_title_case, "\xC3\xA9LAN vital", "\xC3\x89lan Vital"},
        {"sentence", to_sentence_case, "the END. it works!mORE text", "The end. It works!More text"},
        {"sentence after each mark", to_sentence_case, "one. two? three! four", "One. Two? Three! Four"},
        {"sentence after marks inside words", to_sentence_case, "e.g. this", "E.G. This"},
        {"sentence from the middle of one", to_sentence_case, "middle OF it", "Middle of it"},
        {"sentence skips what is no letter", to_sentence_case, "1. 2) x", "1. 2) X"},
        {"sentence on a two-byte letter", to_sentence_case, "ok. \xC3\xA9T\xC3\x89", "Ok. \xC3\x89t\xC3\xA9"},
    };
    for (const case_row& row : rows) EXPECT_EQ(row.convert(row.input), row.expected) << row.what;
}

TEST(case_changes, toggle_swaps_each_letter_and_keeps_each_characters_style) {
    const rich_text plain{"Hello 123", std::vector<style_number>(9, 4)};
    EXPECT_EQ(toggle_case(plain), (rich_text{"hELLO 123", std::vector<style_number>(9, 4)}));

    // é (2 bytes), Kelvin sign (3 bytes, lower form 1 byte), dotless i (2 bytes, upper 1 byte).
    const rich_text mixed{"\xC3\xA9" "\xE2\x84\xAA" "\xC4\xB1" "x", {2, 2, 3, 3, 3, 5, 5, 6}};
    // Eight bytes become five. The first letter keeps its two 2s, the Kelvin sign's three 3s
    // shrink to one, the dotless i's two 5s to one, and the last letter keeps its 6.
    const rich_text toggled = toggle_case(mixed);
    EXPECT_EQ(toggled.text, "\xC3\x89" "k" "I" "X");
    EXPECT_EQ(toggled.styles, (std::vector<style_number>{2, 2, 3, 5, 6}));
}

}  // namespace
}  // namespace dravik
