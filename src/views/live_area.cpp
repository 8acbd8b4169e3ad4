/*
 * Turns the configuration file's live_area element into a size or a message. Both readers start
 * with read_entry, which copies three texts out of the XML. The default reader then looks its text
 * up in the fixed table and turns to the custom pair only for "Custom", while the custom reader
 * goes straight to that pair. Failures travel as text in the answer, and no result is kept between
 * calls.
 */
#include "views/live_area.h"

#include <charconv>
#include <cmath>

#include "shared/xml_routines.h"

namespace dravik {

// The table is a constant that lives as long as the program, so the reference and the string views
// in it stay valid. Its length is live_area_count: too many rows do not compile, but too few would
// leave rows with empty texts at the end. Some sizes stand under two texts, such as 1019 by 668,
// so a row is told by its text and not by its size.
const std::array<live_area_row, live_area_count>& live_area_rows() {
    static constexpr std::array<live_area_row, live_area_count> rows{{
        {"mnula640min", {623, 278}, "640x480 Minimum Internet Explorer on Windows"},
        {"mnula800min", {783, 398}, "800x600 Minimum Internet Explorer on Windows"},
        {"mnula1024min", {1007, 566}, "1024x768 Minimum Internet Explorer on Windows"},
        {"mnula1152min", {1135, 668}, "1152x870 Minimum Internet Explorer on Windows"},
        {"mnula640max", {635, 380}, "640x480 Maximum Internet Explorer on Windows"},
        {"mnula800max", {795, 500}, "800x600 Maximum Internet Explorer on Windows"},
        {"mnula1024max", {1019, 668}, "1024x768 Maximum Internet Explorer on Windows"},
        {"mnula1152max", {1147, 770}, "1152x870 Maximum Internet Explorer on Windows"},
        {"mnulanw640min", {623, 278}, "640x480 Minimum Netscape on Windows"},
        {"mnulanw800min", {783, 430}, "800x600 Minimum Netscape on Windows"},
        {"mnulanw1024min", {1007, 598}, "1024x768 Minimum Netscape on Windows"},
        {"mnulanw1152min", {1135, 700}, "1152x870 Minimum Netscape on Windows"},
        {"mnulanw640max", {635, 380}, "640x480 Maximum Netscape on Windows"},
        {"mnulanw800max", {795, 500}, "800x600 Maximum Netscape on Windows"},
        {"mnulanw1024max", {1019, 668}, "1024x768 Maximum Netscape on Windows"},
        {"mnulanw1152max", {1147, 770}, "1152x870 Maximum Netscape on Windows"},
        // The two 640x480 texts of this group stop after "on ", and the file must match them so.
        {"mnulaiem640min", {612, 315}, "640x480 Minimum Internet Explorer on "},
        {"mnulaiem800min", {804, 459}, "800x600 Minimum Internet Explorer on Macintosh"},
        {"mnulaiem1024min", {996, 603}, "1024x768 Minimum Internet Explorer on Macintosh"},
        {"mnulaiem1152min", {1124, 705}, "1152x870 Minimum Internet Explorer on Macintosh"},
        {"mnulaiem640max", {627, 431}, "640x480 Maximum Internet Explorer on "},
        {"mnulaiem800max", {819, 575}, "800x600 Maximum Internet Explorer on Macintosh"},
        {"mnulaiem1024max", {1011, 719}, "1024x768 Maximum Internet Explorer on Macintosh"},
        {"mnulaiem1152max", {1139, 821}, "1152x870 Maximum Internet Explorer on Macintosh"},
        {"mnulanm640min", {612, 313}, "640x480 Minimum Netscape on Macintosh"},
        {"mnulanm800min", {794, 457}, "800x600 Minimum Netscape on Macintosh"},
        {"mnulanm1024min", {986, 601}, "1024x768 Minimum Netscape on Macintosh"},
        {"mnulanm1152min", {1114, 703}, "1152x870 Minimum Netscape on Macintosh"},
        {"mnulanm640max", {627, 402}, "640x480 Maximum Netscape on Macintosh"},
        {"mnulanm800max", {809, 546}, "800x600 Maximum Netscape on Macintosh"},
        {"mnulanm1024max", {1001, 601}, "1024x768 Maximum Netscape on Macintosh"},
        {"mnulanm1152max", {1129, 792}, "1152x870 Maximum Netscape on Macintosh"},
    }};
    return rows;
}

// White space around the number is dropped first. from_chars takes no leading plus and, in fixed
// form, no exponent. "640.5" gives 640 and "641.5" gives 642.
std::optional<int> custom_live_area_value(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && (*first == ' ' || *first == '\t' || *first == '\r' || *first == '\n')) ++first;
    while (last != first && (last[-1] == ' ' || last[-1] == '\t' || last[-1] == '\r' || last[-1] == '\n')) --last;
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number, std::chars_format::fixed);
    // The number must use up the whole trimmed text: "640px" and "1e3" stop early and give nothing
    // instead of 640 and 1.
    if (first == last || error != std::errc() || end != last) return std::nullopt;
    const double whole = std::nearbyint(number);  // the default rounding: a half to the even one
    // The range is checked after rounding, so -0.4 passes as 0 while 32767.5 becomes 32768 and
    // fails. The negated form also turns away NaN, which from_chars can read from text and which
    // fails both comparisons; the cast below needs a value within range.
    if (!(whole >= 0 && whole <= 32767)) return std::nullopt;
    return static_cast<int>(whole);
}

namespace {

// Holds copies of its own, because the XML document they come from is gone when read_entry
// returns.
struct live_area_entry {
    std::string default_text;
    std::string custom_width;
    std::string custom_height;
};

// The three texts of the first `live_area`, or the reason they cannot be had.
std::optional<live_area_entry> read_entry(const std::string& path, std::string& error) {
    pugi::xml_document document;
    if (!load_xml_file(document, path, error)) return std::nullopt;
    // A search without a hit gives a null node, which tests false below.
    const pugi::xml_node live_area = document.select_node("//live_area").node();
    if (!live_area) {
        error = "it holds no live_area element";
        return std::nullopt;
    }
    live_area_entry entry;
    // The children are looked up in this order, and the first one missing is named in the error.
    // Their contents are not judged here; the callers do that.
    for (auto [name, text] : {std::pair{"default", &entry.default_text}, std::pair{"custom_width", &entry.custom_width},
                              std::pair{"custom_height", &entry.custom_height}}) {
        const pugi::xml_node child = live_area.child(name);
        if (!child) {
            error = std::string("its live_area element has no ") + name + " element";
            return std::nullopt;
        }
        *text = xml_element_text(child);
    }
    return entry;
}

// One unusable side drops both: a width of 800 with a height of "tall" gives the error and no
// size.
live_area_reading custom_size(const live_area_entry& entry) {
    const std::optional<int> width = custom_live_area_value(entry.custom_width);
    const std::optional<int> height = custom_live_area_value(entry.custom_height);
    if (!width || !height) return {std::nullopt, "its custom size is not two whole numbers from 0 to 32767"};
    return {pixel_size{*width, *height}, ""};
}

}  // namespace

live_area_reading read_default_live_area(const std::string& path) {
    std::string error;
    const std::optional<live_area_entry> entry = read_entry(path, error);
    if (!entry) return {std::nullopt, error};
    // A fixed default is answered without parsing the custom texts, so a malformed custom size
    // does not matter here, though its elements must be present for read_entry.
    for (const live_area_row& row : live_area_rows())
        if (entry->default_text == row.default_text) return {row.size, ""};
    if (entry->default_text == "Custom") return custom_size(*entry);
    // A text that names neither a row nor "Custom" gives no size and no error either, so an empty
    // error does not promise a size.
    return {};
}

// What `default` says plays no part here, yet the element must still be there, since read_entry
// asks for all three.
live_area_reading read_custom_live_area(const std::string& path) {
    std::string error;
    const std::optional<live_area_entry> entry = read_entry(path, error);
    if (!entry) return {std::nullopt, error};
    return custom_size(*entry);
}

}  // namespace dravik
