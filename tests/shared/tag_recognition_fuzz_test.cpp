// Random bytes and random offsets through every recogniser. The editor hands out a buffer of
// exactly the text's size, so the sanitizer build reports any read past the mirror.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "shared/tag_recognition.h"
#include "support/editor_fixtures.h"
#include "support/random_markup.h"

namespace dravik {
namespace {

// Mostly markup characters and tag names, so the scans take every branch.
std::string random_tag_text(std::mt19937& random, std::size_t size) {
    // The last two pieces are a two-byte UTF-8 character and a byte that is never valid in UTF-8,
    // so the scans also meet bytes above 0x7F.
    static constexpr std::string_view pieces[] = {
        "<", ">", "=", " ", "\r", "\n", "\t", "/", "\"", "table", "TD", "br", "!--", "a", "x", "\xC3\xA9", "\xFF",
    };
    return testing::random_markup(random, size, pieces);
}

// An answer may be used as an index into the tag tables, so anything but no_tag has to lie below
// searched_tag_slot_count.
bool is_tag_answer(int answer) { return answer == no_tag || (answer >= 0 && answer < searched_tag_slot_count); }

TEST(tag_recognition_fuzz, random_text_and_offsets_stay_inside_the_mirror) {
    auto dictionary = make_builtin_tag_dictionary();
    std::mt19937 random(20240611);
    for (int round = 0; round < 400; ++round) {
        // Size 0 is included, so the empty text is tried too.
        std::size_t size = std::uniform_int_distribution<std::size_t>(0, 64)(random);
        std::string text = random_tag_text(random, size);
        testing::exact_editor editor(text);
        editor_text_mirror mirror(editor);
        auto length = static_cast<std::ptrdiff_t>(size);
        // Reaches three bytes beyond either end, so offsets outside the text turn up regularly,
        // even for an empty one.
        std::uniform_int_distribution<std::ptrdiff_t> any_offset(-3, length + 3);
        for (int probe = 0; probe < 40; ++probe) {
            std::ptrdiff_t offset = any_offset(random);
            SCOPED_TRACE(::testing::Message() << "text of " << size << " bytes, offset " << offset);
            // Starting from 1 and 2 shows whether the call wrote anything: a fault sets the
            // position to -1, and otherwise both values must survive.
            completion_values completion{1, 2};
            int tag = find_tag_number_at(mirror, *dictionary, completion, offset);
            EXPECT_TRUE(is_tag_answer(tag));
            bool fault = completion.completion_context_position == -1;
            EXPECT_TRUE(fault || (completion.completion_tag_number == 1 && completion.completion_context_position == 2));
            // This holds in one direction only, because an offset inside the range can be a fault
            // too, as 0 is on an empty text.
            if (offset < 0 || offset > length) {
                EXPECT_TRUE(fault);
            }

            EXPECT_TRUE(is_tag_answer(find_endtag_number_at(mirror, *dictionary, offset)));
            EXPECT_TRUE(is_tag_answer(find_tag_number_in_text(*dictionary, text, offset)));

            std::string word = get_word_before(mirror, offset);
            // The word ends at the caret at the latest, so it can't be longer than the offset; a
            // negative offset allows only the empty word.
            EXPECT_LE(static_cast<std::ptrdiff_t>(word.size()), std::max<std::ptrdiff_t>(offset, 0));
            if (!word.empty()) {
                EXPECT_NE(text.find(word), std::string::npos);
            }

            std::ptrdiff_t gt = find_tag_end(mirror, offset);
            // The result is one past the bracket, and 0 means none, which the first test must
            // catch before gt - 1 is used as an index.
            EXPECT_TRUE(gt == 0 || (gt >= offset && gt <= length && text[static_cast<std::size_t>(gt - 1)] == '>'));

            std::ptrdiff_t stop = find_line_or_tag_end(mirror, offset);
            // These two assertions end the test at once, since stop - 1 is used as an index next.
            ASSERT_GE(stop, 0);
            ASSERT_LE(stop, length);
            char last = stop > 0 ? text[static_cast<std::size_t>(stop - 1)] : '\0';
            EXPECT_TRUE(stop == length || last == '\r' || last == '>');
        }
    }
}

}  // namespace
}  // namespace dravik
