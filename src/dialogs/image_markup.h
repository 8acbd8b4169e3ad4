// What the image dialog writes: an img element with its address, size and event scripts,
// optionally inside a link and optionally framed by a one-cell border table.
#pragma once

#include <array>
#include <string>

#include "shared/event_scripts.h"

namespace dravik {

// The events list of the image dialog, in list order: entry i writes the script at position i.
inline constexpr std::array<const char*, 10> image_events{
    "onclick", "ondblclick", "onmousedown", "onmouseup", "onmouseover",
    "onmousemove", "onmouseout", "onkeypress", "onkeydown", "onkeyup",
};

// The dialog's fields as they stand.
struct image_fields {
    std::string image_address;  // src
    bool size = false;          // "Size" ticked: the size is written when both boxes hold text
    std::string width;
    std::string height;
    std::string link_address;  // href; empty writes no link
    std::string target;        // the target box's text: an entry or a frame name
    bool table_border = false;
    std::string border_width;
    std::string border_color;
};

// One line: "<a href=... target=... >" when there is a link, "<img src=..." with height before
// width and the events in list order, ">", "</a>", all inside "<table border=...><tr><td>" and
// "</td></tr></table>" when framed. Every value is quoted safely and otherwise written as typed.
std::string build_image_markup(const image_fields& fields, const event_scripts& scripts);

}  // namespace dravik
