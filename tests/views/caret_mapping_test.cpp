/*
 * Checks how a caret, marked by a marker text in the design markup, becomes a byte offset in the
 * code text. The first test pins the helpers on small strings, the second the whole mapping. Head
 * and meta tags are left out of the tag count, so a tag keeps its index when only one of the two
 * texts has a head.
 */
#include "views/caret_mapping.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik {
namespace {

TEST(caret_mapping, the_helpers_count_tags_and_characters_as_the_mapping_needs) {
    const std::string page = "<html><head></head><body><p>abc</p></body></html>";
    // The start is one-based and the result zero-based: 4 means the "a" at offset 3, and two
    // characters further is 5.
    EXPECT_EQ(skip_visible_characters("<p>abc", 4, 2), 5u);
    EXPECT_EQ(find_tag_end_by_index(-1, "<p>x"), 4u);
    // With the head tags uncounted, html is 0, body 1 and p 2. The ">" of p stands at 27 and the
    // answer is 29, the one-based start that skip_visible_characters takes.
    EXPECT_EQ(find_tag_end_by_index(2, page), 29u);
    EXPECT_EQ(count_tags_up_to(32, "<META x><Head></HEAD><!-- c --><p>"), 1);

    // Edges: no tag yet, an index past the last tag, no ">" at all, a "<" too short to read.
    EXPECT_EQ(count_tags_up_to(0, page), -1);
    EXPECT_EQ(count_tags_up_to(1, page), 0);
    EXPECT_EQ(count_tags_up_to(1000, "<a<b"), 1);
    EXPECT_EQ(find_tag_end_by_index(99, page), page.size() + 1);
    EXPECT_EQ(find_tag_end_by_index(0, "<p"), 1u);
    EXPECT_EQ(find_tag_end_by_index(0, "<meta><p>"), 10u);
    // Both ends are one-based and included, so 1 to 5 covers the whole text.
    EXPECT_EQ(count_spaces_between(" a b ", 1, 5), 3u);
    EXPECT_EQ(count_spaces_between(" a b ", 2, 4), 1u);
    EXPECT_EQ(count_spaces_between(" a b ", 4, 99), 1u);
    EXPECT_EQ(count_spaces_between(" a b ", 5, 4), 0u);

    // Blanks, line ends and tabs are passed over; whole UTF-8 sequences are stepped; the walk
    // stops at the text's end.
    EXPECT_EQ(skip_visible_characters("<p>\r\n\ta b", 4, 1), 8u);
    EXPECT_EQ(skip_visible_characters("<p>\xC3\xA9\xC3\xA9" "ab", 4, 3), 8u);
    EXPECT_EQ(skip_visible_characters("<p>ab", 4, 0), 3u);
    EXPECT_EQ(skip_visible_characters("<p>ab", 4, 5), 5u);
    EXPECT_EQ(skip_visible_characters("<p>ab", 40, 1), 5u);
}

TEST(caret_mapping, the_marker_in_the_design_markup_gives_the_code_offset) {
    const struct {
        const char* name;
        std::string design;
        std::string code;
        // Empty when the design has no marker, which keeps that apart from a caret at offset 0.
        std::optional<std::size_t> offset;
    } cases[] = {
        {"after two letters", "<html><head></head><body><p>abKOKO_888_KOKOc</p></body></html>",
         "<html><head></head><body><p>abc</p></body></html>", 30},
        {"a head the browser added",  "<html><head></head><body><p>aKOKO_888_KOKObc</p></body></html>",
         "<html><body><p>abc</p></body></html>", 16},
        {"characters not bytes", "<html><head></head><body><p>\xC3\xA9\xC3\xA9" "aKOKO_888_KOKOb</p></body></html>",
         "<html><body><p>\xC3\xA9\xC3\xA9" "ab</p></body></html>", 20},
        {"blanks and line ends", "<html><body><p>a bKOKO_888_KOKOc</p></body></html>",
         "<html><body><p>a\r\n  bc</p></body></html>", 21},
        {"right after a tag", "<html><body><p>KOKO_888_KOKOx</p></body></html>", "<html><body><p>x</p></body></html>", 15},
        {"the first of two markers", "<html><body><p>KOKO_888_KOKOxKOKO_888_KOKO</p></body></html>",
         "<html><body><p>x</p></body></html>", 15},
        {"no marker", "<html><body><p>x</p></body></html>", "<html><body><p>x</p></body></html>", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(code_offset_of_marker(c.design, c.code), c.offset) << c.name;
}

}  // namespace
}  // namespace dravik
