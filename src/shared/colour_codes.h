// Colours as dialogs show them ("#RRGGBB", red first) and as the program stores them
// (red + 256 × green + 65536 × blue), and the named colours of colorcodes.xml.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prompts.h"

namespace dravik {

// "#" and six upper-case hexadecimal digits of the low 24 bits: red, green, blue.
std::string color_to_html_code(colour_value value);

// Reads "#RRGGBB" or "RRGGBB" (either letter case) into the three bytes. Never fails: a text of
// another length leaves them as they were, and each step whose result would fall outside 0..255
// is skipped on its own, so a text that is no colour code changes them only partly or not at all.
void html_code_to_rgb(std::string_view text, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);

// True only for a text that is exactly one character "0".."9".
bool is_digit_char(std::string_view text);

// The colour of the text read by html_code_to_rgb from black: a partly typed code gives black
// or the colour of the steps that succeeded.
colour_value html_code_to_color(std::string_view text);

struct named_colour {
    std::string name;  // colname
    std::string code;  // colcode
};

// The entries of colorcodes.xml in the program folder, in file order. A missing or broken file
// gives none; an entry without colname or colcode is passed over.
std::vector<named_colour> read_named_colours(const std::string& program_folder);

// The code of the first entry whose name equals `name` without regard to letter case; the name
// unchanged when none does (a colour code therefore passes through).
std::string get_color_code_from_name(const std::string& program_folder, const std::string& name);

}  // namespace dravik
