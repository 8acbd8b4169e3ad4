#include "editor/open_documents.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "editor/recovery_copies.h"
#include "editor/undo_menu.h"
#include "editor/preview_copies.h"
#include "shared/page_title.h"
#include "shared/paths_and_urls.h"
#include "shared/scoped_switch.h"
#include "shared/text_files.h"

namespace dravik {

namespace {

// The menus and File's items that only make sense with a document open; the File menu stays.
struct top_menu {
    menu_bar_id bar;
    const char* key;
};
// The menus whose every command works on a page; Help and the others stay usable with none open.
constexpr top_menu editing_menus[] = {
    {menu_bar_id::SmartMenuXP1, "8mnuedit"},        {menu_bar_id::SmartMenuXP1, "8mnuinsert"},
    {menu_bar_id::SmartMenuXP1, "8mnuview"},        {menu_bar_id::SmartMenuXP2, "8mnuformat"},
    {menu_bar_id::SmartMenuXP2, "8mnutableparent"}, {menu_bar_id::SmartMenuXP2, "8mnuformel"},
    {menu_bar_id::SmartMenuXP2, "mnuframes"},       {menu_bar_id::SmartMenuXP2, "8mnucss"},
    {menu_bar_id::SmartMenuXP2, "8mnudocument"},    {menu_bar_id::SmartMenuXP2, "8mnutags"},
    {menu_bar_id::SmartMenuXP3, "8mnucustomtags"},
    // File's commands on the shown page, which with none would do nothing.
    {menu_bar_id::SmartMenuXP1, "mnuclose"},        {menu_bar_id::SmartMenuXP1, "mnucloseall"},
    {menu_bar_id::SmartMenuXP1, "mnusave"},         {menu_bar_id::SmartMenuXP1, "mnusaveas"},
    {menu_bar_id::SmartMenuXP1, "mnusaveall"},      {menu_bar_id::SmartMenuXP1, "mnufile_fileinfo"},
    {menu_bar_id::SmartMenuXP1, "mnuprintcode"},    {menu_bar_id::SmartMenuXP1, "mnuexternalpreview"},
};

}  // namespace

std::string untitled_document_name(int number) { return "Untitiled-" + std::to_string(number) + ".html"; }

open_documents::open_documents(document_services services, document_hooks hooks)
    : services_(std::move(services)), hooks_(std::move(hooks)) {
    services_.shown.add_change_listener([this] { mark_modified(); });
}

void open_documents::mark_modified() {
    if (quiet_) return;
    if (clscodewindow* record = shown_document()) {
        record->modified_without_save = true;
        ++record->text_changes;
    }
}

clscodewindow* open_documents::shown_document() {
    if (current_doc_index_ < 1 || current_doc_index_ > static_cast<int>(code_window_col_.size())) return nullptr;
    return &code_window_col_[current_doc_index_ - 1];
}

clscodewindow* open_documents::document_numbered(std::int32_t number) {
    const auto found = std::find_if(code_window_col_.begin(), code_window_col_.end(),
                                    [number](const clscodewindow& record) { return record.number == number; });
    return found == code_window_col_.end() ? nullptr : &*found;
}

void open_documents::store_state(clscodewindow& record) {
    record.first_visible_line = services_.shown.first_visible_line();
    record.rtfText = services_.shown.rich_text_in({0, services_.shown.length()});
    record.selstart = services_.shown.selection().start;
}

void open_documents::new_untitled_document() {
    // A missing or unreadable page is reported by the reader; the document then starts empty.
    const std::string text = with_crlf_line_ends(
        read_text_file(services_.prompts, services_.program_folder + "basic/blank.html"));
    start_document(text);
    hooks_.colorize_visible();
    clscodewindow record = untitled_record();
    record.start_text = text;
    append_record(std::move(record));
    hooks_.fix_bookmarks_menu();
    refresh_undo_menu();
    hooks_.show_page_title(get_document_title(services_.shown.text()));
    hooks_.drawnumbers();
}

void open_documents::mnunew_Click() {
    const std::optional<new_document_start> chosen = hooks_.new_document_chooser();
    if (!chosen) return;
    start_document(with_crlf_line_ends(chosen->text));
    hooks_.show_page_title(get_document_title(services_.shown.text()));
    hooks_.colorize_visible();
    clscodewindow record = untitled_record();
    record.start_text = std::string(services_.shown.text());
    record.encoding = chosen->encoding;
    // A new document is written with CR LF, whatever line ends its template's file has.
    record.encoding.line_ends = line_end_style::crlf;
    append_record(std::move(record));
    hooks_.fix_bookmarks_menu();
    refresh_undo_menu();
    hooks_.drawnumbers();
}

clscodewindow& open_documents::add_document(std::string text, clscodewindow record) {
    start_document(std::move(text));
    append_record(std::move(record));
    return code_window_col_.back();
}

void open_documents::start_document(std::string text) {
    if (!enabled_controls_) enable_editing_controls();
    ++doc_slot_counter_;
    if (clscodewindow* before = shown_document()) store_state(*before);
    const scoped_switch loading(quiet_);
    services_.shown.take_text(std::move(text));
}

clscodewindow open_documents::untitled_record() {
    clscodewindow record;
    record.modified_without_save = true;
    record.FILENAME = take_untitled_name();
    record.new_doc = true;
    return record;
}

void open_documents::append_record(clscodewindow record) {
    document_tabs& tabs = services_.tabs;
    record.tab_index = tabs.count() + 1;
    record.number = ++documents_opened_;
    tabs.add(get_filename_from_path(record.FILENAME));
    code_window_col_.push_back(std::move(record));

    current_doc_index_ = static_cast<int>(code_window_col_.size());
    current_tab_index_ = tabs.count();
    tabs.select(current_tab_index_);
    current_doc_slot_ = current_doc_index_ - 1;
    if (static_cast<int>(tab_doc_slots_.size()) < tabs.count()) tab_doc_slots_.resize(tabs.count());
    tab_doc_slots_[tabs.count() - 1] = current_doc_slot_;
    follow_in_previews();
}

void open_documents::ebtab_TabClick(int tab) {
    if (tab < 1 || tab > static_cast<int>(code_window_col_.size())) return;
    if (!enabled_controls_) enable_editing_controls();
    services_.tabs.select(tab);
    // The record at position p has tab p, so the documents need no search.
    if (tab != current_tab_index_ || !shown_document()) {
        if (clscodewindow* before = shown_document()) store_state(*before);
        current_tab_index_ = tab;
        show_tab(tab);
    } else {
        // The tab already shown: its document is the editor's text as it stands.
        follow_shown_document();
    }
}

void open_documents::show_tab(int tab) {
    current_doc_index_ = tab;
    code_window_show(current_doc_index_);
    follow_shown_document();
}

void open_documents::follow_shown_document() {
    current_doc_slot_ = current_doc_index_ - 1;
    hooks_.shown_document_changed();
    hooks_.show_page_title(get_document_title(services_.shown.text()));
    refresh_undo_menu();
    follow_in_previews();
    hooks_.drawnumbers();
}

void open_documents::follow_in_previews() {
    switch (hooks_.view_mode()) {
        case 3: hooks_.switch_to_preview_view(); break;
        case 2: hooks_.switch_to_split_view(); break;
        default: break;
    }
}

void open_documents::code_window_show(int index) {
    if (index < 1 || index > static_cast<int>(code_window_col_.size())) return;
    clscodewindow& record = code_window_col_[index - 1];
    {
        const scoped_switch showing(quiet_);
        services_.shown.set_rich_text(std::exchange(record.rtfText, {}));
    }
    hooks_.show_page_title(record.pagetitle);
    services_.shown.set_selection({record.selstart, 0});
    services_.shown.set_first_visible_line(record.first_visible_line);
    hooks_.fix_bookmarks_menu();
}

bool open_documents::close_current_document(bool force) {
    clscodewindow* record = shown_document();
    if (!record) {
        hooks_.show_page_title("");
        return true;
    }
    const bool untouched = record->new_doc && record->start_text && services_.shown.text() == *record->start_text;
    if (record->modified_without_save && !force && !untouched) {
        const bool never_saved = record->new_doc;
        const std::string question = never_saved
                                         ? "Do you want to save the document to a file ? "
                                         : "Do you want to save the changes to " + record->FILENAME + " ?";
        const message_answer answer =
            services_.prompts.message_box(question, message_buttons::yes_no_cancel, message_icon::question);
        // Backing out of the question keeps the document, as a cancelled save does.
        if (answer == message_answer::cancel) return false;
        if (answer == message_answer::yes) {
            const bool saved = never_saved ? hooks_.save_document_as() : hooks_.save_document();
            if (!saved) return false;
            record = shown_document();
            if (!record) return true;
        }
    }
    const int position = current_doc_index_;
    hooks_.show_page_title("");
    remove_preview_copy(record->tempFilename);
    remove_preview_copy(record->outside_copy);
    remove_recovery_copy(record->recovery_copy);
    if (!record->FILENAME.empty() && !record->new_doc) hooks_.add_recent_file(record->FILENAME);

    const int closed_tab = record->tab_index;
    services_.tabs.remove(closed_tab);
    for (clscodewindow& later : code_window_col_)
        if (later.tab_index > closed_tab) --later.tab_index;
    code_window_col_.erase(code_window_col_.begin() + (position - 1));
    remove_slot(position - 1);
    hooks_.document_closed();

    const int remaining = services_.tabs.count();
    if (remaining > 0) {
        // The editor still holds the closed document, which is dropped, not stored.
        current_tab_index_ = std::min(closed_tab, remaining);
        services_.tabs.select(current_tab_index_);
        show_tab(current_tab_index_);
    } else {
        current_doc_index_ = 0;
        current_doc_slot_ = -1;
        const scoped_switch emptying(quiet_);
        services_.shown.set_text("");
        disable_editing_controls();
    }
    return true;
}

// The documents after a closed one move down a position, and so a slot: their entries go with them.
void open_documents::remove_slot(int slot) {
    if (slot >= 0 && slot < doc_slot_count) {
        std::move(doc_file_paths_.begin() + slot + 1, doc_file_paths_.end(), doc_file_paths_.begin() + slot);
        std::move(doc_has_file_.begin() + slot + 1, doc_has_file_.end(), doc_has_file_.begin() + slot);
        doc_file_paths_.back().clear();
        doc_has_file_.back() = false;
    }
    if (slot < static_cast<int>(tab_doc_slots_.size()) && tab_doc_slots_.size() > 1)
        tab_doc_slots_.erase(tab_doc_slots_.begin() + slot);
    for (std::int32_t& entry : tab_doc_slots_)
        if (entry > slot) --entry;
}

bool open_documents::close_all_documents(bool force) {
    if (code_window_col_.empty()) return true;
    // The shown document lives in the editor, which the first switch stores or keeps.
    for (int n = services_.tabs.count(); n > 0; --n) {
        ebtab_TabClick(1);
        if (!close_current_document(force)) return false;
    }
    disable_editing_controls();
    return true;
}

void open_documents::enable_editing_controls() {
    hooks_.set_editing_controls(true);
    set_top_menus_enabled(true);
    enabled_controls_ = true;
}

void open_documents::disable_editing_controls() {
    hooks_.set_editing_controls(false);
    set_top_menus_enabled(false);
    enabled_controls_ = false;
}

void open_documents::set_top_menus_enabled(bool enabled) {
    for (const top_menu& menu : editing_menus) {
        menu_bar_model& bar = services_.bars[menu.bar];
        if (bar.find(menu.key) >= 0) bar.set_enabled(menu.key, enabled);
    }
}

void open_documents::refresh_undo_menu() {
    current_doc_slot_ = current_doc_index_ - 1;
    dravik::refresh_undo_menu(services_.bars.SmartMenuXP1, shown_document());
}

std::string open_documents::doc_file_path(int slot) const {
    return slot >= 0 && slot < doc_slot_count ? doc_file_paths_[slot] : std::string();
}

bool open_documents::doc_has_file(int slot) const { return slot >= 0 && slot < doc_slot_count && doc_has_file_[slot]; }

void open_documents::set_doc_file_path(int slot, std::string path) {
    if (slot >= 0 && slot < doc_slot_count) doc_file_paths_[slot] = std::move(path);
}

void open_documents::set_doc_has_file(int slot, bool has_file) {
    if (slot >= 0 && slot < doc_slot_count) doc_has_file_[slot] = has_file;
}

}  // namespace dravik
