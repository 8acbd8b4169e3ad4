#include "commands/ui/template_site_commands.h"

#include <cstdlib>

#include "commands/site_list.h"
#include "editor/command_table.h"
#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "shared/text_difference.h"
#include "shared/hand_over_values.h"
#include "shared/paths_and_urls.h"
#include "shared/text_files.h"
#include "shell/not_available.h"

namespace dravik {

namespace {

// What a user reads when the engine lacks the service a command needs.
constexpr const char* site_update_caption = "Update All Pages of the Site";
constexpr const char* page_update_caption = "Update Page from Template";
constexpr const char* expand_caption = "Expand Automatic File Lists";

std::string quoted_names(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out.append(out.empty() ? "\"" : ", \"").append(name).append("\"");
    return out;
}

}  // namespace

template_site_commands::template_site_commands(template_site_command_services services, command_registry& commands)
    : services_(std::move(services)) {
    static constexpr command_row<template_site_commands> rows[] = {
        {"mnutopenattached_click", &template_site_commands::mnutopenattached_click},
        {"mnunewsite_click", &template_site_commands::mnunewsite_click},
        {"mnuupdatetsite_click", &template_site_commands::mnuupdatetsite_click},
        {"mnuupdatetempl_click", &template_site_commands::mnuupdatetempl_click},
        {"mnuautofilelist_click", &template_site_commands::mnuautofilelist_click},
        {"mnuexautofilelist_click", &template_site_commands::mnuexautofilelist_click},
        {"mnuautofilename_click", &template_site_commands::mnuautofilename_click},
    };
    register_commands<template_site_commands>(commands, *this, rows);
}

void template_site_commands::mnutopenattached_click() {
    if (!documents().shown_document()) return;
    const std::string_view text = documents().text_editor().text();
    const std::size_t marker = text.find(instance_frame_begin);
    if (marker == std::string_view::npos) return;
    const std::size_t path = marker + instance_frame_begin.size();
    const std::size_t end = text.find('#', path);
    if (end == std::string_view::npos) return;
    services_.files.open_without_dialog(std::string(text.substr(path, end - path)));
}

void template_site_commands::mnunewsite_click() {
    services_.dialogs.show("new_site", "New Site", dialog_showing::modeless);
}

void template_site_commands::mnuupdatetsite_click() {
    open_documents& documents = this->documents();
    if (!documents.shown_document()) return;
    if (!services_.engine.update_site_folder_from_templates) return tell_not_available(services_.prompts, site_update_caption);
    const std::string page = documents.doc_file_path(documents.current_doc_slot());
    if (page.empty() || page == none_text) {
        services_.prompts.show(
            "Please Save the page before trying to Update All Page that are in the same site as this page");
        return;
    }
    if (site_update_running()) return;  // one walk at a time: its log is still filling
    if (!log_) log_ = new frmresultlog(services_.owner, services_.look());
    log_->set_action("Updated the following pages:");
    const char* home = std::getenv("HOME");
    const site_folder_lookup site = site_folder_of_page(services_.program_folder + "sites.xml",
                                                        get_directory_from_path(add_trailing_backslash(page)),
                                                        home ? home : "");
    if (!site.error.empty()) services_.prompts.show(site.error);
    log_->show_over(*services_.owner);
    walk_site(site.folder);
}

// The walk runs off the interface thread, its log filling as it goes; Cancel on the progress bar
// stops it before the next page. Nothing here outlives the log window or the main window.
void template_site_commands::walk_site(const std::string& folder) {
    if (!site_work_) site_work_ = new work_progress(*services_.owner, QStringLiteral("Updating the pages of the site…"));
    const QPointer<frmresultlog> log = log_;
    const QPointer<work_progress> work = site_work_;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto walked_to_end = std::make_shared<bool>(true);
    auto lines = std::make_shared<std::vector<std::string>>();
    const auto update = services_.engine.update_site_folder_from_templates;
    const auto logged = [log, work](const std::string& line) {
        QMetaObject::invokeMethod(
            work,
            [log, work, line] {
                if (!log) return;
                log->append({line});
                work->set_label(QStringLiteral("Updating the pages of the site… %1 done").arg(log->line_count()));
            },
            Qt::QueuedConnection);
    };
    site_work_->start([=] { *walked_to_end = update(folder, *lines, stop.get(), logged); }, [stop] { *stop = true; },
                      [log, work, walked_to_end](bool cancelled) {
                          if (!log) return;
                          if (work && !work->failure().empty()) log->append({"Stopped: " + work->failure()});
                          else if (cancelled || !*walked_to_end) log->append({"Stopped: the pages after these were not updated."});
                          else if (log->line_count() == 0) log->append({"None"});
                      });
}

bool template_site_commands::site_update_running() const { return site_work_ && site_work_->running(); }

void template_site_commands::mnuupdatetempl_click() {
    open_documents& documents = this->documents();
    if (!documents.shown_document()) return;
    const template_services& engine = services_.engine;
    if (!engine.get_instance_template_name || !engine.update_instance_from_template)
        return tell_not_available(services_.prompts, page_update_caption);
    take_macro_snapshot(documents, "Update Site");
    rebuild_from_template();
    record_macro_step(documents);
}

void template_site_commands::rebuild_from_template() {
    const template_services& engine = services_.engine;
    const std::string page(documents().text_editor().text());
    const std::string template_path = engine.get_instance_template_name(page);
    if (template_path == template_routine_failed) return;
    const std::optional<std::string> template_text = read_text_file_or_report(services_.prompts, template_path);
    if (!template_text) return;
    const template_rebuild rebuilt =
        engine.update_instance_from_template(with_crlf_line_ends(*template_text), page, template_path);
    if (rebuilt.text == template_routine_failed) return;
    if (!rebuilt.dropped_regions.empty()) {
        services_.prompts.show("The page was not updated: the template has no place for the text of " +
                               quoted_names(rebuilt.dropped_regions) + ".");
        return;
    }
    replace_shown_text(rebuilt.text, "Update Site");
}

void template_site_commands::mnuautofilelist_click() {
    services_.edit.run("Autofilelist Command", [this] {
        services_.edit.hand_over().last_inserted_text.clear();
        return std::optional<recordable_markup>();
    });
}

void template_site_commands::mnuexautofilelist_click() {
    open_documents& documents = this->documents();
    if (!documents.shown_document()) return;
    if (!services_.engine.execute_auto_filelists) return tell_not_available(services_.prompts, expand_caption);
    const file_list_expansion expanded = services_.engine.execute_auto_filelists(documents.text_editor().text());
    replace_shown_text(expanded.text, expand_caption);
    if (!expanded.message.empty()) services_.prompts.show(expanded.message, message_icon::warning);
}

void template_site_commands::mnuautofilename_click() {
    services_.edit.execute_menu_html_command({"Insert Autofilename Tag", "<!--#autofilename#-->", ""});
}

void template_site_commands::replace_shown_text(std::string_view after, const std::string& caption) {
    open_documents& documents = this->documents();
    if (after == documents.text_editor().text()) return;
    push_undo_record(documents, undo_step(replace_changed_span(documents.text_editor(), after), caption));
}

}  // namespace dravik
