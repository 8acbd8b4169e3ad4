/*
 * Runs two commands on the shown page: updating the site folder it belongs to, and expanding its
 * automatic file lists. The first finds the folder through the site list and writes the outcome to
 * a log window that later runs reuse while it exists. The second edits the page's text and adds an
 * undo record. Both do nothing when no document is shown.
 */
#include "templates/ui/template_commands.h"

#include <filesystem>

#include "editor/command_table.h"
#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "shared/hand_over_values.h"
#include "shared/paths_and_urls.h"
#include "shared/xml_routines.h"
#include "templates/site_update.h"
#include "shared/text_difference.h"

namespace dravik {

template_commands::template_commands(template_command_services services, command_registry& commands)
    : services_(std::move(services)) {
    static constexpr command_row<template_commands> rows[] = {
        {"mnuupdatetsite_click", &template_commands::mnuupdatetsite_click},
        {"mnuexautofilelist_click", &template_commands::mnuexautofilelist_click},
    };
    register_commands<template_commands>(commands, *this, rows);
}

// Takes the first Site in file order whose Folder text occurs in the page's path. A missing list
// gives "" silently, while an unreadable one is reported first.
std::string template_commands::site_folder_of(const std::string& page_folder) {
    const std::string path = services_.program_folder + "sites.xml";
    if (!std::filesystem::exists(path)) return "";
    pugi::xml_document sites;
    std::string error;
    if (!load_xml_file(sites, path, error)) {
        services_.prompts.show("The site list " + path + " could not be read: " + error);
        return "";
    }
    for (pugi::xml_node site : sites.first_child().children("Site")) {
        const std::string folder = get_xml_node_text(site, "Folder", "");
        if (page_folder.find(folder) != std::string::npos) return folder;
    }
    return "";
}

void template_commands::mnuupdatetsite_click() {
    open_documents& documents = services_.documents;
    if (!documents.shown_document()) return;
    const std::string page = documents.doc_file_path(documents.current_doc_slot());
    if (page.empty() || page == none_text) {
        services_.prompts.show(
            "Please Save the page before trying to Update All Page that are in the same site as this page");
        return;
    }
    // log_ is a QPointer, so it turns null when the window is destroyed, and the next run then
    // makes a new one.
    if (!log_) log_ = new frmresultlog(services_.owner, services_.look());
    log_->set_action("Updated the following pages:");
    site_update_log lines;
    update_site_folder_from_templates(site_folder_of(get_directory_from_path(add_trailing_backslash(page))), lines);
    log_->append(lines);
    // The count is taken after the new lines are added, so "None" appears just when the log holds
    // no line at all.
    if (log_->line_count() == 0) log_->append({"None"});
    log_->show_over(*services_.owner);
}

void template_commands::mnuexautofilelist_click() {
    open_documents& documents = services_.documents;
    if (!documents.shown_document()) return;
    const auto_file_list_result result = execute_auto_filelists(documents.text_editor().text(), pending_);
    // Unchanged text gets no undo record. The message is separate: it can come with or without a
    // change.
    if (result.text != documents.text_editor().text()) {
        const text_change change = replace_changed_span(documents.text_editor(), result.text);
        // undo_step takes the inserted text before the removed one here.
        push_undo_record(documents, undo_step(change.start, change.inserted, change.removed, "Expand Automatic File Lists"));
    }
    if (!result.message.empty()) services_.prompts.show(result.message, message_icon::warning);
}

}  // namespace dravik
