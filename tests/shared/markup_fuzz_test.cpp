// Random bytes and random offsets through every parser, finder and rewriter of the markup
// services. The editor holds its text in a buffer of exactly its size, so the sanitizer build
// reports any read past the text; the checks below hold for any input.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "shared/attribute_rewriting.h"
#include "shared/image_list.h"
#include "shared/image_names.h"
#include "shared/page_title.h"
#include "shared/tag_moving.h"
#include "shared/tag_navigation.h"
#include "shared/tag_nodes.h"
#include "support/editor_fixtures.h"
#include "support/random_markup.h"

namespace dravik {
namespace {

using testing::exact_editor;

// The pieces are fragments of markup, so that random joins often come close to real tags, broken
// off or nested wrongly. The last two add a two-byte character and a byte that is never valid
// UTF-8.
std::string random_text(std::mt19937& random, std::size_t size) {
    static constexpr std::string_view pieces[] = {
        "<", ">", "=", " ", "\r\n", "\n", "\t", "/", "\"", "'", "b", "td", "IMG", "img ", "src", "name", "title",
        "head", "html", "br", "!--", "x", "\xC3\xA9", "\xFF",
    };
    return testing::random_markup(random, size, pieces);
}

// googletest builds a new fixture for each test, so each one starts from the same seed and its
// inputs do not depend on which tests ran before.
class markup_fuzz : public ::testing::Test {
protected:
    // Three draws in ten give an offset outside the text: -1, one past the end, or 2^40. The last
    // has zeros in its low 32 bits, so code that narrowed it to 32 bits would take it for offset
    // 0. The others fall on 0 to size, both included.
    std::ptrdiff_t random_offset(std::size_t size) {
        switch (std::uniform_int_distribution<int>(0, 9)(random)) {
            case 0: return -1;
            case 1: return static_cast<std::ptrdiff_t>(size) + 1;
            case 2: return std::ptrdiff_t{1} << 40;
            default: return std::uniform_int_distribution<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(size))(random);
        }
    }

    // An answer of the finders: -1, or the 1-based position of a "<".
    static bool is_bracket_answer(std::string_view text, std::ptrdiff_t answer) {
        // The range is tested before the text is indexed, and an answer of 0 is refused, as
        // positions count from 1.
        return answer == -1 || (answer >= 1 && static_cast<std::size_t>(answer) <= text.size() &&
                                text[static_cast<std::size_t>(answer) - 1] == '<');
    }

    // Two texts give the same result exactly when they hold the same bytes the same number of
    // times.
    static std::string sorted(std::string_view text) {
        std::string bytes(text);
        std::sort(bytes.begin(), bytes.end());
        return bytes;
    }

    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    tag_attribute_lists lists;
    std::mt19937 random{20250101};
};

TEST_F(markup_fuzz, attribute_parses_read_only_inside_the_text) {
    for (int round = 0; round < 500; ++round) {
        std::string text = random_text(random, std::uniform_int_distribution<std::size_t>(0, 80)(random));
        exact_editor ed(text);
        for (int i = 0; i < 8; ++i) {
            std::ptrdiff_t offset = random_offset(text.size());
            // The lists are reused from round to round, so entries left from an earlier text would
            // fail the comparisons below. The last argument alternates to try both modes.
            parse_tag_attributes_at(lists, editor_text_mirror(ed), *dictionary, offset, i % 2 == 0);
            for (std::size_t a = 0; a < lists.tag_attr_names.size(); ++a) {
                // These positions count from 0, unlike the finders' answers. A negative one
                // becomes huge in the cast, and substr then throws.
                auto name_at = static_cast<std::size_t>(lists.tag_attr_name_positions[a]);
                auto value_at = static_cast<std::size_t>(lists.tag_attr_value_positions[a]);
                ASSERT_EQ(text.substr(name_at, lists.tag_attr_names[a].size()), lists.tag_attr_names[a]) << text;
                ASSERT_EQ(text.substr(value_at, lists.tag_attr_values[a].size()), lists.tag_attr_values[a]) << text;
            }
            std::string name = get_attribute_name_at(lists, editor_text_mirror(ed), *dictionary, offset);
            // The name has to be among those the lists hold after the call, so the lists must not
            // be refilled in between.
            EXPECT_TRUE(name == no_attribute || std::count(lists.tag_attr_names.begin(), lists.tag_attr_names.end(), name));

            parse_tag_attributes_in_text(lists, *dictionary, ed.text(), offset);
            // Weaker than the checks above: a value only has to occur somewhere in the text, and
            // an empty one always does.
            for (const std::string& value : lists.tag_attr_values) ASSERT_NE(text.find(value), std::string::npos);
        }
    }
}

TEST_F(markup_fuzz, rewriting_outside_a_tag_changes_nothing) {
    for (int round = 0; round < 500; ++round) {
        std::string text = random_text(random, std::uniform_int_distribution<std::size_t>(0, 60)(random));
        std::ptrdiff_t offset = random_offset(text.size());
        for (std::string_view value : {"", "v"}) {
            // A new editor for each value, so that the first edit cannot reach the second run.
            exact_editor ed(text);
            set_tag_attribute(lists, ed, *dictionary, offset, "src", value);
            // Here the offset is a gap between bytes. In "<b>x" the offsets 1 and 2 are inside the
            // tag, while 0 and 3 are not. A tag that is never closed counts as inside, because
            // npos is larger than any offset.
            bool in_tag = offset >= 1 && static_cast<std::size_t>(offset) <= text.size() &&
                          text.rfind('<', static_cast<std::size_t>(offset) - 1) != std::string::npos &&
                          text.find('>', text.rfind('<', static_cast<std::size_t>(offset) - 1)) >=
                              static_cast<std::size_t>(offset);
            // Only the outside case has a fixed result; inside a tag the edit may or may not
            // change the text.
            if (!in_tag) {
                ASSERT_EQ(ed.text(), text) << offset;
            }
        }
    }
}

TEST_F(markup_fuzz, finders_answer_a_bracket_or_nothing) {
    for (int round = 0; round < 500; ++round) {
        std::string text = random_text(random, std::uniform_int_distribution<std::size_t>(0, 80)(random));
        exact_editor ed(text);
        for (int i = 0; i < 8; ++i) {
            std::ptrdiff_t offset = random_offset(text.size());
            ASSERT_TRUE(is_bracket_answer(text, find_next_tag(ed, *dictionary, offset))) << text;
            ASSERT_TRUE(is_bracket_answer(text, find_previous_tag(ed, *dictionary, offset))) << text;
            ASSERT_TRUE(is_bracket_answer(text, find_matching_end_tag(ed, *dictionary, offset))) << text;
            ASSERT_TRUE(is_bracket_answer(text, find_matching_start_tag(ed, *dictionary, offset))) << text;
            std::ptrdiff_t end = find_tag_end_outside_quotes(ed, offset);
            // Zero or less means that no end was found; otherwise the answer is the one-based
            // position of the closing bracket.
            ASSERT_TRUE(end <= 0 || text[static_cast<std::size_t>(end) - 1] == '>') << text;

            // The caret must lie in the text, so -1 becomes 0 and 2^40 becomes the text size.
            std::size_t caret = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
            ed.set_selection({caret, 0});
            select_current_element(ed, *dictionary);
            text_range chosen = ed.selection();
            // An empty selection is a valid outcome, as the caret may stand in no element.
            if (chosen.length > 0) {
                ASSERT_EQ(text[chosen.start], '<') << text;
                ASSERT_EQ(text[chosen.end() - 1], '>') << text;
            }
        }
    }
}

TEST_F(markup_fuzz, moves_only_reorder_the_bytes) {
    for (int round = 0; round < 500; ++round) {
        std::string text = random_text(random, std::uniform_int_distribution<std::size_t>(0, 60)(random));
        for (auto move : {move_tag_left, move_tag_right}) {
            exact_editor ed(text);
            std::ptrdiff_t offset = random_offset(text.size());
            // The upper bound is 2^20 and not the text size, so the caret can be asked for far
            // past the end, while the move itself gets the raw offset.
            ed.set_selection({static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, 1 << 20)), 0});
            move(ed, *dictionary, offset);
            // Shows that no byte is lost, added or changed, but not that the new order is the
            // right one.
            ASSERT_EQ(sorted(ed.text()), sorted(text)) << text;
            ASSERT_LE(ed.selection().start, ed.length());
        }
    }
}

TEST_F(markup_fuzz, document_scans_point_at_what_they_report) {
    for (int round = 0; round < 300; ++round) {
        std::string text = random_text(random, std::uniform_int_distribution<std::size_t>(0, 120)(random));
        exact_editor ed(text);
        for (const clshtnode& node : build_tag_node_list(ed, *dictionary)) {
            // Positions in a node count from 1. A sepos of 0 and an epos of -1 mean that there is
            // none, so both are tested before they are used as an index.
            ASSERT_EQ(text[static_cast<std::size_t>(node.spos) - 1], '<') << text;
            ASSERT_TRUE(node.sepos == 0 || text[static_cast<std::size_t>(node.sepos) - 1] == '>') << text;
            ASSERT_TRUE(node.epos == -1 || (node.epos > node.spos && text[static_cast<std::size_t>(node.epos) - 1] == '<'));
        }
        image_names names = collect_image_names(lists, ed, *dictionary);
        for (std::int32_t at : names.image_positions) ASSERT_EQ(text[static_cast<std::size_t>(at) - 1], '<');
        for (const image_list_entry& image : list_document_images(ed.text()).images) {
            // Image offsets count from 0, so nothing is subtracted here, unlike for the name
            // positions above.
            ASSERT_TRUE(equals_ignoring_case(text.substr(static_cast<std::size_t>(image.offset), 5), "<img ")) << text;
        }
        std::string title = get_document_title(ed.text());
        ASSERT_EQ(title, get_title_from_html(ed.text()));
        ASSERT_NE(text.find(title), std::string::npos);
        position_after_head after = get_position_after_head(ed);
        // One past the size is allowed, as a one-based position may stand behind the last byte. A
        // negative position would turn huge in the cast and fail.
        ASSERT_LE(static_cast<std::size_t>(after.position), text.size() + 1);
        // Comes last because it edits the editor's text, while the checks above compare with the
        // original. The new title must be there even when the text had neither a title nor a head.
        set_title_in_html(ed, "T");
        ASSERT_NE(ed.text().find("T</title>"), std::string_view::npos) << text;
    }
}

}  // namespace
}  // namespace dravik
