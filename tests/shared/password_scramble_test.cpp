/*
 * Pins the scrambling of stored passwords: its exact output, the bytes it leaves alone, and that a
 * second pass undoes the first.
 */
#include "shared/password_scramble.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

// Stored passwords were written with these: the mapping may never change.
TEST(password_scramble, fixed_mapping) {
    EXPECT_EQ(scramble_text("Hello"), "w6==@");
    // Characters from ! to ~ move 47 places round a ring of 94: ! (33) becomes P (80), and ~ (126)
    // wraps to O (79).
    EXPECT_EQ(scramble_text("!~O"), "PO~");
    EXPECT_EQ(scramble_text("s3cr3t P4ss"), "Db4CbE !cDD");
    EXPECT_EQ(scramble_text(""), "");
}

TEST(password_scramble, bytes_outside_the_range_pass_untouched) {
    const std::string outside = std::string(" \t\r\n\x7F\0", 6) + "caf\xC3\xA9";
    std::string scrambled = scramble_text(outside);
    EXPECT_EQ(scrambled.substr(0, 6), outside.substr(0, 6));
    EXPECT_EQ(scrambled.substr(9), "\xC3\xA9");
}

TEST(password_scramble, twice_gives_the_text_back) {
    std::string every_byte;
    for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
    EXPECT_EQ(scramble_text(scramble_text(every_byte)), every_byte);
    EXPECT_NE(scramble_text(every_byte), every_byte);
}

}  // namespace
}  // namespace dravik
