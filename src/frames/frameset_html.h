// The frameset markup the frame wizard writes: a layout's lines with the sizes, page attributes and
// frame elements filled in from the details page's fields.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dravik {

// A check box's value: a greyed box counts as ticked wherever a tick counts.
enum class tick { clear, ticked, greyed };

// One size of a frame: its typed text, its unit box and its "Occupy all remaining space" box.
struct frame_size {
    std::string text;
    std::string unit;
    tick takes_rest = tick::clear;
};

struct frame_fields {
    frame_size width;
    frame_size height;
    std::string source;
    std::string name;
    std::string scrolling;
    tick border = tick::ticked;
};

// The attributes every frameset head takes, in the order they are written.
inline constexpr std::array<const char*, 6> frameset_attribute_names = {"onload", "onunload", "class",
                                                                        "id",     "style",    "title"};

struct frameset_fields {
    std::array<frame_fields, 4> frames;
    std::array<std::string, 6> attributes;  // by `frameset_attribute_names`; an empty one is left out
};

// The markup of layout `layout` (0..14), its lines joined by CR LF with none after the last; ""
// for any other number. Every value is written as typed but for its double quotes.
std::string build_frameset_html(int layout, const frameset_fields& fields);

}  // namespace dravik
