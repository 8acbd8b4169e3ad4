// What the drop-down menu builder's OK does to the page and beside it: the style sheet's link
// put into the head (a head made when there is none) and the menu in place of the selection, each
// with its own undo record; the style sheet and the hover file written into the page's folder.
// Everything that could fail is checked before anything changes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "builders/dropdown_menu_markup.h"
#include "editor/open_documents.h"
#include "shared/hand_over_values.h"

namespace dravik {

// The shipped files and the preview's files, relative to the program folder.
inline constexpr const char* dropdown_template_file = "basic/dropdownmenu/dropdownmenu_default.css";
inline constexpr const char* dropdown_hover_file = "basic/dropdownmenu/csshover.htc";
inline constexpr const char* dropdown_preview_file = "basic/dropdownmenu/temp_menu.html";
inline constexpr const char* dropdown_preview_sheet = "basic/dropdownmenu/dropdownmenu.css";

// The head text and where it goes: the head's insertion point (behind its charset declaration); else a head of its
// own right after the first "<html>" (any case); else at the start.
struct head_insertion {
    std::size_t place = 0;
    std::string text;
    bool operator==(const head_insertion&) const = default;
};
head_insertion plan_head_insertion(std::string_view page, std::string_view style_file);

// Puts the head text and then the menu in, each coloured, and pushes "Insert CSS Style" and then
// "Insert Dropdown Menu", each describing exactly its own change. The menu replaces what was
// selected, wherever the head text went; it is left as `last_inserted_text`.
void insert_dropdown_menu(open_documents& documents, hand_over_values& hand_over, std::string_view menu,
                          std::string_view style_file);

// True for a name that stays inside the folder it is joined to and is one file name: not empty, no
// "/" and no control character (a line break, a NUL), nor "." or "..".
bool is_plain_file_name(std::string_view name);

struct dropdown_output_request {
    std::string program_folder;  // ending with "/"
    std::string output_folder;   // the page's folder, ending with "/"
    std::string style_file;
    std::string hover_file;
    dropdown_colours colours;
};

// The two files as they will be written.
struct dropdown_output_files {
    std::string style_sheet_path;
    std::string style_sheet;
    std::string hover_path;
    std::string hover_bytes;
};

struct prepared_dropdown_output {
    std::optional<dropdown_output_files> files;
    std::string error;  // why nothing may be written, when there are no files
};

// Checks the names, reads the template and the hover file and checks that the folder can be
// written to; changes nothing.
prepared_dropdown_output prepare_dropdown_output(const dropdown_output_request& request);
// Writes both files, each replacing its name only (see link_handling::replace); "" when both were
// written, else what failed.
std::string write_dropdown_output(const dropdown_output_files& files);

// Writes the preview page and its style sheet into the program folder; answers the page's path,
// or the failure.
struct dropdown_preview_files {
    std::string page_path;
    std::string error;
};
dropdown_preview_files write_dropdown_preview(const std::string& program_folder, std::string_view menu,
                                              const dropdown_colours& colours);

}  // namespace dravik
