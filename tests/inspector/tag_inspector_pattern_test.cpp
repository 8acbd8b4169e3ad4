/*
 * Checks the regular expression that calculate_tag_inspector_pattern joins from a tag dictionary,
 * first as exact text from a small dictionary, then by running the built-in one over markup. The
 * number of the group that matched tells the kind of tag: 1 for a start tag whose name has an end
 * tag, 2 for a name without one, 3 for an end tag.
 */
#include "inspector/tag_inspector_pattern.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/regexp.h"

namespace dravik {
namespace {

TEST(tag_inspector_pattern, joins_names_with_and_without_end_tags_up_to_the_first_empty_slot) {
    auto dictionary = std::make_unique<tag_dictionary>();
    dictionary->tag_names[0] = "a";
    dictionary->closing_tags[0] = "</a>";
    dictionary->tag_names[1] = "br";
    dictionary->tag_names[2] = "td";
    dictionary->closing_tags[2] = "</td>";
    dictionary->tag_names[3] = "!--";
    // Slot 4 stays empty and ends the list, so the names in slot 5 must not appear in the pattern.
    dictionary->tag_names[5] = "after_gap";
    dictionary->closing_tags[5] = "</after_gap>";

    EXPECT_EQ(calculate_tag_inspector_pattern(*dictionary),
              "(?:<(a|td){1}(?:>|(?:\\s+[^>]*)))|(?:<(br|!--){1}(?:>|(?:\\s+[^>]*>)))|(?:<\\/(a|td){1}\\s*>)");
}

// What the tag tree sees when it searches a page with the pattern: per match, the group that
// took part and the name it holds.
struct found_tag {
    int group;
    std::string name;
    bool operator==(const found_tag&) const = default;
};

std::ostream& operator<<(std::ostream& out, const found_tag& f) { return out << f.group << ":" << f.name; }

std::vector<found_tag> tags_found(std::string_view page) {
    auto dictionary = make_builtin_tag_dictionary();
    regexp pattern(calculate_tag_inspector_pattern(*dictionary), true, true, true);
    // An ASSERT macro returns without a value, so it cannot be used in this function.
    EXPECT_TRUE(pattern.valid()) << pattern.error();
    std::vector<found_tag> out;
    for (const regexp_match& m : pattern.execute(page)) {
        // The three groups belong to alternatives, so one of them takes part in a match; the index
        // is raised by one to give the usual group number.
        for (std::size_t g = 0; g < m.submatches.size(); ++g)
            if (m.submatches[g].matched) out.push_back({static_cast<int>(g + 1), m.submatches[g].value});
    }
    return out;
}

TEST(tag_inspector_pattern, built_in_names_sort_into_the_three_groups_in_any_case) {
    EXPECT_EQ(tags_found("<TABLE border=1><tr><Td>x</td><br><img src=a.gif><!-- c --><p>\r\n</TABLE>"),
              (std::vector<found_tag>{{1, "TABLE"}, {1, "tr"}, {1, "Td"}, {3, "td"}, {2, "br"}, {2, "img"},
                                      {2, "!--"}, {1, "p"}, {3, "TABLE"}}));
}

TEST(tag_inspector_pattern, a_start_tag_with_an_end_tag_stops_before_its_close_and_one_without_takes_it) {
    auto dictionary = make_builtin_tag_dictionary();
    regexp pattern(calculate_tag_inspector_pattern(*dictionary), true, true, true);
    std::vector<regexp_match> found = pattern.execute("<a href=x> <img src=y>");
    ASSERT_EQ(found.size(), 2u);
    // The first alternative has no ">" after its attributes, the second has.
    EXPECT_EQ(found[0].value, "<a href=x");
    EXPECT_EQ(found[1].value, "<img src=y>");
}

TEST(tag_inspector_pattern, unknown_names_and_names_that_merely_begin_with_a_known_one_are_not_tags) {
    // After the name must come ">" or white space, so the "b" in "<blink>" does not count as a
    // tag.
    EXPECT_EQ(tags_found("<foo> <blink> </foo>"), std::vector<found_tag>{});
}

}  // namespace
}  // namespace dravik
