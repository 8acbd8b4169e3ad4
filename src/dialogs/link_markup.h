// What the link dialog writes: the link element, the link picker's answer and the block that
// embeds a Flash movie. Every attribute value is quoted safely; typed link text is text.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// The link dialog's fields as typed; `target` is the target box's text (an entry or a frame name).
struct link_fields {
    std::string url;
    std::string tabindex;
    std::string title;
    std::string accesskey;
    std::string target;
    std::string description;
    std::string selection;  // the page's markup the dialog was opened over (the box starts with its reading text)
};

// "<a", an attribute for each field that is not empty (href, tabindex, title, accesskey, target,
// in this order), " >", the description and "</a>". Without an address it is an anchor without
// href rather than an end tag with no start. The description is the selected markup as it stands
// while the box still shows the selection's reading text, else typed text written as text.
// Nothing at all when every field is empty: an untouched dialog writes no empty link.
std::string build_link_element(const link_fields& fields);

// The link picker's answer: the address, `link_picker_separator` and the description, both as typed.
std::string build_link_picker_answer(std::string_view url, std::string_view description);

// Where a browser without the Flash player gets its installation cabinet (version 6 at least) and
// its download page.
inline constexpr std::string_view flash_player_cabinet =
    "https://fpdownload.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=6,0,0,0";
inline constexpr std::string_view flash_player_download_page = "https://www.adobe.com/go/getflashplayer";

// Four lines, 32 by 32 pixels, the movie's address in the movie parameter and the embed source;
// no line end after the last.
std::string build_flash_block(std::string_view url);

}  // namespace dravik
