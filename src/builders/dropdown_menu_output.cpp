/*
 * Puts a finished drop-down menu into the edited page and writes the files it depends on. Output
 * happens in two stages: `prepare_dropdown_output` checks the request and builds all contents in
 * memory, then `write_dropdown_output` stores them, so a bad name or unreadable template is found
 * before anything is written. The preview takes a shorter path and writes straight into the
 * program folder. Failures come back as message text, with an empty string meaning success.
 */
#include "builders/dropdown_menu_output.h"

#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "commands/recordable_edit.h"
#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "shared/ascii_case.h"
#include "shared/file_replace.h"
#include "shared/head_insertion.h"
#include "shared/text_files.h"

namespace dravik {

namespace {

std::string opening_failure(const std::string& path, const std::string& error) {
    return "Error while opening file : " + path + " " + error;
}

}  // namespace

head_insertion plan_head_insertion(std::string_view page, std::string_view style_file) {
    const std::string link = style_sheet_link(style_file);
    return {head_insertion_point(page), "\r\n" + link + "\r\n"};
}

void insert_dropdown_menu(open_documents& documents, hand_over_values& hand_over, std::string_view menu,
                          std::string_view style_file) {
    editor& text = documents.text_editor();
    // A full copy from before both insertions; the single undo step is made from the difference to
    // it.
    const std::string before(text.text());
    // Read before the link goes in, because that insertion can move the text and the selection.
    const text_range selected = text.selection();
    const head_insertion head = plan_head_insertion(text.text(), style_file);
    insert_markup(documents, hand_over, head.text, {.at = head.place, .remember = false});
    // Moves the user's selection along with the text. With the link's 40 characters inserted at
    // 50, a selection starting at 120 now starts at 160; one from 40 to 60 keeps its start and
    // grows from 20 to 60 characters; one ending at or before 50 stays as it was.
    text_range menu_place = selected;
    if (selected.start >= head.place)
        menu_place.start += head.text.size();
    else if (selected.end() > head.place)
        menu_place.length += head.text.size();  // the head text went inside the selection: it goes with it
    text.set_selection(menu_place);
    insert_markup(documents, hand_over, menu);
    // The link in the head and the menu are one insertion: one Undo takes both away.
    push_change_since(documents, before, "Insert Dropdown Menu");
    // The editor changed behind a modal window: its line numbers follow only the next key.
    documents.hooks().drawnumbers();
}

// Holds the name to a single entry of the output folder: a "/" or ".." could lead elsewhere.
bool is_plain_file_name(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

// Writes nothing. The checks run from names to templates to folder, and the first failure is
// returned without files.
prepared_dropdown_output prepare_dropdown_output(const dropdown_output_request& request) {
    for (const std::string* name : {&request.style_file, &request.hover_file})
        if (!is_plain_file_name(*name))
            return {std::nullopt, "The output file name \"" + *name +
                                      "\" must be a plain file name: not empty, without \"/\" or control characters, and neither \".\" nor \"..\"."};
    // Both files go into the same folder, so with equal names the second write would replace the
    // first.
    if (request.style_file == request.hover_file)
        return {std::nullopt, "The style file and the hover file need different names."};
    const std::string template_path = request.program_folder + dropdown_template_file;
    const file_read_result sheet = read_whole_file(template_path);
    if (!sheet.ok) return {std::nullopt, opening_failure(template_path, sheet.error)};
    const std::string hover_path = request.program_folder + dropdown_hover_file;
    // Not const, unlike `sheet`, because its bytes are moved into the result below.
    file_read_result hover = read_whole_file(hover_path);
    if (!hover.ok) return {std::nullopt, opening_failure(hover_path, hover.error)};
    std::error_code ec;
    // The error code form reports a missing folder as false instead of throwing. Creating an entry
    // in a folder takes both write and search permission, hence the two flags.
    if (request.output_folder.empty() || !std::filesystem::is_directory(request.output_folder, ec) ||
        ::access(request.output_folder.c_str(), W_OK | X_OK) != 0)
        return {std::nullopt, "The folder " + request.output_folder + " cannot be written to."};
    dropdown_output_files files;
    // The parts are simply joined and the name holds no "/", so the folder must end with one:
    // "/srv/site/" and "menu.css" give "/srv/site/menu.css".
    files.style_sheet_path = request.output_folder + request.style_file;
    files.style_sheet = name_hover_file(fill_dropdown_template(sheet.bytes, request.colours), request.hover_file) + "\r\n";
    files.hover_path = request.output_folder + request.hover_file;
    files.hover_bytes = std::move(hover.bytes);
    return {std::move(files), ""};
}

std::string write_dropdown_output(const dropdown_output_files& files) {
    // The pairs hold pointers, so the file contents are not copied for the loop. The style sheet
    // goes first, and it stays on disk if the hover file then fails.
    for (const auto& [path, bytes] : {std::pair{&files.style_sheet_path, &files.style_sheet},
                                      std::pair{&files.hover_path, &files.hover_bytes}}) {
        const file_write_result written = write_file_replacing(*path, *bytes, false, link_handling::replace);
        if (!written.ok) return "Error while writing file " + *path + " " + written.error;
    }
    return "";
}

// Applies the colours but leaves the template's own hover file address in place, since no output
// name is chosen for a preview.
dropdown_preview_files write_dropdown_preview(const std::string& program_folder, std::string_view menu,
                                              const dropdown_colours& colours) {
    const std::string template_path = program_folder + dropdown_template_file;
    const file_read_result sheet = read_whole_file(template_path);
    if (!sheet.ok) return {"", opening_failure(template_path, sheet.error)};
    const std::string page_path = program_folder + dropdown_preview_file;
    for (const auto& [path, bytes] :
         {std::pair{page_path, dropdown_preview_page(menu)},
          std::pair{program_folder + dropdown_preview_sheet, fill_dropdown_template(sheet.bytes, colours) + "\r\n"}}) {
        const file_write_result written = write_file_replacing(path, bytes);
        if (!written.ok) return {"", "Error while writing file " + path + " " + written.error};
    }
    // The page's path is returned only after both files are written; on a failure it is empty,
    // even when the page itself was already stored.
    return {page_path, ""};
}

}  // namespace dravik
