#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// A whole page is checked many bytes at a time, in blocks: the first byte that starts no valid
// sequence is found wherever it lies, in the first bytes, inside a block or across two, after text
// of any script.
TEST(utf8, the_first_invalid_byte_is_found_at_any_place_after_any_script) {
    const std::string befores[] = {"", "a", "markup ", "\xC3\xA9", "\xE6\xBC\xA2\xE5\xAD\x97", "\xF0\x9F\x98\x80"};
    const std::string invalids[] = {
        "\x80",              // a continuation byte alone
        "\xC3" "a",          // a lead byte without its continuation
        "\xC0\xAF",          // an overlong form
        "\xE0\x80\xAF",      // an overlong form
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xFF",              // never in UTF-8
        "\xE6\xBC",          // cut off at the end of the text
    };
    for (const std::string& before : befores)
        for (std::size_t repeat = 0; repeat < 160; ++repeat) {
            std::string valid;
            for (std::size_t n = 0; n < repeat; ++n) valid += before;
            EXPECT_EQ(utf8_invalid_offset(valid), valid.size()) << repeat << " of " << before;
            for (const std::string& invalid : invalids) {
                const std::string text = valid + invalid;
                EXPECT_EQ(utf8_invalid_offset(text), valid.size()) << repeat << " of " << before << " then " << invalid;
                EXPECT_EQ(utf8_invalid_offset(text + " and more text after it"), valid.size());
            }
        }
}

TEST(utf8, a_byte_inside_a_sequence_belongs_to_its_first_byte) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\x80z";  // a é € stray z
    const std::vector<std::pair<std::size_t, std::size_t>> cases = {
        {0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 3}, {6, 6}, {7, 7}, {8, 8}, {99, 8}};
    for (const auto& [pos, start] : cases) EXPECT_EQ(utf8_character_start(text, pos), start) << pos;
}

TEST(utf8, decodes_and_encodes_every_sequence_length) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a é € 😀
    const std::vector<std::pair<std::size_t, char32_t>> cases = {{0, U'a'}, {1, 0xE9}, {3, 0x20AC}, {6, 0x1F600}};
    for (const auto& [pos, code] : cases) {
        EXPECT_EQ(utf8_decode(text, pos), code) << pos;
        std::string encoded;
        utf8_append(encoded, code);
        EXPECT_EQ(encoded, text.substr(pos, utf8_sequence_length(text, pos))) << pos;
    }
    EXPECT_EQ(utf8_decode(text, 2), std::nullopt) << "a continuation byte alone";
    EXPECT_EQ(utf8_decode(text, text.size()), std::nullopt);
    EXPECT_EQ(utf8_decode("\xC3", 0), std::nullopt) << "truncated";
}

TEST(utf8, text_that_is_not_utf8_is_read_as_windows_1252) {
    const std::pair<std::string, std::string> cases[] = {
        {"caf\xC3\xA9", "caf\xC3\xA9"},                        // valid UTF-8 stays as it is
        {"caf\xE9", "caf\xC3\xA9"},                             // é
        {"\x80 \x9F \x81", "\xE2\x82\xAC \xC5\xB8 \xC2\x81"},  // €, Ÿ, an unassigned byte
        {"\xC3", "\xC3\x83"},                                  // a lone lead byte
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(utf8_or_windows_1252(bytes), expected) << bytes;
        EXPECT_TRUE(utf8_valid(utf8_or_windows_1252(bytes)));
    }
}

}  // namespace
}  // namespace dravik
