#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(utf8, steps_over_whole_sequences) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";  // a é € 😀 z
    std::vector<std::size_t> forward;
    for (std::size_t pos = 0; pos < text.size(); pos = utf8_next(text, pos)) forward.push_back(pos);
    EXPECT_EQ(forward, (std::vector<std::size_t>{0, 1, 3, 6, 10}));
    std::vector<std::size_t> backward;
    for (std::size_t pos = text.size(); pos > 0;) backward.push_back(pos = utf8_previous(text, pos));
    EXPECT_EQ(backward, (std::vector<std::size_t>{10, 6, 3, 1, 0}));
    EXPECT_EQ(utf8_count(text, text.size()), 5u);
    EXPECT_TRUE(utf8_valid(text));
}

TEST(utf8, invalid_bytes_count_one_each) {
    const std::string text = "\xC3" "a\x80\xED\xA0\x80\xF0\x9F";  // truncated, stray, surrogate, truncated
    EXPECT_FALSE(utf8_valid(text));
    EXPECT_EQ(utf8_count(text, text.size()), text.size());
    EXPECT_EQ(utf8_previous(text, 3), 2u);
    EXPECT_EQ(utf8_next(text, text.size()), text.size() + 1);
}

}  // namespace
}  // namespace dravik
