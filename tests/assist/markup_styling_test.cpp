/*
 * Checks markup colouring against a slow reference walk and against itself. The first test draws
 * random markup and ranges, lets set_color_syntax_range colour an editor and compares its style
 * bytes with the reference. The second computes a range once whole and once in pieces, and
 * requires the same styles and the same runs outside the range. The last pins those runs for one
 * small text whose tag reaches past the range on both sides. Both random engines have fixed seeds.
 */
#include "assist/markup_styling.h"

#include <gtest/gtest.h>

#include <random>

#include "assist/syntax_colouring.h"
#include "shared/attribute_parsing.h"
#include "shared/tag_recognition.h"
#include "support/editor_fixtures.h"
#include "support/random_markup.h"
#include "syntax_colouring_fixture.h"

namespace dravik {
namespace {

// The colouring walk as first described, one tag service call after another over a style per
// byte: what the faster walk must match byte for byte.
std::vector<style_number> described_styles(const editor& e, const tag_dictionary& dictionary, std::ptrdiff_t first,
                                           std::ptrdiff_t last) {
    // Starts from the styles the editor already has, so bytes the walk never paints are expected
    // to stay as they were.
    std::vector<style_number> styles = e.styles_in({0, e.length()});
    if (last < first) return styles;
    const editor_text_mirror mirror(e);
    const std::string_view text = mirror.editor_text_bytes();
    const auto length = static_cast<std::ptrdiff_t>(text.size());
    // The start is clamped before the end because it is the lower bound of the second clamp, which
    // needs a low bound no higher than the length.
    first = std::clamp<std::ptrdiff_t>(first, 0, length);
    last = std::clamp<std::ptrdiff_t>(last, first, length);
    auto paint = [&](std::ptrdiff_t from, std::ptrdiff_t to, style_number s) {
        for (std::ptrdiff_t i = from; i < to; ++i) styles[static_cast<std::size_t>(i)] = s;
    };
    paint(first, last, text_styles::plain);
    completion_values completion;
    tag_attribute_lists attributes;
    // The position stands one past a '<', so a walk from 0 starts at 1 and never reads before the
    // text. With first at 1 the check sees byte 0, so a tag whose bracket lies just before the
    // range is still coloured.
    for (std::ptrdiff_t pos = first == 0 ? 1 : first; pos < last; ++pos) {
        while (pos < length && pos < last && text[static_cast<std::size_t>(pos - 1)] != '<') ++pos;
        if (pos >= length || pos >= last) break;
        // The end is not cut to last, so a tag that starts in the range may be painted beyond it.
        const std::ptrdiff_t end = find_line_or_tag_end(mirror, pos);
        if (int n = find_tag_number_at(mirror, dictionary, completion, pos, name_at_text_end::no_tag); n != no_tag) {
            parse_tag_attributes_at(attributes, mirror, dictionary, pos, true);
            // The whole tag is painted first, from its '<', and the attribute values then
            // overwrite their part. The other order would lose the value colours.
            paint(pos - 1, end, text_styles::tag(n));
            for (std::size_t i = 0; i < attributes.tag_attr_values.size(); ++i) {
                const std::ptrdiff_t p = attributes.tag_attr_value_positions[i];
                const auto after = p + static_cast<std::ptrdiff_t>(attributes.tag_attr_values[i].size());
                // A value may touch either end of the text, so the neighbouring position is
                // checked before its byte is read.
                auto quote = [&](std::ptrdiff_t at) {
                    return at >= 0 && at < length && (text[static_cast<std::size_t>(at)] == '"' || text[static_cast<std::size_t>(at)] == '\'');
                };
                // Each side is judged alone, so a value with only one quote takes just that quote
                // into its colour. In "<a href='x'" the value is at 9 and the quotes at 8 and 10,
                // which paints 8 to 10.
                paint(quote(p - 1) ? p - 1 : p, quote(after) ? after + 1 : after, text_styles::attribute_value);
            }
        } else if (int m = find_endtag_number_at(mirror, dictionary, pos); m != no_tag) {
            paint(pos - 1, end, text_styles::tag(m));
        }
    }
    return styles;
}

TEST(markup_styling, random_markup_and_ranges_colour_as_described) {
    auto dictionary = make_builtin_tag_dictionary();
    syntax_style_tables styles = testing::lettered_styles(*dictionary);
    bool suppress = false;
    static constexpr std::string_view pieces[] = {
        "<", "<", ">", "=", " ", "\r\n", "\r", "\n", "\t", "'", "\"", "/", "a", "b", "td", "TD", "!--",
        "!--#template#editable#", "!--#template#repeat_entry#", "x", "foo", "href", "\xC3\xA9",
    };
    std::mt19937 random(1234);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t size = std::uniform_int_distribution<std::size_t>(0, 80)(random);
        const std::string text = testing::random_markup(random, size, pieces);
        testing::exact_editor e(text);
        e.set_style({0, size}, testing::untouched);
        const auto length = static_cast<std::ptrdiff_t>(size);
        // Both ends may lie up to two bytes outside the text, and the end may fall up to two below
        // the start, so clamping and reversed ranges are drawn too.
        const std::ptrdiff_t first = std::uniform_int_distribution<std::ptrdiff_t>(-2, length + 2)(random);
        const std::ptrdiff_t last = std::uniform_int_distribution<std::ptrdiff_t>(first - 2, length + 2)(random);

        // Has to run before the colouring, because it reads the editor's present styles as its
        // starting point.
        const std::vector<style_number> expected = described_styles(e, *dictionary, first, last);
        syntax_colouring(e, *dictionary, styles, suppress).set_color_syntax_range(first, last);
        ASSERT_EQ(e.styles_in({0, size}), expected)
            << "text " << ::testing::PrintToString(text) << " range " << first << ".." << last;
    }
}

// Whole pages are coloured piece by piece: any piece size must give the styles of one pass, in
// consecutive pieces from the range's start.
TEST(markup_styling, pieces_of_any_size_join_into_the_styles_of_one_pass) {
    auto dictionary = make_builtin_tag_dictionary();
    static constexpr std::string_view pieces[] = {"<", ">", "=", " ", "\r\n", "'", "\"", "a", "td", "/", "x", "href"};
    std::mt19937 random(99);
    for (int round = 0; round < 2000; ++round) {
        const std::size_t size = std::uniform_int_distribution<std::size_t>(0, 60)(random);
        const memory_editor e(testing::random_markup(random, size, pieces));
        const editor_text_mirror mirror(e);
        const std::size_t first = std::uniform_int_distribution<std::size_t>(0, size)(random);
        const std::size_t last = std::uniform_int_distribution<std::size_t>(first, size)(random);
        const std::size_t piece = std::uniform_int_distribution<std::size_t>(1, 9)(random);

        const markup_styling whole = compute_markup_styling(mirror, *dictionary, first, last);
        std::vector<style_number> joined;
        std::size_t next = first;
        bool short_piece_seen = false;
        const std::vector<style_run> outside = deliver_markup_styling(
            mirror, *dictionary, first, last, piece, [&](std::size_t position, std::span<const style_number> styles) {
                EXPECT_EQ(position, next);
                // Looks at the piece before this one, since the flag is updated only afterwards. A
                // range of 10 in pieces of 4 may come as 4, 4, 2, but not as 4, 2, 4.
                EXPECT_FALSE(short_piece_seen) << "only the last piece may be short";
                short_piece_seen = styles.size() < piece;
                joined.insert(joined.end(), styles.begin(), styles.end());
                next += styles.size();
            });
        ASSERT_EQ(joined, whole.styles) << ::testing::PrintToString(std::string(e.text())) << " piece " << piece;
        // Runs are compared as a list, so their order counts as well as their contents.
        ASSERT_EQ(outside, whole.outside);
    }
}

TEST(markup_styling, bytes_outside_the_range_come_as_runs_in_painting_order) {
    auto dictionary = make_builtin_tag_dictionary();
    memory_editor e("<a href='x'\r\nid='y'>z");
    const markup_styling styling = compute_markup_styling(editor_text_mirror(e), *dictionary, 1, 3);
    const style_number a = text_styles::tag(dictionary->findtag("a"));
    EXPECT_EQ(styling.range, (text_range{1, 2}));
    EXPECT_EQ(styling.styles, (std::vector<style_number>{a, a}));
    // The tag is painted from 0 to 11; the range holds bytes 1 and 2, which leaves {0, 1} and {3,
    // 9} outside. The value run at 8 overlaps the second of these and must follow it to win. The
    // value at 16 lies on the next line but still belongs to the tag.
    EXPECT_EQ(styling.outside, (std::vector<style_run>{{{0, 1}, a},
                                                        {{3, 9}, a},
                                                        {{8, 3}, text_styles::attribute_value},
                                                        {{16, 3}, text_styles::attribute_value}}));
}

}  // namespace
}  // namespace dravik
