/*
 * Checks how a live area size is read from the configuration file and from the built-in table of
 * sizes. A fixture writes a small XML file into a temporary folder, and the reader turns its
 * default text into a size, an error, or neither. One parameterized suite goes through the table's
 * rows, another through odd or broken files, and the remaining tests cover the table's uniqueness,
 * a missing file, the custom size and the parsing of a single custom value.
 */
#include "views/live_area.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// The folder must stay declared before the path, because members are initialized in that order and
// the path is built from the folder. No file is written here, so a test that calls neither write
// method reads a missing file.
struct live_area_file_fixture : ::testing::Test {
    testing::temp_folder folder;
    std::string path = folder.file("misc_configuration.xml");

    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the test reads the file. Binary mode keeps the bytes as given.
    void write(const std::string& xml) { std::ofstream(path, std::ios::binary) << xml; }
    // The text goes into the XML unescaped, so a default text with "<" or "&" would make the file
    // malformed. No row of the table has the size 800 by 600, so a reader that wrongly took the
    // custom size would fail the row test.
    void write_entry(const std::string& default_text, const std::string& width = "800",
                     const std::string& height = "600") {
        write("<misc_configuration><live_area><default>" + default_text + "</default><custom_width>" + width +
              "</custom_width><custom_height>" + height + "</custom_height></live_area></misc_configuration>");
    }
};

// Every row of the table: the default text names exactly that row's size.
struct row_case {
    // Serves only to label the case. GoogleTest needs such labels to be unique and made of
    // letters, digits and underscores.
    std::string name;
    std::string key;
    // Compared character by character, so the blank that ends the two cut Macintosh texts is part
    // of the value and must not be trimmed.
    std::string default_text;
    pixel_size size;
};

// Sizes recur between rows: ie_win_640_min and ns_win_640_min are both 623 by 278. A size
// therefore cannot tell which row was matched; the key and the default text can.
const std::vector<row_case> rows{
    {"ie_win_640_min", "mnula640min", "640x480 Minimum Internet Explorer on Windows", {623, 278}},
    {"ie_win_800_min", "mnula800min", "800x600 Minimum Internet Explorer on Windows", {783, 398}},
    {"ie_win_1024_min", "mnula1024min", "1024x768 Minimum Internet Explorer on Windows", {1007, 566}},
    {"ie_win_1152_min", "mnula1152min", "1152x870 Minimum Internet Explorer on Windows", {1135, 668}},
    {"ie_win_640_max", "mnula640max", "640x480 Maximum Internet Explorer on Windows", {635, 380}},
    {"ie_win_800_max", "mnula800max", "800x600 Maximum Internet Explorer on Windows", {795, 500}},
    {"ie_win_1024_max", "mnula1024max", "1024x768 Maximum Internet Explorer on Windows", {1019, 668}},
    {"ie_win_1152_max", "mnula1152max", "1152x870 Maximum Internet Explorer on Windows", {1147, 770}},
    {"ns_win_640_min", "mnulanw640min", "640x480 Minimum Netscape on Windows", {623, 278}},
    {"ns_win_800_min", "mnulanw800min", "800x600 Minimum Netscape on Windows", {783, 430}},
    {"ns_win_1024_min", "mnulanw1024min", "1024x768 Minimum Netscape on Windows", {1007, 598}},
    {"ns_win_1152_min", "mnulanw1152min", "1152x870 Minimum Netscape on Windows", {1135, 700}},
    {"ns_win_640_max", "mnulanw640max", "640x480 Maximum Netscape on Windows", {635, 380}},
    {"ns_win_800_max", "mnulanw800max", "800x600 Maximum Netscape on Windows", {795, 500}},
    {"ns_win_1024_max", "mnulanw1024max", "1024x768 Maximum Netscape on Windows", {1019, 668}},
    {"ns_win_1152_max", "mnulanw1152max", "1152x870 Maximum Netscape on Windows", {1147, 770}},
    {"ie_mac_640_min_cut_text", "mnulaiem640min", "640x480 Minimum Internet Explorer on ", {612, 315}},
    {"ie_mac_800_min", "mnulaiem800min", "800x600 Minimum Internet Explorer on Macintosh", {804, 459}},
    {"ie_mac_1024_min", "mnulaiem1024min", "1024x768 Minimum Internet Explorer on Macintosh", {996, 603}},
    {"ie_mac_1152_min", "mnulaiem1152min", "1152x870 Minimum Internet Explorer on Macintosh", {1124, 705}},
    {"ie_mac_640_max_cut_text", "mnulaiem640max", "640x480 Maximum Internet Explorer on ", {627, 431}},
    {"ie_mac_800_max", "mnulaiem800max", "800x600 Maximum Internet Explorer on Macintosh", {819, 575}},
    {"ie_mac_1024_max", "mnulaiem1024max", "1024x768 Maximum Internet Explorer on Macintosh", {1011, 719}},
    {"ie_mac_1152_max", "mnulaiem1152max", "1152x870 Maximum Internet Explorer on Macintosh", {1139, 821}},
    {"ns_mac_640_min", "mnulanm640min", "640x480 Minimum Netscape on Macintosh", {612, 313}},
    {"ns_mac_800_min", "mnulanm800min", "800x600 Minimum Netscape on Macintosh", {794, 457}},
    {"ns_mac_1024_min", "mnulanm1024min", "1024x768 Minimum Netscape on Macintosh", {986, 601}},
    {"ns_mac_1152_min", "mnulanm1152min", "1152x870 Minimum Netscape on Macintosh", {1114, 703}},
    {"ns_mac_640_max", "mnulanm640max", "640x480 Maximum Netscape on Macintosh", {627, 402}},
    {"ns_mac_800_max", "mnulanm800max", "800x600 Maximum Netscape on Macintosh", {809, 546}},
    {"ns_mac_1024_max", "mnulanm1024max", "1024x768 Maximum Netscape on Macintosh", {1001, 601}},
    {"ns_mac_1152_max", "mnulanm1152max", "1152x870 Maximum Netscape on Macintosh", {1129, 792}},
};

// The file fixture brings the path and the write methods, the parameter interface brings GetParam.
// A class of its own is needed because TEST_F uses the plain fixture directly, without parameters.
class live_area_row_default : public live_area_file_fixture, public ::testing::WithParamInterface<row_case> {};

// Goes two ways for each row: from the default text through the file to a size, then from the key
// to the table's entry, which must hold the same size and text.
TEST_P(live_area_row_default, names_its_size_and_its_row_carries_the_menu_key) {
    const row_case& c = GetParam();
    write_entry(c.default_text);
    const live_area_reading read = read_default_live_area(path);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.size, std::optional<pixel_size>(c.size));
    const auto& table = live_area_rows();
    const auto row = std::find_if(table.begin(), table.end(), [&](const live_area_row& r) { return r.key == c.key; });
    // An ASSERT rather than an EXPECT, since the next lines dereference the iterator and a key
    // that is not in the table would leave it at the end.
    ASSERT_NE(row, table.end());
    EXPECT_EQ(row->size, c.size);
    EXPECT_EQ(row->default_text, c.default_text);
}

INSTANTIATE_TEST_SUITE_P(all_rows, live_area_row_default, ::testing::ValuesIn(rows), testing::case_name());

// A set drops duplicates, so two rows sharing a key would leave fewer keys than live_area_count.
// The row suite cannot see this, as its search stops at the first match.
TEST(live_area_rows, every_key_and_text_stands_once) {
    // The sets hold views, not copies, so the characters they point to must outlive the loop
    // below.
    std::set<std::string_view> keys;
    std::set<std::string_view> texts;
    for (const live_area_row& row : live_area_rows()) {
        keys.insert(row.key);
        texts.insert(row.default_text);
    }
    EXPECT_EQ(keys.size(), live_area_count);
    EXPECT_EQ(texts.size(), live_area_count);
}

struct default_case {
    std::string name;
    std::string xml;
    // Empty both when the file cannot be used and when it is fine but its default matches no row;
    // the next field tells the two apart.
    std::optional<pixel_size> size;
    // True when the reader must report no error, even if no size results.
    bool usable;
};

const std::string usable_tail = "<custom_width>800.5</custom_width><custom_height>601.5</custom_height>";

class live_area_default : public live_area_file_fixture, public ::testing::WithParamInterface<default_case> {};

// The size and the error are checked separately, because a default that names nothing must give no
// size and yet no error.
TEST_P(live_area_default, applies_a_size_only_on_an_exact_match) {
    const default_case& c = GetParam();
    write(c.xml);
    const live_area_reading read = read_default_live_area(path);
    EXPECT_EQ(read.size, c.size);
    EXPECT_EQ(read.error.empty(), c.usable) << read.error;
}

// The nested case holds two live areas, and the one inside "a" comes first in the document, so its
// 623 by 278 wins over the later Custom. All three elements are required even when the default
// names a row and the custom size would go unused. 32768 is the first whole number past the upper
// bound.
INSTANTIATE_TEST_SUITE_P(
    cases, live_area_default,
    ::testing::Values(
        default_case{"custom_rounds_halves_to_even",
                     "<r><live_area><default>Custom</default>" + usable_tail + "</live_area></r>", pixel_size{800, 602}, true},
        default_case{"lower_case_custom_names_nothing",
                     "<r><live_area><default>custom</default>" + usable_tail + "</live_area></r>", std::nullopt, true},
        default_case{"the_cut_text_spelt_out_names_nothing",
                     "<r><live_area><default>640x480 Minimum Internet Explorer on Macintosh</default>" + usable_tail +
                         "</live_area></r>",
                     std::nullopt, true},
        default_case{"blanks_count", "<r><live_area><default> 640x480 Minimum Netscape on Windows</default>" +
                                         usable_tail + "</live_area></r>",
                     std::nullopt, true},
        default_case{"empty_default_names_nothing", "<r><live_area><default/>" + usable_tail + "</live_area></r>",
                     std::nullopt, true},
        default_case{"the_first_live_area_at_any_depth",
                     "<r><a><live_area><default>640x480 Minimum Netscape on Windows</default>" + usable_tail +
                         "</live_area></a><live_area><default>Custom</default>" + usable_tail + "</live_area></r>",
                     pixel_size{623, 278}, true},
        default_case{"no_live_area", "<r><other/></r>", std::nullopt, false},
        default_case{"no_custom_height",
                     "<r><live_area><default>Custom</default><custom_width>1</custom_width></live_area></r>",
                     std::nullopt, false},
        default_case{"a_size_default_still_needs_all_three",
                     "<r><live_area><default>640x480 Minimum Netscape on Windows</default></live_area></r>",
                     std::nullopt, false},
        default_case{"custom_beyond_32767",
                     "<r><live_area><default>Custom</default><custom_width>32768</custom_width><custom_height>1</"
                     "custom_height></live_area></r>",
                     std::nullopt, false},
        default_case{"custom_not_a_number",
                     "<r><live_area><default>Custom</default><custom_width>wide</custom_width><custom_height>1</"
                     "custom_height></live_area></r>",
                     std::nullopt, false},
        default_case{"malformed_file", "<r><live_area><default>Custom</r>", std::nullopt, false}),
    testing::case_name());

// Nothing is written first, so the path names no file. Both readers must then come back without a
// size instead of failing the caller.
TEST_F(live_area_file_fixture, a_missing_file_is_told_with_its_reason) {
    const live_area_reading read = read_default_live_area(path);
    EXPECT_EQ(read.size, std::nullopt);
    EXPECT_NE(read.error, "");
    EXPECT_EQ(read_custom_live_area(path).size, std::nullopt);
}

// The default names a row of 623 by 278, yet 1024 by 0 must come back. The 0 also shows that zero
// is a valid custom size, not a sign of a missing one.
TEST_F(live_area_file_fixture, the_custom_item_reads_the_custom_size_whatever_the_default) {
    write_entry("640x480 Minimum Netscape on Windows", "1024", "0");
    EXPECT_EQ(read_custom_live_area(path).size, std::optional<pixel_size>(pixel_size{1024, 0}));
}

TEST(custom_live_area_value, rounds_and_bounds) {
    // The bounds apply to the rounded value: -0.4 becomes 0 and is kept, while 32767.5 becomes
    // 32768 and is refused. Blanks around a number are allowed, unlike in the default text, but an
    // empty text, an exponent or a trailing unit gives no value.
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"800", 800},   {"800.5", 800},  {"801.5", 802},  {" 12 ", 12},        {"0", 0}, {"32767", 32767},
        {"-0.4", 0},    {"-1", std::nullopt}, {"32767.5", std::nullopt}, {"", std::nullopt}, {"1e3", std::nullopt},
        {"12px", std::nullopt}};
    // The quotes in the message make the blanks and the empty text visible when a case fails.
    for (const auto& [text, want] : cases) EXPECT_EQ(custom_live_area_value(text), want) << "'" << text << "'";
}

}  // namespace
}  // namespace dravik
