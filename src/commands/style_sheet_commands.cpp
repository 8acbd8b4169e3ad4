/*
 * Puts a style element or a style-sheet link into the page head. Both commands build their markup
 * and hand it to insert_block, which finds the place and leaves snapshot, insertion, macro step
 * and undo record to the shared edit. The link command first asks for a file through a dialog it
 * shares with other users.
 */
#include "commands/style_sheet_commands.h"

#include "editor/command_table.h"
#include "shared/ascii_case.h"
#include "shared/attribute_escape.h"
#include "shared/document_paths.h"
#include "shared/head_insertion.h"

namespace dravik {

std::string head_block(std::string_view content, std::string_view in_head_end) {
    // Appended piece by piece: GCC 12 at -O2 takes a literal put in front of a string for a possible overflow.
    std::string block("\r\n");
    block += content;
    block += in_head_end;
    return block;
}

void style_sheet_commands::insert_block(const std::string& caption, std::string_view content,
                                        std::string_view in_head_end) {
    edit_.run(caption, [&] {
        // Worked out inside the callback, so it runs only when a document is shown. The closing
        // text stays empty, which leaves the caret behind the whole block.
        const std::size_t at = head_insertion_point(edit_.shown().text());
        return std::optional<recordable_markup>(recordable_markup{.opening = head_block(content, in_head_end),
                                                                  .placement = {.at = at},
                                                                  .focus = false});
    });
}

void style_sheet_commands::mnu_css_styletag_click() {
    insert_block("Insert Style Tag", "<style type=\"text/css\">\r\n</style>", "");
}

void style_sheet_commands::mnu_css_external_click() {
    // Checked before run does so, because the dialog must not open without a page and the link
    // address needs the document's file name.
    const clscodewindow* document = edit_.documents().shown_document();
    if (!document) return;
    const std::string title = editdialog_.title;
    const std::string filter = editdialog_.filter;
    const int filter_index = editdialog_.filter_index;
    editdialog_.title = "Please select an external stylesheet";
    editdialog_.filter = "CSS Files (*.css)|*.css|All Files (*.*)|*.*";
    editdialog_.filter_index = 1;
    // An empty name after the dialog is taken as Cancel, so a name left from an earlier use has to
    // go first.
    editdialog_.file_name.clear();
    editdialog_.show_open();
    // Restored ahead of the Cancel return, so that both ways out leave the shared dialog's
    // settings as they were.
    editdialog_.title = title;
    editdialog_.filter = filter;
    editdialog_.filter_index = filter_index;
    if (editdialog_.file_name.empty()) return;
    const std::string address = calculate_link_path(document->FILENAME, editdialog_.file_name, false);
    const std::string link =
        "<link type=\"text/css\" rel=\"stylesheet\" href=\"" + escape_attribute_value(address) + "\">";
    // The trailing CR LF puts whatever followed the insertion point on a line of its own.
    insert_block("Insert External Style Sheet", link, "\r\n");
}

void style_sheet_commands::register_in(command_registry& commands) {
    static constexpr command_row<style_sheet_commands> rows[] = {
        {"mnu_css_styletag_click", &style_sheet_commands::mnu_css_styletag_click},
        {"mnu_css_external_click", &style_sheet_commands::mnu_css_external_click},
    };
    register_commands<style_sheet_commands>(commands, *this, rows);
}

}  // namespace dravik
