/*
 * Holds one fixed table of the options pages and answers lookups by text or by page from it. Both
 * lookups search every row, so a page not marked as listed is still found by its exact text.
 */
#include "options/options_pages.h"

namespace dravik {

const std::vector<options_page_row>& options_page_rows() {
    static const std::vector<options_page_row> rows{
        {"Editor", options_page::editor, "frm_option2", true},
        {"Syntax coloring", options_page::syntax_coloring, "frm_option1", true},
        {"Preview in browser", options_page::preview_in_browser, "frm_option3", true},
        {"Shortcuts", options_page::shortcuts, "frm_option6", true},
        {"Custom Tags", options_page::custom_tags, "frm_option7", true},
        {"Live Area", options_page::live_area, "frm_option4", false},
        {"Transfer Time", options_page::transfer_time, "frm_option5", false},
    };
    return rows;
}

std::optional<options_page> find_options_page(std::string_view text) {
    for (const options_page_row& row : options_page_rows())
        if (row.text == text) return row.page;
    return std::nullopt;
}

const char* options_page_window(options_page page) {
    for (const options_page_row& row : options_page_rows())
        if (row.page == page) return row.window.data();
    return "";
}

twips_size options_page_size(twips_size frame, float list_panel_width, float button_panel_height) {
    // A 10000 by 8000 frame with a 2500 list panel and a 1000 button panel leaves 7000 by 5500.
    return {frame.width - list_panel_width - 500, frame.height - button_panel_height - 1500};
}

}  // namespace dravik
