/*
 * Tests the two parsers that turn the tag around an offset into parallel lists of attribute names
 * and values, and the lookups built on them. The editor parser also records byte positions and
 * steps over quoted values, while the text parser leaves positions alone and looks inside quotes.
 * Cases mark the caret with "|", which doc() takes out of the text and returns as an offset. The
 * expectations record exact behaviour, odd results included, because code that edits attributes
 * relies on these names and positions.
 */
#include "shared/attribute_parsing.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/editor_fixtures.h"

namespace dravik {
namespace {

using testing::doc;

// One attribute with its byte offsets. value_at points behind an opening quote, so a quoted and a
// bare value are both addressed at their first character.
struct attribute {
    std::string name;
    std::string value;
    std::int32_t name_at;
    std::int32_t value_at;
    bool operator==(const attribute&) const = default;
};

// Lets a failed comparison print names, values and offsets readably, with line ends and other
// control characters escaped.
void PrintTo(const attribute& a, std::ostream* out) {
    *out << "{" << ::testing::PrintToString(a.name) << " @" << a.name_at << " = "
         << ::testing::PrintToString(a.value) << " @" << a.value_at << "}";
}

// Joins the four parallel lists by index. The positions are read with at(), so a position list
// that is too short throws instead of reading past its end.
std::vector<attribute> attributes_of(const tag_attribute_lists& lists) {
    std::vector<attribute> found;
    for (std::size_t i = 0; i < lists.tag_attr_names.size(); ++i) {
        found.push_back({lists.tag_attr_names[i], lists.tag_attr_values[i], lists.tag_attr_name_positions.at(i),
                         lists.tag_attr_value_positions.at(i)});
    }
    return found;
}

// The lists live as long as the test, so several parses in one test write to the same object and
// leftovers from an earlier one would be noticed.
class attribute_parsing : public ::testing::Test {
protected:
    // Parses at the marked caret and returns a copy of the outcome. The lists keep it as well, for
    // the lookups that tests call afterwards.
    std::vector<attribute> parse_at(std::string_view marked, bool force = false) {
        auto d = doc(marked);
        memory_editor ed(d.text);
        parse_tag_attributes_at(lists, editor_text_mirror(ed), *dictionary, d.caret, force);
        EXPECT_EQ(lists.tag_attr_values.size(), lists.tag_attr_names.size());
        return attributes_of(lists);
    }

    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    tag_attribute_lists lists;
};

struct parse_case {
    const char* name;
    std::string marked;
    std::vector<attribute> expected;
};

// An equals sign makes an attribute: its name reaches back to the blank before it, and its value
// runs to the closing quote, the next blank or the end of the tag. In the first case src starts at
// 5, its equals sign is at 8 and the quote at 9, so the value is at 10. Just a space counts as a
// blank, which is why tabs and line ends turn up inside names and bare values.
TEST_F(attribute_parsing, caret_parse) {
    const parse_case cases[] = {
        {"quoted, bare and blanks around the equals sign", "<im|g src='a.gif' alt=b width = 10>",
         {{"src", "a.gif", 5, 10}, {"alt", "b", 17, 21}, {"width", "10", 23, 31}}},
        {"caret just after the bracket parses the whole tag", "<|td width=5>", {{"width", "5", 4, 10}}},
        {"caret in a value", "<td width=5|0>", {{"width", "50", 4, 10}}},
        {"lone attribute not recorded", "<td nowrap width=50|>", {{"width", "50", 11, 17}}},
        {"bare value runs over the line end", "<img src=a.gif\r\n|alt=b>", {{"src", "a.gif\r\nalt=b", 5, 9}}},
        {"name after a line end takes the text back to the blank", "<img alt=\"x\"\r\nsrc=\"a\"|>",
         {{"alt", "x", 5, 10}, {"alt=\"x\"\r\nsrc", "a", 5, 19}}},
        {"equals sign inside a quoted value is passed over", "<a| href=\"p.asp?id=5\" title=x>",
         {{"href", "p.asp?id=5", 3, 9}, {"title", "x", 21, 27}}},
        {"unclosed quote runs to the end of the span", "<img| src=\"a.gif\" alt=\"oops> <p>",
         {{"src", "a.gif", 5, 10}, {"alt", "oops>", 17, 22}}},
        {"empty quoted value sits on its closing quote", "<img| alt=\"\" src=b>",
         {{"alt", "", 5, 10}, {"src", "b", 12, 16}}},
        {"equals sign before the closing bracket gives it as value", "<td| width=>", {{"width", ">", 4, 10}}},
        {"nothing but blanks after the last equals sign", "<td| a=1 width=   ", {{"a", "1", 4, 6}}},
        {"bare value ends at the next tag", "<td| width=5<p>", {{"width", "5", 4, 10}}},
        {"tab belongs to the name", "<td| \talign=left>", {{"\talign", "left", 4, 11}}},
        {"byte offsets after multibyte text", "\xC3\xA9<p| title='\xE2\x82\xAC'>",
         {{"title", "\xE2\x82\xAC", 5, 12}}},
        {"caret after the closing bracket", "<td width=5>|x", {}},
        {"caret before the tag", "|<td width=5>", {}},
        {"unknown tag", "<blink| color=red>", {}},
        {"end tag", "</td| width=5>", {}},
        {"no attributes", "<p|>", {}},
        {"empty text", "|", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_at(c.marked), c.expected) << c.name;
}

// Forcing admits blink, which the dictionary does not know, but there must still be an opening
// bracket before the caret.
TEST_F(attribute_parsing, force_skips_the_known_tag_test_only) {
    EXPECT_EQ(parse_at("<blink| color=red>", true), (std::vector<attribute>{{"color", "red", 7, 13}}));
    EXPECT_TRUE(parse_at("no tag| a=b", true).empty());
    EXPECT_TRUE(parse_at("|<p a=b>", true).empty()) << "offset 0 never parses";
}

// The visitor gets offsets and lengths into the text instead of strings. The test cuts the pieces
// out itself and expects what a forced parse gives, so the two must be changed together. The
// trailing nowrap has no equals sign and is not visited.
TEST_F(attribute_parsing, spans_are_the_forced_parse_without_copies) {
    const std::string text = "<img src='a.gif' alt=b  width = \"10\" nowrap";
    std::vector<attribute> walked;
    for_each_tag_attribute(text, 1, [&](const attribute_span& a) {
        walked.push_back({text.substr(a.name_at, a.name_length), text.substr(a.value_at, a.value_length),
                          static_cast<std::int32_t>(a.name_at), static_cast<std::int32_t>(a.value_at)});
    });
    EXPECT_EQ(walked, (std::vector<attribute>{{"src", "a.gif", 5, 10}, {"alt", "b", 17, 21}, {"width", "10", 24, 33}}));
    EXPECT_EQ(walked, parse_at("<|img src='a.gif' alt=b  width = \"10\" nowrap", true));

    bool visited = false;
    // Zero and one past the length sit just outside what is accepted, and the visitor must not be
    // called even once.
    for (std::ptrdiff_t offset : {std::ptrdiff_t{0}, std::ptrdiff_t{-1}, static_cast<std::ptrdiff_t>(text.size()) + 1})
        for_each_tag_attribute(text, offset, [&](const attribute_span&) { visited = true; });
    EXPECT_FALSE(visited) << "offsets outside the text";
}

// A parse that finds nothing still empties the lists, positions too, so a caller cannot take the
// previous tag for the current one.
TEST_F(attribute_parsing, every_parse_replaces_the_lists) {
    parse_at("<td| width=5>");
    EXPECT_TRUE(parse_at("<td width=5>|").empty());
    EXPECT_TRUE(lists.tag_attr_name_positions.empty());
    EXPECT_TRUE(lists.tag_attr_value_positions.empty());
}

TEST_F(attribute_parsing, offsets_outside_the_text_parse_nothing) {
    memory_editor ed("<td width=5>");
    // The text is 12 bytes long, so 13 is the first offset beyond its end. The last one does not
    // fit in 32 bits, the width of the stored positions, and has to be rejected before any
    // narrowing.
    for (std::ptrdiff_t offset : {std::ptrdiff_t{-1}, std::ptrdiff_t{13}, std::ptrdiff_t{1} << 40}) {
        parse_tag_attributes_at(lists, editor_text_mirror(ed), *dictionary, offset, true);
        EXPECT_TRUE(lists.tag_attr_names.empty()) << offset;
    }
}

struct text_case {
    const char* name;
    std::string text;
    std::ptrdiff_t position;
    std::vector<std::pair<std::string, std::string>> expected;
};

// Unlike the editor parser, this one takes an equals sign within a value as a new attribute. In
// the first case the sign after "id" reaches back to the last blank, which gives the extra name
// href="p.asp?id with the value 5 and its closing quote.
TEST_F(attribute_parsing, text_parse_rules) {
    const text_case cases[] = {
        {"equals sign inside a value starts a further entry", "<a href=\"p.asp?id=5\" title=x>", 2,
         {{"href", "p.asp?id=5"}, {"href=\"p.asp?id", "5\""}, {"title", "x"}}},
        {"quoted, bare and blanks around the equals sign", "<img src='a.gif' alt=b width = 10>", 3,
         {{"src", "a.gif"}, {"alt", "b"}, {"width", "10"}}},
        {"nothing after the equals sign gives an empty value", "<td a=1 width=   ", 2, {{"a", "1"}, {"width", ""}}},
        {"equals sign in a bare value starts a further entry", "<td a=1\r\nb=2 c=3>", 2,
         {{"a", "1\r\nb=2"}, {"a=1\r\nb", "2"}, {"c", "3"}}},
        {"no blank before the first name", "<br\r\nclear=all>", 2, {}},
        {"unclosed quote", "<img alt=\"oops>", 2, {{"alt", "oops>"}}},
        {"position outside the tag", "<td a=1>x", 9, {}},
        {"position zero", "<td a=1>", 0, {}},
        {"position past the end", "<td a=1>", 9, {}},
        {"unknown tag", "<blink a=1>", 2, {}},
    };
    for (const auto& c : cases) {
        // Marker values, which must survive the call because this parser does not write positions.
        // After it, the position lists do not describe the names beside them.
        lists.tag_attr_name_positions = {7};
        lists.tag_attr_value_positions = {9};
        parse_tag_attributes_in_text(lists, *dictionary, c.text, c.position);
        std::vector<std::pair<std::string, std::string>> found;
        ASSERT_EQ(lists.tag_attr_names.size(), lists.tag_attr_values.size()) << c.name;
        for (std::size_t i = 0; i < lists.tag_attr_names.size(); ++i) {
            found.emplace_back(lists.tag_attr_names[i], lists.tag_attr_values[i]);
        }
        EXPECT_EQ(found, c.expected) << c.name;
        EXPECT_EQ(lists.tag_attr_name_positions, std::vector<std::int32_t>{7}) << c.name << ": positions left alone";
        EXPECT_EQ(lists.tag_attr_value_positions, std::vector<std::int32_t>{9}) << c.name;
    }
}

// With no blank to stop at, the name reaches back to just behind the bracket, at 1, and takes in
// the tag name. The text parser gives nothing for the same tag.
TEST_F(attribute_parsing, editor_parse_of_a_name_without_a_blank_before_it) {
    EXPECT_EQ(parse_at("<br|\r\nclear=all>"), (std::vector<attribute>{{"br\r\nclear", "all", 1, 11}}));
}

// With the same name twice, the first entry wins: SRC gives "a.gif" and the later src=b is passed
// over. An attribute that is present but empty gives an empty string, which callers can tell from
// no_attribute.
TEST_F(attribute_parsing, value_lookup_ignores_case) {
    parse_at("<img| SRC=\"a.gif\" src=b alt=''>");
    EXPECT_EQ(get_attribute_value(lists, "src"), "a.gif");
    EXPECT_EQ(get_attribute_value(lists, "ALT"), "");
    EXPECT_EQ(get_attribute_value(lists, "width"), no_attribute);
    parse_at("<img src=a>|");
    EXPECT_EQ(get_attribute_value(lists, "src"), no_attribute);
}

// The answer is the last attribute whose name starts at or before the caret. A caret inside a
// value or in the blanks after it still belongs to that attribute, while one in the tag name or
// outside the tag belongs to none.
TEST_F(attribute_parsing, name_at_the_caret) {
    const std::pair<const char*, std::string_view> cases[] = {
        {"<img src=a.gif al|t=\"x\">", "alt"},
        {"<img src=a.gif alt=\"x|\">", "alt"},
        {"<img src=a.gif |alt=\"x\">", "alt"},
        {"<img src=a.g|if alt=\"x\">", "src"},
        {"<img src=a.gif alt=\"x\" |>", "alt"},
        {"<im|g src=a.gif alt=\"x\">", no_attribute},
        {"<img| src=a.gif>", no_attribute},
        {"x| <img src=a>", no_attribute},
    };
    for (const auto& [marked, expected] : cases) {
        auto d = doc(marked);
        memory_editor ed(d.text);
        // The call parses for itself, so the lists need no preparation.
        EXPECT_EQ(get_attribute_name_at(lists, editor_text_mirror(ed), *dictionary, d.caret), expected) << marked;
    }
}

TEST_F(attribute_parsing, property_entry_is_the_first_list_of_that_tag_and_slot) {
    auto& value_lists = dictionary->attribute_value_lists;
    // The second argument of the search is compared with the second number of an entry, and the
    // third argument with the first number. Entries 1 and 2 carry the same pair to show that the
    // lower index wins, and entry 3 shows that -1 is matched like other numbers.
    value_lists[0] = {1, 80, "combo", {"left", "right"}};
    value_lists[1] = {2, 82, "combo", {"top"}};
    value_lists[2] = {2, 82, "combo", {"bottom"}};
    value_lists[3] = {-1, 82, "combo", {}};
    EXPECT_EQ(find_property_entry(*dictionary, 80, 1), 0);
    EXPECT_EQ(find_property_entry(*dictionary, 82, 2), 1);
    EXPECT_EQ(find_property_entry(*dictionary, 82, -1), 3);
    EXPECT_EQ(find_property_entry(*dictionary, 80, 2), no_tag);
    EXPECT_EQ(find_property_entry(*dictionary, 0, 0), 4) << "an entry the dictionary never filled";
}

}  // namespace
}  // namespace dravik
