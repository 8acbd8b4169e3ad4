/*
 * Pins down how selected markup becomes the text shown in a box, and what is written back once
 * that box has been edited or left alone. Each row of the second table goes through both box
 * functions, so the text written and the report of lost formatting are checked against the same
 * pair.
 */
#include "shared/selection_text.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik {
namespace {

TEST(selection_text, shows_what_a_reader_of_the_markup_sees) {
    // A ">" inside a quoted attribute value does not end the tag, and a "<" before a blank or "="
    // stays text.
    const struct {
        const char* markup;
        const char* seen;
    } rows[] = {
        {"<b>world</b>", "world"},
        {"AT&amp;T &lt;p&gt; &copy; &#39;", "AT&T <p> \xC2\xA9 '"},
        {"a <i\nclass=\"x>y\">b</i>  \r\n c", "a b c"},
        {"x<!-- <b>note</b> -->y", "xy"},
        {"<script>var a = '<b>';</script>kept<STYLE>p{}</STYLE>", "kept"},
        {"2 < 3 and 4 <= 5", "2 < 3 and 4 <= 5"},
        {"a<b", "a"},  // a tag the text ends in is no text
        {"open <b class=\"x", "open"},
        {"  \t ", ""},
        {"plain", "plain"},
    };
    for (const auto& row : rows) EXPECT_EQ(reading_text(row.markup), row.seen) << row.markup;
}

TEST(selection_text, a_box_left_as_filled_writes_the_selection_and_a_changed_one_writes_text) {
    const struct {
        const char* shown;
        const char* selection;
        const char* written;
        // An entity alone counts as formatting here, while changing a selection of plain text, or
        // filling an empty one, loses nothing.
        bool formatting_lost;
    } rows[] = {
        {"world", "<b>world</b>", "<b>world</b>", false},
        {"world now", "<b>world</b>", "world now", true},
        {"<b>world</b> now", "<b>world</b>", "&lt;b&gt;world&lt;/b&gt; now", true},
        {"AT&T", "AT&amp;T", "AT&amp;T", false},
        {"AT&T!", "AT&amp;T", "AT&amp;T!", true},
        {"plain text", "plain", "plain text", false},
        {"typed <i>", "", "typed &lt;i&gt;", false},
        {"", "", "", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(content_from_selection_box(row.shown, row.selection), row.written) << row.shown;
        EXPECT_EQ(selection_formatting_lost(row.shown, row.selection), row.formatting_lost) << row.shown;
    }
}

}  // namespace
}  // namespace dravik
