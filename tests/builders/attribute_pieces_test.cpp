// The attribute pieces every form builder writes: empty fields write nothing, a value of blanks is
// written, flags, lang and dir by their rules, events in list order, and no typed quote can end a
// value early.
#include "builders/attribute_pieces.h"

#include <gtest/gtest.h>

#include "builders/builder_events.h"
#include "support/named_case.h"

namespace dravik {
namespace {

// One expected piece of markup. The written field holds the finished result, since the piece
// functions are called while the case list is built; the test itself only compares. The names keep
// to letters and underscores, which GoogleTest accepts in test names.
struct piece_case {
    std::string name;
    std::string written;
    std::string expected;
};

class attribute_piece : public ::testing::TestWithParam<piece_case> {};

TEST_P(attribute_piece, is_written_as_expected) { EXPECT_EQ(GetParam().written, GetParam().expected); }

// A piece ends in one blank so that pieces can be joined, and blank_around adds one in front. In
// values, quotes and ampersands are escaped but "<" is not, and a typed "&amp;" is escaped again
// so that it shows as typed. " Default" counts as unset only with its leading blank. An emptied
// language still writes lang="", unlike an empty plain value. For the direction, only the exact
// "Right to Left" gives rtl, and other text, even none, gives ltr.
INSTANTIATE_TEST_SUITE_P(
    pieces, attribute_piece,
    ::testing::Values(
        piece_case{"value", value_piece("name", "q"), "name=\"q\" "},
        piece_case{"empty_value_writes_nothing", value_piece("name", ""), ""},
        piece_case{"blanks_are_a_value", value_piece("name", " "), "name=\" \" "},
        piece_case{"quote_is_escaped_and_the_rest_kept", value_piece("onclick", "alert(\"hi\") && x<1"),
                   "onclick=\"alert(&quot;hi&quot;) &amp;&amp; x<1\" "},
        piece_case{"a_typed_reference_is_text", value_piece("title", "a&amp;b&#160;"), "title=\"a&amp;amp;b&amp;#160;\" "},
        piece_case{"line_breaks_stay", value_piece("onclick", "a();\r\nb();"), "onclick=\"a();\r\nb();\" "},
        piece_case{"blank_around", value_piece("value", "v", piece_spacing::blank_around), " value=\"v\" "},
        piece_case{"flag_ticked", flag_piece("disabled", true), "disabled=\"true\" "},
        piece_case{"flag_unticked", flag_piece("disabled", false), ""},
        piece_case{"flag_blank_around", flag_piece("selected", true, piece_spacing::blank_around),
                   " selected=\"true\" "},
        piece_case{"lang_default_writes_nothing", lang_piece(" Default"), ""},
        piece_case{"lang_code", lang_piece("en"), "lang=\"en\" "},
        piece_case{"lang_emptied_writes_empty_value", lang_piece(""), "lang=\"\" "},
        piece_case{"lang_default_without_its_blank_is_a_code", lang_piece("Default"), "lang=\"Default\" "},
        piece_case{"dir_right_to_left", dir_piece("Right to Left"), "dir=\"rtl\" "},
        piece_case{"dir_other_case_is_ltr", dir_piece("right to left"), "dir=\"ltr\" "},
        piece_case{"dir_emptied_is_ltr", dir_piece(""), "dir=\"ltr\" "},
        piece_case{"dir_left_to_right", dir_piece("Left to Right"), "dir=\"ltr\" "},
        piece_case{"dir_default_writes_nothing", dir_piece(" Default"), ""},
        piece_case{"dir_blank_around", dir_piece("Right to Left", piece_spacing::blank_around), " dir=\"rtl\" "}),
    testing::case_name{});

TEST(event_pieces, come_in_list_order_whatever_order_they_were_typed_in) {
    event_scripts actions;
    // A slot's index is the event's place in the list. Slot 4 is filled before slot 1 to show that
    // the index, not the order of filling, decides what comes first.
    actions.event_actions[4] = "c()";  // onclick
    actions.event_actions[1] = "b()";  // onblur
    EXPECT_EQ(event_pieces(control_events, actions), "onblur=\"b()\" onclick=\"c()\" ");
    // Each piece brings its own blank on both sides, so two blanks stand between neighbours.
    EXPECT_EQ(event_pieces(control_events, actions, piece_spacing::blank_around),
              " onblur=\"b()\"  onclick=\"c()\" ");
}

TEST(event_pieces, write_nothing_past_the_list_or_in_the_unused_last_slot) {
    event_scripts actions;
    // Slot 12 is onkeydown for the controls but lies beyond the end of the shorter form list, so
    // the same script is written for one and passed over for the other. Slot 14 belongs to
    // neither.
    actions.event_actions[12] = "past the form list";
    actions.event_actions[14] = "never used";
    EXPECT_EQ(event_pieces(form_events, actions), "");
    EXPECT_EQ(event_pieces(control_events, actions), "onkeydown=\"past the form list\" ");
}

TEST(common_attribute_pieces, follow_one_order_with_id_before_class) {
    // Every field gets a different value, so one comparison of the whole string shows both the
    // order and that no two fields are swapped.
    common_attribute_values values;
    values.access_key = "k";
    values.id = "i";
    values.class_name = "c";
    values.tab_index = "3";
    values.style = "color:red";
    values.title = "t";
    values.language = "de";
    values.direction = "Right to Left";
    EXPECT_EQ(common_attribute_pieces(values),
              "accesskey=\"k\" id=\"i\" class=\"c\" tabindex=\"3\" style=\"color:red\" title=\"t\" lang=\"de\" "
              "dir=\"rtl\" ");
    // Untouched values must write nothing at all. As an emptied language or direction does write
    // an attribute, empty strings as defaults for these two would show up here.
    EXPECT_EQ(common_attribute_pieces(common_attribute_values{}), "");
}

}  // namespace
}  // namespace dravik
