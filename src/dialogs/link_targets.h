// The target choices of the link fields (link dialog and image dialog): what each entry writes
// into the target attribute. Any other text, a frame name the user typed, is written as typed.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dravik {

struct link_target {
    const char* entry;  // as the list shows it
    const char* value;  // as the markup writes it
};

// In list order.
inline constexpr std::array<link_target, 4> link_targets{{
    {"Parent frame ( _parent )", "_parent"},
    {"Same frame ( _self )", "_self"},
    {"New browser window ( _blank )", "_blank"},
    {"Whole page ( _top )", "_top"},
}};

// The value an entry stands for; any other text unchanged.
std::string link_target_value(std::string_view text);

}  // namespace dravik
