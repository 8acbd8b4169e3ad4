// The link element, the link picker's answer and the Flash block.
#include "dialogs/link_markup.h"

#include <gtest/gtest.h>

#include "dialogs/link_targets.h"
#include "support/named_case.h"

namespace dravik {
namespace {

// Checks the text that the link dialogs hand back: a link element, the link picker's joined answer
// and a block that embeds a Flash movie. Link attributes are written in a fixed order when filled,
// with the target first translated from its list entry. Attribute values are quoted and typed
// descriptions escaped, but the picker's answer carries its two parts unescaped.
struct link_case {
    std::string name;
    link_fields fields;
    std::string markup;
};

class link_element : public ::testing::TestWithParam<link_case> {};

// The whole element is compared, including the blank before the closing bracket of the start tag,
// which stays whichever attributes are written.
TEST_P(link_element, is_written_from_the_fields) {
    EXPECT_EQ(build_link_element(GetParam().fields), GetParam().markup);
}

// Cases filled by position follow the order of the attributes, with the description after the
// target. Selected markup is kept only while the box equals its visible text. There a line break
// followed by a blank reads as one blank, so the selection with the bold word still matches "bold
// &" and keeps its line break. Typing the same tags into the box does not match and gives escaped
// text. A link with no address still gets its tag if another field is filled; with nothing filled
// the result is empty.
INSTANTIATE_TEST_SUITE_P(
    fields, link_element,
    ::testing::Values(
        link_case{"address_alone", {.url = "page.html"}, "<a href=\"page.html\" ></a>"},
        link_case{"every_field_in_fixed_order",
                  {"a.html", "3", "T", "k", "New browser window ( _blank )", "Home"},
                  "<a href=\"a.html\" tabindex=\"3\" title=\"T\" accesskey=\"k\" target=\"_blank\" >Home</a>"},
        link_case{"typed_target_as_typed", {.url = "a.html", .target = "main"}, "<a href=\"a.html\" target=\"main\" ></a>"},
        link_case{"quote_in_title_cannot_end_the_value", {.url = "a.html", .title = "T\"x"},
                  "<a href=\"a.html\" title=\"T&quot;x\" ></a>"},
        link_case{"quote_in_every_attribute",
                  {"a\".html", "3\"", "t", "k\"", "ma\"in", "say \"hi\""},
                  "<a href=\"a&quot;.html\" tabindex=\"3&quot;\" title=\"t\" accesskey=\"k&quot;\" "
                  "target=\"ma&quot;in\" >say \"hi\"</a>"},
        link_case{"typed_text_is_text_everywhere", {.url = "a.php?x=1&amp;y=<%= v %>", .description = "a &amp; <b>"},
                  "<a href=\"a.php?x=1&amp;amp;y=<%= v %>\" >a &amp;amp; &lt;b&gt;</a>"},
        link_case{"a_typed_address_in_angle_brackets_shows",
                  {.url = "mailto:j@e.org", .description = "Jane Doe <jane@example.org>"},
                  "<a href=\"mailto:j@e.org\" >Jane Doe &lt;jane@example.org&gt;</a>"},
        link_case{"the_selected_markup_stays_while_the_box_shows_its_text",
                  {.url = "a.html", .description = "bold &", .selection = "<b>bold</b>\r\n &amp;"},
                  "<a href=\"a.html\" ><b>bold</b>\r\n &amp;</a>"},
        link_case{"a_changed_text_over_a_selection_is_text",
                  {.url = "a.html", .description = "world now", .selection = "<b>world</b>"},
                  "<a href=\"a.html\" >world now</a>"},
        link_case{"the_selected_markup_typed_is_text",
                  {.url = "a.html", .description = "<b>world</b>", .selection = "<b>world</b>"},
                  "<a href=\"a.html\" >&lt;b&gt;world&lt;/b&gt;</a>"},
        link_case{"a_retyped_selection_is_text",
                  {.url = "a.html", .description = "<b>bold</b>", .selection = "<i>it</i>"},
                  "<a href=\"a.html\" >&lt;b&gt;bold&lt;/b&gt;</a>"},
        // Without an address the element still has its start tag.
        link_case{"no_address_is_an_anchor_without_href", {.tabindex = "3", .description = "Home"},
                  "<a tabindex=\"3\" >Home</a>"},
        link_case{"an_untouched_dialog_writes_nothing", {}, ""}),
    testing::case_name{});

// An entry must match in full and in letter case. The lower-case "whole page ( _top )" is
// therefore taken as a typed target and returned unchanged.
TEST(link_targets, each_entry_writes_its_value_and_other_text_stays) {
    const std::pair<const char*, const char*> cases[] = {
        {"Parent frame ( _parent )", "_parent"}, {"Same frame ( _self )", "_self"},
        {"New browser window ( _blank )", "_blank"}, {"Whole page ( _top )", "_top"},
        {"main", "main"}, {"whole page ( _top )", "whole page ( _top )"}};
    for (const auto& [entry, value] : cases) EXPECT_EQ(link_target_value(entry), value) << entry;
}

// The separator is written even when the description is empty, so the answer still splits into two
// parts. Quotes stay as typed, so escaping is left to whoever builds markup from the parts.
TEST(link_picker_answer, joins_address_and_description_as_typed) {
    EXPECT_EQ(build_link_picker_answer("a.html", "Home"), "a.html|||+|||Home");
    EXPECT_EQ(build_link_picker_answer("a.html", ""), "a.html|||+|||");
    EXPECT_EQ(build_link_picker_answer("a\".html", "\"x\""), "a\".html|||+|||\"x\"");
}

// The movie address goes into both the param line and the embed element, so a change to one must
// be made to the other. Line breaks stand between the lines only, with none after the last.
TEST(flash_block, is_four_lines_with_the_movie_twice) {
    const std::string block = build_flash_block("movie.swf");
    // The two addresses are taken from the constants the block uses, so this comparison follows a
    // change to either one. The version at the end of the cabinet address is pinned separately
    // below.
    const std::string expected =
        "<object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" codebase=\"" + std::string(flash_player_cabinet) +
        "\" width=\"32\" height=\"32\">\r\n"
        "<param name=\"movie\" value=\"movie.swf\">\r\n"
        "<param name=\"quality\" value=\"high\">\r\n"
        "<embed src=\"movie.swf\" quality=\"high\" pluginspage=\"" + std::string(flash_player_download_page) +
        "\" type=\"application/x-shockwave-flash\" width=\"32\" height=\"32\"></embed></object>";
    EXPECT_EQ(block, expected);
    EXPECT_TRUE(flash_player_cabinet.ends_with("#version=6,0,0,0"));
}

// Both places are searched for, since quoting just one of them would leave the other value ending
// at the typed quote.
TEST(flash_block, quote_in_the_address_cannot_end_the_values) {
    const std::string block = build_flash_block("m\"x.swf");
    EXPECT_NE(block.find("value=\"m&quot;x.swf\">"), std::string::npos);
    EXPECT_NE(block.find("<embed src=\"m&quot;x.swf\" "), std::string::npos);
}

}  // namespace
}  // namespace dravik
