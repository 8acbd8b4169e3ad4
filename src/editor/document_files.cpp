#include "editor/document_files.h"

#include <QTemporaryDir>

#include <filesystem>
#include <optional>
#include <system_error>

#include "editor/credit_banner.h"
#include "editor/undo_commands.h"
#include "platform/url_download.h"
#include "shared/preview_copy_ledger.h"
#include "shared/page_files.h"
#include "shared/page_title.h"
#include "shared/paths_and_urls.h"
#include "shared/text_difference.h"
#include "shared/text_files.h"
#include "shell/recent_files.h"

namespace dravik {

namespace fs = std::filesystem;

namespace {

// Downloads into a scratch folder of its own that goes with everything in it, so no download,
// failed or not, is ever left behind or taken for a later one.
std::optional<page_read_result> fetch_web_page(const std::string& url, std::chrono::milliseconds time_limit) {
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return std::nullopt;
    const std::string file = scratch.path().toStdString() + "/temp_open_from_internet.html";
    if (!download_url_to_file(url, file, time_limit).ok) return std::nullopt;
    page_read_result read = read_opened_page(file);
    if (!read.ok) return std::nullopt;
    return read;
}

constexpr const char* too_many_documents = "Too many documents are open.";

}  // namespace

page_read_result read_opened_page(const std::string& path) {
    page_read_result read = read_page_file(path);
    if (read.ok) read.text = with_opened_line_ends(std::move(read.text));
    return read;
}

file_read_result read_document_file(const std::string& path) {
    page_read_result read = read_opened_page(path);
    return {read.ok, std::move(read.text), std::move(read.error)};
}

document_files::document_files(open_documents& documents, common_file_dialog& editdialog, prompts& asker,
                               std::string program_folder)
    : documents_(documents), editdialog_(editdialog), prompts_(asker), program_folder_(std::move(program_folder)) {
    documents_.hooks().save_document = [this] { return save_document(); };
    documents_.hooks().save_document_as = [this] { return save_document_as(); };
}

document_files::~document_files() {
    const document_hooks unwired;
    documents_.hooks().save_document = unwired.save_document;
    documents_.hooks().save_document_as = unwired.save_document_as;
}

void document_files::show_open_error(const std::string& path, const std::string& description) {
    prompts_.show("Error while opening file " + path + description, message_icon::warning);
}

void document_files::mnuOpen_Click() {
    std::string path;
    if (SKIP_OPEN) {
        path = recent_file_to_open;
    } else {
        editdialog_.filter = html_file_filter;
        editdialog_.filter_index = 0;
        // A cancelled picker is the user's choice, not an error: nothing is said or changed.
        if (!editdialog_.show_open()) return;
        path = editdialog_.file_name;
    }
    if (!path.empty() && !open_path(path)) return;
    documents_.refresh_undo_menu();
    documents_.hooks().fix_bookmarks_menu();
}

// Nothing changes until the file has been read whole.
bool document_files::open_path(const std::string& path) {
    page_read_result read = read_opened_page(path);
    if (!read.ok) {
        show_open_error(path, read.error);
        return false;
    }
    if (!documents_.can_add_document()) {
        show_open_error(path, too_many_documents);
        return false;
    }
    // The editor takes the page over as it copies it, so a large page is never held twice.
    clscodewindow record;
    record.FILENAME = path;
    record.encoding = read.encoding;
    record.pagetitle = get_title_from_html(read.text);
    const std::string title = record.pagetitle;
    const std::size_t length = read.text.size();
    documents_.add_document(std::move(read.text), std::move(record));
    documents_.set_doc_file_path(documents_.current_doc_slot(), path);
    documents_.set_doc_has_file(documents_.current_doc_slot(), true);
    documents_.hooks().set_color_syntax_range(0, length);
    documents_.hooks().show_page_title(title);
    // Said once, now: the bytes are kept and written back unchanged, so nothing asks again.
    if (!read.kept_bytes_notice.empty()) prompts_.show(read.kept_bytes_notice, message_icon::information);
    return true;
}

void document_files::open_without_dialog(const std::string& path) {
    struct hand_over_reset {
        document_files& files;
        ~hand_over_reset() {
            files.SKIP_OPEN = false;
            files.recent_file_to_open.clear();
        }
    } reset{*this};
    SKIP_OPEN = true;
    recent_file_to_open = path;
    mnuOpen_Click();
}

void document_files::open_recent_file(int n) {
    const menu_bar_model& file_menu = documents_.bars().SmartMenuXP1;
    open_without_dialog(file_menu.at(file_menu.position_of(recent_file_key(n))).caption);
}

bool document_files::write_document_file(const std::string& path, std::string_view text,
                                         const page_encoding& encoding) {
    const file_write_result written = write_page_file(path, text, encoding);
    if (!written.ok) prompts_.show("Error while saving file " + path + " : " + written.error, message_icon::warning);
    return written.ok;
}

bool document_files::may_replace(const std::string& chosen, const std::string& own) {
    std::error_code error;
    if (!fs::exists(chosen, error) || fs::is_directory(chosen, error)) return true;
    if (fs::equivalent(chosen, own, error)) return true;
    return prompts_.message_box(chosen + " already exists.\nDo you want to replace it?", message_buttons::yes_no,
                                message_icon::warning) == message_answer::yes;
}

bool document_files::save_document() {
    clscodewindow* record = documents_.shown_document();
    if (!record) return false;
    if (record->new_doc) return save_document_as();
    documents_.hooks().calculate_autodate();
    if (!write_document_file(record->FILENAME, documents_.text_editor().text(), record->encoding)) return false;
    record->modified_without_save = false;
    return true;
}

bool document_files::save_document_as() {
    clscodewindow* record = documents_.shown_document();
    if (!record) return false;
    remove_preview_copy(program_folder_, record->tempFilename);
    documents_.hooks().calculate_autodate();

    editdialog_.filter = html_file_filter;
    editdialog_.filter_index = 0;
    editdialog_.title = "Save " + record->FILENAME + " as ?";
    const bool chosen = editdialog_.show_save();
    editdialog_.title.clear();
    if (!chosen) return false;
    const std::string path = editdialog_.file_name;
    if (!may_replace(path, record->FILENAME)) return false;
    if (!write_document_file(path, documents_.text_editor().text(), record->encoding)) return false;

    record->modified_without_save = false;
    record->FILENAME = path;
    record->new_doc = false;
    documents_.set_doc_file_path(documents_.current_doc_slot(), path);
    documents_.set_doc_has_file(documents_.current_doc_slot(), true);
    refresh_document_tab_caption(documents_.current_doc_index());
    return true;
}

void document_files::refresh_document_tab_caption(int position) {
    const std::vector<clscodewindow>& records = documents_.code_window_col();
    if (position < 1 || position > static_cast<int>(records.size())) return;
    const clscodewindow& record = records[position - 1];
    documents_.tabs().set_caption(record.tab_index, get_filename_from_path(record.FILENAME));
    documents_.tabs().select(record.tab_index);
}

void document_files::mnusaveall_Click() {
    const int count = static_cast<int>(documents_.code_window_col().size());
    for (int position = 1; position <= count; ++position) {
        documents_.ebtab_TabClick(position);
        save_document();
    }
}

void document_files::save_document_as_template() {
    clscodewindow* record = documents_.shown_document();
    if (!record) return;
    documents_.hooks().calculate_autodate();
    const std::string text(documents_.text_editor().text());

    editdialog_.filter = template_file_filter;
    if (!editdialog_.show_save()) return;
    const std::string path = editdialog_.file_name;
    if (!may_replace(path, record->FILENAME)) return;
    if (!write_document_file(path, text, record->encoding)) return;

    const int slot = documents_.current_doc_slot();
    documents_.set_doc_file_path(slot, path);
    const std::vector<std::int32_t>& tab_slots = documents_.tab_doc_slots();
    for (int tab = 1; tab <= documents_.tabs().count() && tab <= static_cast<int>(tab_slots.size()); ++tab)
        if (tab_slots[tab - 1] == slot) documents_.tabs().set_caption(tab, get_filename_from_path(path));
    documents_.set_doc_has_file(slot, true);

    if (insert_credit_banner(documents_.text_editor(), program_folder_)) push_change_since(documents_, text, "Credit");
}

void document_files::mnudddopen_Click() {
    if (!documents_.shown_document()) return;
    document_hooks& hooks = documents_.hooks();
    const bool recording = hooks.macro_recording();
    if (recording) hooks.take_macro_snapshot("mnudddopen");
    editor& ed = documents_.text_editor();
    const std::string before(ed.text());

    if (!editdialog_.show_open()) return;
    const std::string path = editdialog_.file_name;
    const page_read_result read = read_page_file(path);
    if (!read.ok) {
        show_open_error(path, read.error);
        return;
    }
    ed.set_selection({0, ed.length()});
    ed.replace_selection(read.text, text_styles::plain);
    hooks.colorize_visible();
    if (recording) hooks.record_macro_step();

    const text_change change = change_between(before, ed.text());
    push_undo_record(documents_, {change.inserted, change.removed, static_cast<std::int32_t>(change.start), "mnudddopen"});
}

bool document_files::open_from_internet(const std::string& url, std::chrono::milliseconds time_limit) {
    if (!documents_.can_add_document()) {
        prompts_.show(too_many_documents, message_icon::warning);
        return false;
    }
    std::optional<page_read_result> page = fetch_web_page(url, time_limit);
    if (!page) {
        prompts_.message_box("Error the webpage could not be downloaded !", message_buttons::ok, message_icon::warning,
                             "Error");
        return false;
    }
    std::string text = std::move(page->text);
    clscodewindow record;
    record.FILENAME = documents_.take_untitled_name();
    record.encoding = page->encoding;
    record.new_doc = true;
    record.modified_without_save = true;
    record.pagetitle = get_title_from_html(text);
    const std::string title = record.pagetitle;
    documents_.add_document(std::move(text), std::move(record));
    document_hooks& hooks = documents_.hooks();
    hooks.colorize_visible();
    hooks.show_page_title(title);
    hooks.fix_bookmarks_menu();
    documents_.refresh_undo_menu();
    return true;
}

}  // namespace dravik
