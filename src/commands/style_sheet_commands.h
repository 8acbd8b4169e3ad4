// The CSS menu's Style Tag and External Style Sheet: a style element, or a link to a chosen
// style-sheet file, put into the page head (a head is made when the page has none). Their
// blocks separate lines with CR LF, the line end every opened page has.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "commands/recordable_edit.h"
#include "shared/common_file_dialog.h"
#include "shell/command_registry.h"

namespace dravik {

// A CR LF, `content`, then `in_head_end`: what goes in at the head insertion point (behind the
// charset declaration, in the head a browser implies when the page writes none).
std::string head_block(std::string_view content, std::string_view in_head_end);

class style_sheet_commands {
public:
    style_sheet_commands(recordable_edit& edit, common_file_dialog& editdialog) : edit_(edit), editdialog_(editdialog) {}

    void mnu_css_styletag_click();
    // Asks for the file through the shared file dialog, whose title, filter and filter index are
    // put back afterwards; Cancel changes nothing.
    void mnu_css_external_click();

    void register_in(command_registry& commands);

private:
    void insert_block(const std::string& caption, std::string_view content, std::string_view in_head_end);

    recordable_edit& edit_;
    common_file_dialog& editdialog_;
};

}  // namespace dravik
