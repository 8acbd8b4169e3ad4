/*
 * Converts between stored colour numbers and HTML codes, and looks colours up by name in an XML
 * file. Decoding runs from html_code_to_color through html_code_to_rgb to read_pair, which changes
 * each byte in place, so a byte's starting value can show through in the result. Name lookups
 * parse the file anew on each call; nothing is cached between them.
 */
#include "shared/colour_codes.h"

#include <cstdio>

#include "shared/ascii_case.h"
#include "shared/paths_and_urls.h"
#include "shared/tag_dictionary.h"  // equals_ignoring_case
#include "shared/xml_routines.h"

namespace dravik {

namespace {

// The value of one digit: "0".."9" as digits, every other character by its code minus 55, so
// "A".."F" read 10..15 and anything else reads a value that the range checks then reject or not.
int digit_value(char c) {
    int code = static_cast<unsigned char>(c);
    return is_digit_char(std::string_view(&c, 1)) ? code - '0' : code - 55;
}

// One component in two steps, each skipped when it would leave 0..255.
void read_pair(char high, char low, std::uint8_t& component) {
    // Starting from 0, "G5" gives 16 * 16 = 256, which is skipped, and then 0 + 5 = 5.
    int value = digit_value(high) * 16;
    if (value >= 0 && value <= 255) component = static_cast<std::uint8_t>(value);
    value = component + digit_value(low);
    if (value >= 0 && value <= 255) component = static_cast<std::uint8_t>(value);
}

}  // namespace

std::string color_to_html_code(colour_value value) {
    // Room for "#", six digits and the closing null.
    char code[8];
    std::snprintf(code, sizeof code, "#%02X%02X%02X", value & 0xFFu, (value >> 8) & 0xFFu, (value >> 16) & 0xFFu);
    return code;
}

void html_code_to_rgb(std::string_view text, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) {
    // digit_value reads only upper-case letters as hexadecimal: "a" would give 97 - 55 = 42
    // instead of 10.
    const std::string upper = to_ascii_upper(text);
    std::size_t first;
    if (upper.size() == 7 && upper[0] == '#') first = 1;
    else if (upper.size() == 6) first = 0;
    else return;
    read_pair(upper[first], upper[first + 1], red);
    read_pair(upper[first + 2], upper[first + 3], green);
    read_pair(upper[first + 4], upper[first + 5], blue);
}

bool is_digit_char(std::string_view text) { return text.size() == 1 && text[0] >= '0' && text[0] <= '9'; }

colour_value html_code_to_color(std::string_view text) {
    std::uint8_t red = 0, green = 0, blue = 0;
    html_code_to_rgb(text, red, green, blue);
    // "#FF8000" gives 255 + 256 * 128 + 0 = 33023.
    return red + 256u * green + 65536u * blue;
}

std::vector<named_colour> read_named_colours(const std::string& program_folder) {
    std::vector<named_colour> colours;
    pugi::xml_document document;
    std::string error;
    // The error text is dropped here, so a caller sees only an empty list.
    if (!load_xml_file(document, add_trailing_backslash(program_folder) + "colorcodes.xml", error)) return colours;
    for (pugi::xml_node entry : document.document_element().children("Color")) {
        pugi::xml_node name = entry.child("colname");
        pugi::xml_node code = entry.child("colcode");
        if (name && code) colours.push_back({xml_element_text(name), xml_element_text(code)});
    }
    return colours;
}

std::string get_color_code_from_name(const std::string& program_folder, const std::string& name) {
    for (const named_colour& colour : read_named_colours(program_folder))
        if (equals_ignoring_case(colour.name, name)) return colour.code;
    return name;
}

}  // namespace dravik
