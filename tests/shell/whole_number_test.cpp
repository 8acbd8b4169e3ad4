/*
 * Checks two readers of typed numbers: one gives a 32-bit number or no value, the other a 16-bit
 * number or 0.
 */
#include "shell/whole_number.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(whole_number, a_typed_number_is_rounded_with_halves_to_the_even_neighbour) {
    // The range counts after rounding: 2147483647.6 becomes 2147483648, one too many for 32 bits,
    // and gives no value.
    const struct {
        const char* text;
        std::optional<std::int32_t> number;
    } rows[] = {
        {"12", 12},          {" 12 ", 12},         {"+7", 7},         {"-3", -3},
        {"2.5", 2},          {"3.5", 4},           {"-2.5", -2},      {"10.6", 11},
        {".5", 0},           {"1e3", 1000},        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},          {"2147483647.6", std::nullopt},
        {"99999999999", std::nullopt},             {"", std::nullopt}, {"   ", std::nullopt},
        {"abc", std::nullopt}, {"12abc", std::nullopt}, {"+-1", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(rounded_whole_number(row.text), row.number) << row.text;
}

TEST(whole_number, a_count_field_reads_a_16_bit_number_and_anything_else_as_0) {
    // 32767.4 rounds down to 32767 and fits. 32767.5 is a half, goes to the even 32768, and so
    // reads as 0.
    const struct {
        const char* text;
        std::int16_t count;
    } rows[] = {
        {"2", 2},     {" 7 ", 7},       {"2.5", 2},       {"3.5", 4},     {"-1", -1},    {"32767", 32767},
        {"-32768", -32768}, {"32768", 0}, {"-32769", 0},  {"", 0},        {"abc", 0},    {"<Value>", 0},
        {"1e2", 100}, {"32767.4", 32767}, {"32767.5", 0},
    };
    // A result of 0 does not tell a typed zero from text that could not be read.
    for (const auto& row : rows) EXPECT_EQ(count_field_value(row.text), row.count) << row.text;
}

}  // namespace
}  // namespace dravik
