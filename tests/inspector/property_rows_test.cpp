/*
 * Checks what fill_property_rows leaves in the panel and in the inspector state for the tag around
 * a position. Most tests fill once or several times in a row, because rows, layout and scroll
 * value outlive a fill and the next one must overwrite, hide or keep them. The last test covers
 * property_tag_still_there, which compares the text with what the fill remembered.
 */
#include "inspector/property_rows.h"

#include <gtest/gtest.h>

#include "inspector/property_fixture.h"
#include "support/named_case.h"

namespace dravik {
namespace {

// Counts by the shown flag, since rows hidden by a later fill stay in panel.rows with their old
// contents.
struct property_rows : testing::property_fill {
    int shown_rows() const {
        int n = 0;
        for (const property_row& r : panel.rows) n += r.shown ? 1 : 0;
        return n;
    }
};

TEST_F(property_rows, an_image_tag_shows_its_five_rows_with_values_kinds_and_places) {
    fill("<im|g src=\"a.gif\" WIDTH=10 align=left>");
    ASSERT_EQ(state.last_property_row, 4);
    EXPECT_EQ(shown_rows(), 5);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(row(r).top, 19 * r) << r;
        // A row has one mark for its list cell and one for its text cell; the cell in use must
        // carry the row number.
        EXPECT_EQ(row(r).list ? row(r).list_mark : row(r).text_mark, r) << r;
    }
    EXPECT_EQ(row(0).caption, "src ");
    EXPECT_EQ(row(0).value, "a.gif");
    // A row with a chooser has a narrower cell, 88 against the 113 of the width row below.
    EXPECT_EQ(row(0).cell_width, 88);
    EXPECT_EQ(row(0).chooser, property_chooser::file);
    EXPECT_EQ(row(1).value, "") << "alt is absent from the tag";
    EXPECT_EQ(row(2).caption, "width ");
    EXPECT_EQ(row(2).value, "10") << "the tag writes the name in capitals";
    EXPECT_EQ(row(2).cell_width, 113);
    EXPECT_TRUE(row(3).list);
    EXPECT_EQ(row(3).value, "left");
    EXPECT_EQ(row(3).items, (std::vector<std::string>{"left", "right", "middle"}));
    EXPECT_EQ(row(3).text_mark, -1) << "a list row's text cell was never shown";
    // Five rows of 19 make 95, which fits the visible height of 241 and leaves nothing to scroll.
    EXPECT_EQ(panel.surface_height, 95);
    EXPECT_EQ(panel.scroll_maximum, 0);
    EXPECT_EQ(ed.selection(), (text_range{0, 0})) << "the fill moves no caret";
}

struct list_row_case {
    const char* name;
    const char* text;
    int row;
    bool list;
};

class property_row_kind : public property_rows, public ::testing::WithParamInterface<list_row_case> {};

// The href of link has a value list in the fixture dictionary and is still typed in, even when the
// tag writes the name in capitals.
TEST_P(property_row_kind, a_row_is_a_list_only_for_a_dictionary_list_on_a_name_other_than_href) {
    fill(GetParam().text);
    ASSERT_TRUE(row(GetParam().row).shown);
    EXPECT_EQ(row(GetParam().row).list, GetParam().list);
}

INSTANTIATE_TEST_SUITE_P(
    cases, property_row_kind,
    ::testing::Values(list_row_case{"href_with_a_list_is_typed_in", "<lin|k HREF=\"x.css\">", 0, false},
                      list_row_case{"attribute_without_a_list", "<a| charset=\"utf-8\">", 0, false},
                      list_row_case{"image_align_has_its_list", "<img| align=right>", 3, true}),
    testing::case_name());

TEST_F(property_rows, a_list_value_outside_the_items_and_a_repeated_attribute_show_as_written) {
    fill("<img| align=\"center\" src=a.gif src=b.gif>");
    // The list offers left, right and middle; the written value is shown without being added to
    // them.
    EXPECT_EQ(row(3).value, "center");
    EXPECT_EQ(row(3).items.size(), 3u);
    EXPECT_EQ(row(0).value, "b.gif") << "the last occurrence wins";
    EXPECT_EQ(row(0).text_mark, 0);
}

TEST_F(property_rows, colour_rows_decode_one_colour_after_another_from_black) {
    fill("<body| text=\"red\" bgcolor=\"#00FF00\">");
    // Rows follow the dictionary's order, not the tag's: bgcolor is row 0 although text is written
    // first. This decides which colour the name "red" inherits.
    EXPECT_EQ(row(0).swatch, colour_value{0x00FF00});
    EXPECT_EQ(row(1).swatch, colour_value{0x00FF00}) << "a colour name keeps the colour decoded above it";
    EXPECT_EQ(row(2).swatch, std::nullopt) << "an empty value keeps the chooser's picture";
    EXPECT_EQ(row(2).chooser, property_chooser::colour);

    fill("<body| text=\"red\">");
    EXPECT_EQ(row(0).swatch, std::nullopt);
    EXPECT_EQ(row(1).swatch, colour_value{0}) << "each fill starts from black";

    fill("<body| bgcolor=FF0000>");
    // The written red pair ends up in the lowest byte. The green above reads the same in either
    // byte order, so only this case shows the swap.
    EXPECT_EQ(row(0).swatch, colour_value{0x0000FF}) << "red first, without the hash sign";
}

TEST_F(property_rows, position_zero_leaves_everything_as_it_was) {
    fill("<img| src=a.gif>");
    const property_panel_model before = panel;
    const inspector_state state_before = state;
    ed.set_text("<td width=1>");
    // The editor already holds a different tag, so a fill that ignored the zero would change the
    // rows.
    fill_at(0);
    EXPECT_EQ(panel.rows, before.rows);
    EXPECT_EQ(panel.surface_height, before.surface_height);
    EXPECT_EQ(state.last_property_row, state_before.last_property_row);
}

TEST_F(property_rows, an_unknown_tag_hides_every_row_and_keeps_the_layout) {
    fill("<table| attr0=1>");
    // A value within the range of 329, set by hand so that a reset to 0 would be noticed.
    state.prop_scroll_value = 200;
    // An unknown tag name, a text without tags and a position behind a closed tag are handled
    // alike.
    for (const char* text : {"<fo|o x=1>", "pla|in text", "<img src=a.gif>te|xt"}) {
        fill(text);
        EXPECT_EQ(shown_rows(), 0) << text;
        EXPECT_EQ(state.last_property_row, 29) << text;
        EXPECT_EQ(panel.surface_height, 570) << text;
        EXPECT_EQ(panel.scroll_maximum, 329) << text;
        EXPECT_EQ(state.prop_scroll_value, 200) << text;
        EXPECT_EQ(row(9).caption, "onload ") << "hidden rows keep their captions";
    }
}

TEST_F(property_rows, a_tag_without_attribute_slots_gives_minus_one_and_keeps_the_layout) {
    fill("<img| src=a.gif>");
    fill("<b| x=1>");
    // Unlike an unknown tag, a known tag without slots does update the last row number; the height
    // stays at the 95 of the image tag.
    EXPECT_EQ(state.last_property_row, -1);
    EXPECT_EQ(shown_rows(), 0);
    EXPECT_EQ(panel.surface_height, 95);
    EXPECT_EQ(row(0).value, "a.gif") << "hidden rows keep their values";
}

TEST_F(property_rows, the_scroll_range_follows_the_last_row_and_pulls_the_value_down) {
    fill("<table|>");
    EXPECT_EQ(state.last_property_row, 29);
    // 30 rows of 19 make 570, less the visible 241 gives 329. The large step of 110 equals a third
    // of that, rounded.
    EXPECT_EQ(panel.scroll_maximum, 329);
    EXPECT_EQ(panel.scroll_large_step, 110);
    state.prop_scroll_value = 329;

    fill("<td| width=5>");
    EXPECT_EQ(panel.surface_height, 380);
    EXPECT_EQ(panel.scroll_maximum, 139);
    EXPECT_EQ(panel.scroll_large_step, 46);
    // 20 rows make 380, so the range ends at 139 and the old value of 329 is cut to it.
    EXPECT_EQ(state.prop_scroll_value, 139);
    for (int r = 20; r < 30; ++r) {
        EXPECT_FALSE(row(r).shown) << r;
        EXPECT_EQ(row(r).text_mark, r) << "a hidden row keeps its mark";
    }
    EXPECT_EQ(row(3).value, "5");
    EXPECT_EQ(row(5).value, "") << "a shown row takes no value left from the table";

    fill("<img|>");
    EXPECT_EQ(panel.scroll_maximum, 0);
    EXPECT_EQ(state.prop_scroll_value, 0);
}

TEST_F(property_rows, a_row_that_turns_from_list_to_text_gets_its_full_width_and_an_empty_cell) {
    fill("<img| src=a.gif align=left>");
    // Row 3 was the align list of the image tag and becomes the plain width of td, so its text
    // cell gets a mark for the first time. Row 0 loses its file chooser and with it the narrow
    // cell.
    fill("<td| attr0=z>");
    EXPECT_FALSE(row(3).list);
    EXPECT_EQ(row(0).cell_width, 113);
    EXPECT_EQ(row(0).chooser, property_chooser::none);
    EXPECT_EQ(row(0).value, "z");
    EXPECT_EQ(row(3).value, "");
    EXPECT_EQ(row(3).text_mark, 3);
}

TEST_F(property_rows, the_fill_remembers_the_tag_so_a_later_check_sees_a_moved_tag) {
    fill("ab<img| src=a.gif>");
    // One mirror serves the checks before and after the edits, so it has to reflect the editor's
    // current text.
    editor_text_mirror mirror(ed);
    EXPECT_TRUE(property_tag_still_there(panel, mirror, *dictionary, 6));
    ed.set_selection({8, 0});
    ed.replace_selection("alt=x ");
    EXPECT_TRUE(property_tag_still_there(panel, mirror, *dictionary, 6)) << "typing inside the tag keeps it";
    ed.set_selection({0, 0});
    ed.replace_selection("xx");
    // Position 6 still lies inside the image tag, but its bracket has moved from 2 to 4, and that
    // is what counts.
    EXPECT_FALSE(property_tag_still_there(panel, mirror, *dictionary, 6)) << "text typed before the tag moves it";
    ed.set_text("ab<p src=a.gif>");
    // The bracket is back at 2, so only the tag name differs here.
    EXPECT_FALSE(property_tag_still_there(panel, mirror, *dictionary, 4)) << "another tag at the same place";
    EXPECT_FALSE(property_tag_still_there(panel, mirror, *dictionary, 400));
}

}  // namespace
}  // namespace dravik
