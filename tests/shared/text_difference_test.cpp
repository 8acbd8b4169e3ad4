#include "shared/text_difference.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/utf8.h"

namespace dravik {
namespace {

std::string applied(std::string_view before, const text_change& change) {
    std::string out(before);
    return out.replace(change.start, change.removed.size(), change.inserted);
}

struct difference_case {
    const char* name;
    std::string before;
    std::string after;
    text_change expected;
};

TEST(text_difference, finds_the_one_changed_run) {
    const difference_case cases[] = {
        {"identical", "abc", "abc", {3, "", ""}},
        {"insertion", "<p></p>", "<p>hi</p>", {3, "", "hi"}},
        {"removal", "<p>hi</p>", "<p></p>", {3, "hi", ""}},
        {"replacement", "one two three", "one 2 three", {4, "two", "2"}},
        {"whole text", "old", "new", {0, "old", "new"}},
        {"from empty", "", "text", {0, "", "text"}},
        {"to empty", "text", "", {0, "text", ""}},
        // A repeated letter: the common beginning is taken first, so the run lies after it.
        {"doubled letter", "aa", "aaa", {2, "", "a"}},
        // "é" is C3 A9 and "è" is C3 A8: the run may not start inside the sequence.
        {"utf8 head", "caf\xC3\xA9", "caf\xC3\xA8", {3, "\xC3\xA9", "\xC3\xA8"}},
        // "é" (C3 A9) and "©" (C2 A9) share their last byte: the run may not end inside it.
        {"utf8 tail", "\xC3\xA9!", "\xC2\xA9!", {0, "\xC3\xA9", "\xC2\xA9"}},
    };
    for (const difference_case& c : cases) {
        SCOPED_TRACE(c.name);
        const text_change change = change_between(c.before, c.after);
        EXPECT_EQ(change, c.expected);
        EXPECT_EQ(applied(c.before, change), c.after);
    }
}

TEST(text_difference, random_edits_of_utf8_text_are_found_whole) {
    const std::string alphabet[] = {"a", "b", "<", ">", "\r\n", "\xC3\xA9", "\xC3\xA8", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    std::mt19937 random(12);
    auto pick = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += alphabet[random() % std::size(alphabet)];
        return text;
    };
    for (int round = 0; round < 2000; ++round) {
        const std::string before = pick(static_cast<int>(random() % 12));
        std::string after = before;
        // Replace a run between two character boundaries by new characters.
        std::size_t from = 0;
        for (std::size_t i = random() % 4; i > 0 && from < after.size(); --i) from = utf8_next(after, from);
        std::size_t to = from;
        for (std::size_t i = random() % 4; i > 0 && to < after.size(); --i) to = utf8_next(after, to);
        after.replace(from, to - from, pick(static_cast<int>(random() % 3)));

        const text_change change = change_between(before, after);
        ASSERT_EQ(applied(before, change), after) << before << " -> " << after;
        EXPECT_TRUE(utf8_valid(change.removed)) << before << " -> " << after;
        EXPECT_TRUE(utf8_valid(change.inserted)) << before << " -> " << after;
    }
}

}  // namespace
}  // namespace dravik
