// The browsers' index tables for the legacy charsets (generated into encoding_index_data.cpp):
// for each pointer, the code point browsers read it as, 0 where the index has none.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace dravik {

struct single_byte_index {
    std::string_view name;  // the encoding's name, lower-case: "koi8-u"
    const std::array<char16_t, 128>& code_points;  // of the bytes 0x80 to 0xFF
};

struct gb18030_range {
    std::uint32_t pointer;
    char32_t code_point;
};

std::span<const single_byte_index> single_byte_indexes();
std::span<const char16_t> jis0208_index();
std::span<const char16_t> jis0212_index();
std::span<const char16_t> euc_kr_index();
std::span<const char16_t> gb18030_index();
std::span<const char32_t> big5_index();
std::span<const gb18030_range> gb18030_ranges();

}  // namespace dravik
