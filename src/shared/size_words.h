// Sizes and counts as messages show them.
#pragma once

#include <cstdint>
#include <string>

namespace dravik {

// "12.3 MB": a size as the questions show it.
std::string megabytes_text(std::uintmax_t bytes);

// "40.0 GB" from a gibibyte on, else as megabytes_text: a file's size as a refusal names it.
std::string size_text_of_file(std::uintmax_t bytes);

// "30,001,000,000": a count as the questions show it.
std::string grouped_number(std::uintmax_t number);

}  // namespace dravik
