// The pages of the options dialog: their list texts, which of them the list offers, and the room
// each page gets in the dialog.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace dravik {

enum class options_page { editor, syntax_coloring, preview_in_browser, shortcuts, custom_tags, live_area, transfer_time };

struct options_page_row {
    std::string_view text;    // the page list's text, which the page choice matches
    options_page page;
    std::string_view window;  // the page window's name
    bool listed;
};

// Every page, the listed ones first in the order the list shows them.
const std::vector<options_page_row>& options_page_rows();

// The page whose text equals `text` exactly (letter case counts); none for any other text.
std::optional<options_page> find_options_page(std::string_view text);

// The name of the page's window ("frm_option2" for the Editor page).
const char* options_page_window(options_page page);

// The page area in twips: the frame less the list panel and 500 across, less the button panel
// and 1500 down.
struct twips_size {
    float width = 0;
    float height = 0;
};
twips_size options_page_size(twips_size frame, float list_panel_width, float button_panel_height);

}  // namespace dravik
