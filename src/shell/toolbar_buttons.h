// The insert toolbar's pages and buttons: where each button stands, its tooltip and its picture.
#pragma once

#include <span>
#include <string_view>

namespace dravik {

// Where a button's picture comes from.
enum class picture_source {
    menu_icons,     // the menus' image list, by key
    toolbar_arrows, // the toolbar's own image list, by key
    own,            // a picture designed for the button, by name
};

struct toolbar_button {
    int index;  // place in the button array (0 to 64; there is no button 52)
    int page;   // page of the toolbar, from 0; -1 for the button on the main window itself
    int left;   // twips from the page's left edge (from the main window's for page -1)
    std::string_view tooltip;  // also the button's identity for the click dispatch
    picture_source source;
    std::string_view picture;
};

inline constexpr int toolbar_page_count = 9;
inline constexpr int toolbar_highest_index = 64;
// The button that stands on the main window, on no page.
inline constexpr int preview_webpage_button = 51;

// Page captions in order; " Frames" has its leading blank.
std::string_view toolbar_page_caption(int page);
// The picture shown beside a page's caption (a key of the menus' image list).
std::string_view toolbar_page_picture(int page);

// Every button, page by page from left to right, the main window's button last.
std::span<const toolbar_button> toolbar_buttons();

// Design sizes in twips.
inline constexpr int toolbar_button_size = 345;
inline constexpr int toolbar_button_top = 360;  // below the top of the tab strip

}  // namespace dravik
