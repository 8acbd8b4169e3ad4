#include "platform/edited_name.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

struct edited_name_case {
    std::string name;
    std::string bytes;
    std::string answer;
    std::optional<std::string> meant;  // nothing: refused
};

void PrintTo(const edited_name_case& c, std::ostream* out) { *out << c.name; }

class edited_name : public ::testing::TestWithParam<edited_name_case> {};

// What a box shows of a name round-trips through the user's answer: untouched parts keep their
// own bytes, typed parts are UTF-8, and a replacement mark in a typed part is never a byte.
TEST_P(edited_name, gives_the_bytes_the_answer_means) {
    const edited_name_case& c = GetParam();
    EXPECT_EQ(name_from_edited_text(c.bytes, c.answer), c.meant);
}

const std::string mark = "\xEF\xBF\xBD";
const std::string bom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    names, edited_name,
    ::testing::Values(
        edited_name_case{"latin1_unchanged", "caf\xE9.html", "caf" + mark + ".html", "caf\xE9.html"},
        edited_name_case{"latin1_extension_edited", "caf\xE9.html", "caf" + mark + ".htm", "caf\xE9.htm"},
        edited_name_case{"latin1_extension_typed_anew", "caf\xE9.html", "caf" + mark + ".php", "caf\xE9.php"},
        edited_name_case{"latin1_start_typed", "caf\xE9.html", "new-caf" + mark + ".html", "new-caf\xE9.html"},
        edited_name_case{"stray_byte_replaced_by_a_letter", "caf\xE9.html", "cafe.html", "cafe.html"},
        edited_name_case{"stray_byte_deleted", "caf\xE9.html", "caf.html", "caf.html"},
        edited_name_case{"mark_moved_into_the_typed_part", "caf\xE9.html", "ca" + mark + "f.html", std::nullopt},
        edited_name_case{"mark_pasted_into_a_new_name", "caf\xE9.html", mark + ".txt", std::nullopt},
        edited_name_case{"two_stray_bytes_around_a_dot", "a\xE9.\xFF", "a" + mark + "." + mark + "x", "a\xE9.\xFFx"},
        edited_name_case{"leading_blank_kept", " index.html", " index.htm", " index.htm"},
        edited_name_case{"real_replacement_character_in_the_name", "a" + mark + "b", "a" + mark + "c", "a" + mark + "c"},
        edited_name_case{"real_replacement_character_typed", "plain.html", mark + ".html", mark + ".html"},
        edited_name_case{"utf8_name_renamed", "\xD0\xBD\xD0\xBE\xD0\xB2.html", "\xD0\xBD.html", "\xD0\xBD.html"},
        edited_name_case{"leading_bom_unchanged", bom + "news.html", mark + "news.html", bom + "news.html"},
        edited_name_case{"leading_bom_extension_edited", bom + "news.html", mark + "news.htm", bom + "news.htm"},
        edited_name_case{"leading_bom_deleted", bom + "news.html", "news.html", "news.html"},
        edited_name_case{"leading_bom_mark_moved_into_the_typed_part", bom + "news.html", "n" + mark + "ews.html", std::nullopt},
        edited_name_case{"two_leading_boms_unchanged", bom + bom + "a.html", mark + bom + "a.html", bom + bom + "a.html"},
        edited_name_case{"inner_bom_unchanged", "news" + bom + ".html", "news" + bom + ".html", "news" + bom + ".html"},
        edited_name_case{"inner_bom_extension_edited", "news" + bom + ".html", "news" + bom + ".htm", "news" + bom + ".htm"},
        edited_name_case{"blanks_around_extension_edited", " index.html ", " index.htm ", " index.htm "}),
    testing::case_name());

// Shift_JIS bytes are mostly no UTF-8: each stray byte shows as a mark and comes back as itself.
TEST(edited_name_shift_jis, unchanged_and_edited_answers_keep_the_names_bytes) {
    const std::string bytes = "\x83\x65\x83\x58\x83\x67.html";  // テスト.html in Shift_JIS
    const std::string shown = name_as_text(bytes);
    EXPECT_EQ(name_from_edited_text(bytes, shown), bytes);
    EXPECT_EQ(name_from_edited_text(bytes, shown.substr(0, shown.size() - 1)), bytes.substr(0, bytes.size() - 1));
    EXPECT_EQ(name_from_edited_text(bytes, "x" + shown), "x" + bytes);
}

TEST(edited_name_shown, each_stray_byte_is_one_mark_and_valid_text_stands) {
    EXPECT_EQ(name_as_text("caf\xE9.html"), "caf" + mark + ".html");
    EXPECT_EQ(name_as_text("\xE2\x82"), mark + mark);
    EXPECT_EQ(name_as_text("\xE2\x82\xAC"), "\xE2\x82\xAC");
    EXPECT_EQ(name_as_text(""), "");
    // A U+FEFF shows as nothing, and a box drops the one its text starts with: that one is a mark.
    EXPECT_EQ(name_as_text(bom + "news.html"), mark + "news.html");
    EXPECT_EQ(name_as_text(bom + bom + "a"), mark + bom + "a");
    EXPECT_EQ(name_as_text("a" + bom), "a" + bom);
}

}  // namespace
}  // namespace dravik
