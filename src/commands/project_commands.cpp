/*
 * Keeps one project in memory and runs the commands that work on it. Open and save go through the
 * file dialog and the text form of the project, while adding and removing use the file path of the
 * shown page. Adding and removing change only the project in memory; the project file is written
 * by the save command alone.
 */
#include "commands/project_commands.h"

#include "editor/command_table.h"
#include "shared/file_replace.h"
#include "shared/text_files.h"
#include "shell/not_available.h"

namespace dravik {

project_commands::project_commands(project_command_services services, command_registry& commands)
    : services_(services) {
    static constexpr command_row<project_commands> rows[] = {
        {"mnuprojnew_click", &project_commands::mnuprojnew_click},
        {"mnuopenproj_click", &project_commands::mnuopenproj_click},
        {"mnuprojsave_click", &project_commands::mnuprojsave_click},
        {"mnuaddproj_click", &project_commands::mnuaddproj_click},
        {"mnuadproj_click", &project_commands::mnuadproj_click},
        {"mnuremproj_click", &project_commands::mnuremproj_click},
        {"mnupmap_click", &project_commands::mnupmap_click},
        {"mnuprojmap_click", &project_commands::mnuprojmap_click},
    };
    // The commands are registered for this very object, so it has to live as long as they can be
    // run.
    register_commands<project_commands>(commands, *this, rows);
}

void project_commands::mnuprojnew_click() {
    const std::optional<std::string> base =
        services_.prompts.input_box("Please enter the Project's Base Internet Address", program_title, "");
    // Only a missing answer stops here; an empty text is taken as the address, and the file list
    // is emptied with it.
    if (!base) return;
    project_.project_base_address = *base;
    project_.file_list().clear();
}

std::optional<std::string> project_commands::chosen_project_file(bool save) {
    common_file_dialog& dialog = services_.editdialog;
    // The dialog is shared with other uses, so the filter is set again before each showing.
    dialog.filter = project_file_filter;
    // A dialog confirmed without a file name counts as cancelled, so callers never get an empty
    // path.
    if (!(save ? dialog.show_save() : dialog.show_open()) || dialog.file_name.empty()) return std::nullopt;
    return dialog.file_name;
}

void project_commands::mnuopenproj_click() {
    const std::optional<std::string> path = chosen_project_file(false);
    if (!path) return;
    const file_read_result read = read_whole_file(*path);
    if (!read.ok) {
        services_.prompts.show("The project file " + *path + " could not be read: " + read.error);
        return;
    }
    project_file_contents contents = read_project_file_text(read.bytes);
    if (!contents.ok) {
        services_.prompts.show("The file " + *path + " is not a project file: " + contents.fault + ".");
        return;
    }
    // Both ways to fail have returned by now, so the address and the list are replaced together or
    // not at all.
    project_.project_base_address = std::move(contents.base_address);
    project_.file_list() = std::move(contents.file_list);
    // Opening may show messages while the list is walked: walk a copy.
    const std::string list = project_.file_list();
    // The entries are views into the copy, which must last through the loop. Empty entries are
    // ordinary here: the add commands leave one after a closing ";" or before a leading one.
    for (const std::string_view entry : file_list_entries(list))
        if (!entry.empty()) services_.files.open_without_dialog(std::string(entry));
}

void project_commands::mnuprojsave_click() {
    const std::optional<std::string> path = chosen_project_file(true);
    if (!path) return;
    const file_write_result written =
        write_file_replacing(*path, project_file_text(project_.project_base_address, project_.file_list()));
    if (!written.ok) services_.prompts.show("Error while saving file " + *path + " : " + written.error);
}

std::optional<std::string> project_commands::saved_page_path() {
    open_documents& documents = services_.documents;
    if (!documents.shown_document()) return std::nullopt;
    if (!documents.doc_has_file(documents.current_doc_slot())) {
        const message_answer save = services_.prompts.message_box(
            "You have to save the web page first . Do you want to save it ? ", message_buttons::yes_no,
            message_icon::none);
        // Without a file there is no path to list, so both declining and a save that reports
        // failure end with nothing.
        if (save != message_answer::yes || !documents.hooks().save_document_as()) return std::nullopt;
    }
    // The path is asked for only now because a page saved just above got its file in that step.
    return documents.doc_file_path(documents.current_doc_slot());
}

void project_commands::mnuaddproj_click() {
    const std::optional<std::string> path = saved_page_path();
    if (!path || file_list_holds(project_.file_list(), *path)) return;
    // The ";" goes after each path, so adding "a" and then "b" to an empty list gives "a;b;".
    project_.file_list() += *path + ";";
}

void project_commands::mnuadproj_click() {
    const std::optional<std::string> path = saved_page_path();
    // With the ";" in front, adding "b" to "a;" gives "a;;b". The empty entry between them is
    // skipped when the project is opened.
    if (path) project_.file_list() += ";" + *path;
}

void project_commands::mnuremproj_click() {
    open_documents& documents = services_.documents;
    if (!documents.shown_document()) return;
    std::optional<std::string> rest =
        file_list_without(project_.file_list(), documents.doc_file_path(documents.current_doc_slot()));
    // Only the first matching entry is dropped, so a page that mnuadproj_click listed twice stays
    // listed once. A page not in the list leaves it as it is.
    if (rest) project_.file_list() = std::move(*rest);
}

void project_commands::mnupmap_click() { tell_not_available(services_.prompts, "Project Map"); }

void project_commands::mnuprojmap_click() {
    services_.hand_over.dialog_answer = "PROJECT";
    mnupmap_click();
}

}  // namespace dravik
