/*
 * Checks the conversions between colour values, which hold red in the lowest byte, and six-digit
 * HTML codes, and then the lookup of colour names in colorcodes.xml. The code reader is held to
 * exact results even for characters that are not hex digits, since it changes components step by
 * step and can leave some as they were. The name lookup falls back to the text it was given, and
 * the list shipped with the program is checked last.
 */
#include "shared/colour_codes.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::temp_folder;

struct rgb {
    std::uint8_t red, green, blue;
    bool operator==(const rgb&) const = default;
};

// The casts make the components print as numbers, because a std::uint8_t would be streamed as a
// character.
std::ostream& operator<<(std::ostream& out, const rgb& c) {
    return out << int(c.red) << "," << int(c.green) << "," << int(c.blue);
}

// html_code_to_rgb writes into the components it is handed, and here those belong to a by-value
// copy. What it leaves alone therefore shows up as the start colour, and no case affects the next.
rgb read(const std::string& text, rgb start) {
    html_code_to_rgb(text, start.red, start.green, start.blue);
    return start;
}

TEST(colour_codes, value_to_code) {
    EXPECT_EQ(color_to_html_code(255 + 256 * 128), "#FF8000");
    EXPECT_EQ(color_to_html_code(255), "#FF0000");
    EXPECT_EQ(color_to_html_code(16), "#100000");
    EXPECT_EQ(color_to_html_code(0), "#000000");
    EXPECT_EQ(color_to_html_code(0x00ABCDEF), "#EFCDAB");
    // A reference to a system colour has its top bit set; only the low 24 bits count.
    EXPECT_EQ(color_to_html_code(0x8000000F), "#0F0000");
}

TEST(colour_codes, code_to_components) {
    struct code_case {
        const char* text;
        rgb start;
        rgb result;
    };
    // The odd readings follow from taking a character's code less 55, which is right for letters:
    // 'A' is 65 and reads 10, 'G' is 71 and reads 16, ':' is 58 and reads 3, a blank is 32 and
    // reads -23. The start colours differ from black where a skipped step must be visible.
    const code_case cases[] = {
        {"#FF8000", {1, 2, 3}, {255, 128, 0}},
        {"#ff8000", {1, 2, 3}, {255, 128, 0}},
        {"ff8000", {1, 2, 3}, {255, 128, 0}},
        {"#aBcDeF", {0, 0, 0}, {0xAB, 0xCD, 0xEF}},
        {"#FF80", {10, 20, 30}, {10, 20, 30}},    // wrong length: unchanged
        {"", {10, 20, 30}, {10, 20, 30}},
        {"red", {10, 20, 30}, {10, 20, 30}},
        {"xFF8000", {10, 20, 30}, {10, 20, 30}},  // seven characters without "#"
        {"#GG0000", {0, 0, 0}, {16, 0, 0}},       // "G" reads 16: the first step is skipped, the second adds 16
        {"#G10000", {7, 0, 0}, {8, 0, 0}},        // first step skipped, so the second adds to the old 7
        {"#1G0000", {0, 0, 0}, {32, 0, 0}},       // 16 + 16
        {"#FFFF00", {0, 0, 0}, {255, 255, 0}},
        {"#F:0000", {0, 0, 0}, {243, 0, 0}},      // ":" reads 3
        {"#  0000", {50, 0, 0}, {27, 0, 0}},      // " " reads -23: -368 is skipped, then 50 - 23
    };
    for (const code_case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read(c.text, c.start), c.result);
    }
}

// Unreadable text yields 0 here, the same value as "#000000", so a caller cannot tell the two
// apart from the result.
TEST(colour_codes, code_to_value_starts_from_black) {
    EXPECT_EQ(html_code_to_color("#FF8000"), 255u + 256u * 128u);
    EXPECT_EQ(html_code_to_color("#ff8000"), 255u + 256u * 128u);
    EXPECT_EQ(html_code_to_color("ff8000"), 255u + 256u * 128u);
    EXPECT_EQ(html_code_to_color("#0000FF"), 65536u * 255u);
    EXPECT_EQ(html_code_to_color(""), 0u);
    EXPECT_EQ(html_code_to_color("#FF80"), 0u);
    EXPECT_EQ(html_code_to_color("red"), 0u);
    EXPECT_EQ(html_code_to_color("#GG0000"), 16u);
    // The round trip holds for values up to 0xFFFFFF. Higher bits are dropped when the code is
    // written, so 0x8000000F would come back as 0x0F.
    for (colour_value v : {0u, 1u, 0x123456u, 0xFFFFFFu})
        EXPECT_EQ(html_code_to_color(color_to_html_code(v)), v) << v;
}

TEST(colour_codes, digit_characters) {
    EXPECT_TRUE(is_digit_char("0"));
    EXPECT_TRUE(is_digit_char("9"));
    EXPECT_FALSE(is_digit_char("A"));
    EXPECT_FALSE(is_digit_char("12"));
    EXPECT_FALSE(is_digit_char(""));
    EXPECT_FALSE(is_digit_char(":"));
}

class named_colours : public ::testing::Test {
protected:
    temp_folder program;
    // Adds the root element around the entries, so the tests write only those. The broken-file
    // test bypasses it to leave the root open.
    void write_list(const std::string& entries) { program.write("colorcodes.xml", "<ColorList>" + entries + "</ColorList>"); }
};

// Entries are tried in file order, so "navy" gets the code of the earlier "Navy" and not
// "#111111". A text that matches no name is returned unchanged, which lets a code such as
// "#123456" pass through.
TEST_F(named_colours, first_entry_matching_in_any_case) {
    write_list("<Color><colname>red</colname><colcode>#FF0000</colcode></Color>\r\n"
               "<Color><colname>Navy</colname><colcode>#000080</colcode></Color>\r\n"
               "<Color><colname>navy</colname><colcode>#111111</colcode></Color>");
    EXPECT_EQ(get_color_code_from_name(program.path(), "RED"), "#FF0000");
    EXPECT_EQ(get_color_code_from_name(program.path(), "navy"), "#000080");
    EXPECT_EQ(get_color_code_from_name(program.path(), "#123456"), "#123456");
    EXPECT_EQ(get_color_code_from_name(program.path(), "nocolour"), "nocolour");
}

// The first "teal" has no code and must not end the search, and only the complete entry is counted
// in the list.
TEST_F(named_colours, incomplete_entries_are_passed_over) {
    write_list("<Color><colname>teal</colname></Color>"
               "<Color><colcode>#000000</colcode></Color>"
               "<Color><colname>teal</colname><colcode>#008080</colcode></Color>");
    EXPECT_EQ(get_color_code_from_name(program.path(), "teal"), "#008080");
    ASSERT_EQ(read_named_colours(program.path()).size(), 1u);
}

TEST_F(named_colours, missing_or_broken_file_answers_the_name) {
    // No list has been written to the folder yet, so this is the missing-file half of the test.
    EXPECT_EQ(get_color_code_from_name(program.path(), "red"), "red");
    // The entry is complete but the root element is never closed, and nothing is taken from such a
    // file, not even the entries before the break.
    program.write("colorcodes.xml", "<ColorList><Color><colname>red</colname><colcode>#FF0000</colcode></Color>");
    EXPECT_EQ(get_color_code_from_name(program.path(), "red"), "red");
    EXPECT_TRUE(read_named_colours(program.path()).empty());
}

TEST(shipped_colour_list, css_names_with_upper_case_codes) {
    std::vector<named_colour> colours = read_named_colours(DRAVIK_PROGRAM_DATA);
    EXPECT_GE(colours.size(), 140u);
    for (const named_colour& c : colours) {
        SCOPED_TRACE(c.name);
        // The length is asserted first because the next lines index into the code.
        ASSERT_EQ(c.code.size(), 7u);
        EXPECT_EQ(c.code[0], '#');
        EXPECT_EQ(c.code.find_first_not_of("0123456789ABCDEF", 1), std::string::npos);
    }
    EXPECT_EQ(get_color_code_from_name(DRAVIK_PROGRAM_DATA, "rebeccapurple"), "#663399");
    EXPECT_EQ(get_color_code_from_name(DRAVIK_PROGRAM_DATA, "CornflowerBlue"), "#6495ED");
}

}  // namespace
}  // namespace dravik
