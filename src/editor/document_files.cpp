#include "editor/document_files.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

#include "editor/credit_banner.h"
#include "editor/recovery_copies.h"
#include "editor/undo_commands.h"
#include "editor/undo_stacks.h"
#include "editor/unsaved_pages.h"
#include "platform/url_download.h"
#include "shared/charset_declaration_edit.h"
#include "shared/disk_state.h"
#include "shared/file_replace.h"
#include "editor/preview_copies.h"
#include "shared/page_files.h"
#include "shared/page_title.h"
#include "shared/paths_and_urls.h"
#include "shared/replace_question.h"
#include "shared/text_difference.h"
#include "shared/text_files.h"
#include "shared/url_components.h"
#include "shell/recent_files.h"

namespace dravik {

namespace fs = std::filesystem;

namespace {

constexpr const char* too_many_documents = "Too many documents are open.";

std::string modified_elsewhere_question(const std::string& name) {
    return name + " was changed by another program. Reload (losing your changes), Save over it, or Cancel?\n\n"
                  "Yes reloads it, No saves over it.";
}

}  // namespace

page_read_result read_opened_page(const std::string& path, std::string_view header_charset,
                                  std::optional<file_content> content) {
    page_read_result read = read_page_file(path, header_charset, content);
    if (!read.ok) return read;
    const std::uint64_t size = read.text.size();
    try {
        read.text = with_opened_line_ends(std::move(read.text));
    } catch (const std::bad_alloc&) {
        return {false, "", {}, too_large_description(size)};
    }
    return read;
}

file_read_result read_document_file(const std::string& path) {
    page_read_result read = read_opened_page(path);
    return {read.ok, std::move(read.text), std::move(read.error)};
}

fetched_web_page fetch_web_page(const std::string& url, std::chrono::milliseconds time_limit,
                                const std::atomic<bool>* stop) {
    fetched_web_page fetched;
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        fetched.error = "No scratch folder for the page: " + scratch.errorString().toStdString();
        return fetched;
    }
    const std::string file = scratch.path().toStdString() + "/temp_open_from_internet.html";
    const download_result downloaded = download_url_to_file(typed_web_address(url), file, time_limit, stop);
    if (!downloaded.ok) {
        fetched.cancelled = downloaded.cancelled;
        fetched.error = downloaded.error;
        return fetched;
    }
    fetched.media_type = downloaded.media_type;
    fetched.page = read_opened_page(file, downloaded.charset, content_of_file("", downloaded.media_type));
    fetched.ok = fetched.page.ok;
    if (!fetched.ok) fetched.error = fetched.page.error;
    return fetched;
}

document_files::document_files(open_documents& documents, common_file_dialog& editdialog, prompts& asker,
                               std::string program_folder)
    : documents_(documents),
      editdialog_(editdialog),
      prompts_(asker),
      program_folder_(std::move(program_folder)),
      started_(std::time(nullptr)) {
    documents_.hooks().save_document = [this] { return save_document(); };
    documents_.hooks().save_document_as = [this] { return save_document_as(); };
}

document_files::~document_files() {
    const document_hooks unwired;
    documents_.hooks().save_document = unwired.save_document;
    documents_.hooks().save_document_as = unwired.save_document_as;
}

void document_files::show_open_error(const std::string& path, const std::string& description) {
    // The system's descriptions follow the path directly; ours is a sentence about it.
    const std::string joint = is_sentence_about_file(description) ? " " : "";
    prompts_.show("Error while opening file " + path + joint + description, message_icon::warning);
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

bool document_files::open_copy_beside(const std::string& path) {
    std::vector<recovery_page> kept = recovery_copies_of(path);
    if (kept.empty()) return false;
    const message_answer answer = prompts_.message_box(
        path + " has unsaved changes that were kept beside it when the program was ended. Recover them?\n\n"
               "Yes opens the page with those changes, No deletes them, Cancel keeps them for later.",
        message_buttons::yes_no_cancel_default_cancel, message_icon::question);
    // Backing out decides nothing: the copy waits, and the file opens as it stands.
    if (answer != message_answer::yes && answer != message_answer::no) return false;
    for (recovery_page& page : kept) {
        if (answer == message_answer::yes)
            page.copy = take_over_recovery_copy(page.copy);
        else
            remove_recovery_copy(page.copy);
    }
    if (answer == message_answer::no) return false;
    reopen_recovered_pages(documents_, std::move(kept));
    return true;
}

// Nothing changes until the file has been read whole.
bool document_files::open_path(const std::string& path) {
    // A copy of this page left by an ending that could keep it nowhere else comes back with it.
    if (open_copy_beside(path)) return true;
    // Taken before the read: a write in between then shows as a change, never hides one.
    const disk_state on_disk = read_disk_state(path);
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
    record.known_on_disk = on_disk;
    record.pagetitle = get_title_from_html(read.text);
    const std::string title = record.pagetitle;
    documents_.add_document(std::move(read.text), std::move(record));
    documents_.set_doc_file_path(documents_.current_doc_slot(), path);
    documents_.set_doc_has_file(documents_.current_doc_slot(), true);
    documents_.hooks().colour_as_shown();
    documents_.hooks().show_page_title(title);
    // Said once, now: the bytes are kept and written back unchanged, so nothing asks again.
    if (!read.opening_notice.empty()) prompts_.show(read.opening_notice, message_icon::information);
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

void document_files::note_saved(clscodewindow& record, const std::string& path) {
    record.modified_without_save = false;
    mark_saved_position(record);
    record.known_on_disk = read_disk_state(path);
    record.told_on_disk.reset();
    remove_recovery_copy(record.recovery_copy);
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(path, error).parent_path();
    if (!error) remove_stale_save_temporaries(folder.string(), started_);
}

bool document_files::offer_save_elsewhere(const std::string& path) {
    if (prompts_.message_box("Save under another name?", message_buttons::yes_no, message_icon::question) !=
        message_answer::yes)
        return false;
    std::error_code error;
    const fs::path folder = fs::path(path).parent_path();
    const bool folder_there = !folder.empty() && fs::is_directory(folder, error);
    const char* home = std::getenv("HOME");
    return save_document_as_from(folder_there ? folder.string() : std::string(home ? home : ""));
}

bool document_files::reload_shown_document() {
    clscodewindow* record = documents_.shown_document();
    if (!record) return false;
    const disk_state on_disk = read_disk_state(record->FILENAME);
    page_read_result read = read_opened_page(record->FILENAME);
    if (!read.ok) {
        // As after a No: the text stays, and differs from the file, so closing asks to save it.
        record->modified_without_save = true;
        const std::string joint = is_sentence_about_file(read.error) ? " " : ": ";
        prompts_.show("Error while reloading file " + record->FILENAME + joint + read.error +
                          ". The text in the editor was kept as it was.",
                      message_icon::warning);
        return false;
    }
    editor& ed = documents_.text_editor();
    const std::string before(ed.text());
    ed.set_selection({0, ed.length()});
    ed.replace_selection(read.text, text_styles::plain);
    documents_.hooks().colour_as_shown();
    push_change_since(documents_, before, "Reload");
    record = documents_.shown_document();
    record->encoding = read.encoding;
    record->known_on_disk = on_disk;
    record->told_on_disk.reset();
    record->modified_without_save = false;
    mark_saved_position(*record);
    documents_.hooks().show_page_title(get_document_title(ed.text()));
    return true;
}

std::optional<document_files::shown_file_check> document_files::shown_file_to_check() {
    const clscodewindow* record = documents_.shown_document();
    if (!record || record->new_doc || !record->known_on_disk) return std::nullopt;
    return shown_file_check{record->number, record->FILENAME, *record->known_on_disk};
}

void document_files::answer_shown_file_check(const shown_file_check& check, const disk_state& now) {
    clscodewindow* record = documents_.shown_document();
    if (!record || record->number != check.document || record->FILENAME != check.path || record->new_doc ||
        record->known_on_disk != check.known)
        return;
    if (compare_disk_states(*record->known_on_disk, now) == disk_change::none) return;
    if (record->told_on_disk && *record->told_on_disk == now) return;
    record->told_on_disk = now;
    const std::string name = get_filename_from_path(record->FILENAME);
    if (!now.exists) {
        // The text is now on no disk: closing must offer to save it.
        record->modified_without_save = true;
        prompts_.show(name + " was deleted by another program. Saving it will write it again.",
                      message_icon::warning);
        return;
    }
    if (!record->modified_without_save) {
        if (prompts_.message_box(name + " was changed by another program. Reload it?",
                                 message_buttons::yes_no_default_no, message_icon::question) == message_answer::yes)
            reload_shown_document();
        else
            record->modified_without_save = true;  // the text kept differs from the file
        return;
    }
    switch (prompts_.message_box(modified_elsewhere_question(name), message_buttons::yes_no_cancel_default_cancel,
                                 message_icon::warning)) {
        case message_answer::yes: reload_shown_document(); break;
        case message_answer::no:
            // The user has seen this version and chose to write over it: the save asks no more.
            record->known_on_disk = now;
            save_document();
            break;
        default: break;
    }
}

bool document_files::may_write_over_disk(clscodewindow& record) {
    if (!record.known_on_disk) return true;
    const disk_state now = read_disk_state(record.FILENAME, &*record.known_on_disk);
    const std::string name = get_filename_from_path(record.FILENAME);
    switch (compare_disk_states(*record.known_on_disk, now)) {
        case disk_change::none: return true;
        case disk_change::deleted:
            return prompts_.message_box(name + " was deleted by another program. Save it again?",
                                        message_buttons::yes_no_default_no, message_icon::warning) == message_answer::yes;
        case disk_change::changed: break;
    }
    if (!record.modified_without_save) {
        // Saving an unchanged page over a newer file would only lose the newer text.
        if (prompts_.message_box(name + " was changed by another program. Reload it?",
                                 message_buttons::yes_no_default_no, message_icon::question) == message_answer::yes)
            reload_shown_document();
        return false;
    }
    switch (prompts_.message_box(modified_elsewhere_question(name), message_buttons::yes_no_cancel_default_cancel,
                                 message_icon::warning)) {
        case message_answer::yes: reload_shown_document(); return false;
        case message_answer::no: return true;
        default: return false;
    }
}

bool document_files::may_replace(const std::string& chosen, const clscodewindow& record) {
    // A page never saved has only a name, which may match a file of the current folder.
    std::error_code error;
    if (!record.new_doc && fs::equivalent(chosen, record.FILENAME, error)) return true;
    return may_replace_chosen_file(prompts_, chosen);
}

bool document_files::save_document() {
    clscodewindow* record = documents_.shown_document();
    if (!record) return false;
    if (record->new_doc) return save_document_as();
    if (!may_write_over_disk(*record)) return false;
    documents_.hooks().calculate_autodate();
    record = documents_.shown_document();
    const std::string path = record->FILENAME;
    const std::optional<page_encoding> encoding = encoding_to_save(*record, path);
    if (!encoding) return false;
    const disk_state before = read_disk_state(path);
    if (!write_document_file(path, documents_.text_editor().text(), *encoding)) return offer_save_elsewhere(path);
    record->encoding = *encoding;
    note_saved(*record, path);
    bring_other_tabs_of_the_file_up(before);
    return true;
}

std::optional<page_encoding> document_files::encoding_to_save(clscodewindow& record, const std::string& path) {
    if (record.encoding_unread && !read_encoding_of_file(record)) return std::nullopt;
    page_encoding held = record.encoding;
    held.content = content_of_file(path, record.came_as);
    std::optional<page_encoding> saved_in = declared_encoding_to_save(held);
    if (saved_in) saved_in = offer_declaration(record, *saved_in);
    if (!saved_in) return std::nullopt;
    return offer_utf8_for_unreadable(record, *saved_in);
}

bool document_files::read_encoding_of_file(clscodewindow& record) {
    const page_read_result read = read_page_file(record.FILENAME);
    // A file gone since is written anew, in the encoding a new page has.
    if (!read.ok && read_disk_state(record.FILENAME).exists) {
        prompts_.show("Error while saving file " + record.FILENAME + " : its charset and line ends could not be read (" +
                          read.error + "), so the page was not saved.",
                      message_icon::warning);
        return false;
    }
    if (read.ok) record.encoding = read.encoding;
    record.encoding_unread = false;
    return true;
}

std::optional<page_encoding> document_files::declared_encoding_to_save(const page_encoding& held) {
    const std::string_view text = documents_.text_editor().text();
    const std::optional<page_encoding> declared = encoding_declared_otherwise(text, held);
    if (!declared) return held;
    const encoded_text trial = page_file_bytes(text, *declared);
    if (!trial.ok || trial.stand_ins == 0) return declared;
    const std::string name = encoding_name(*declared);
    const std::string count = trial.stand_ins == 1 ? "1 character" : std::to_string(trial.stand_ins) + " characters";
    const std::string question = "This page now declares " + name + ", so it is saved in " + name + " (it was " +
                                 encoding_name(held) + "), where " + count +
                                 " cannot be written and will be saved as character references or escapes. "
                                 "Save it in " + name + "?";
    if (prompts_.message_box(question, message_buttons::yes_no, message_icon::question) != message_answer::yes)
        return std::nullopt;
    return declared;
}

namespace {

// The file as a question names it.
std::string content_word(file_content content) {
    switch (content) {
    case file_content::page: return "page";
    case file_content::xml: return "document";
    case file_content::stylesheet: return "stylesheet";
    case file_content::script: return "script";
    case file_content::text: return "file";
    }
    return "file";
}

// What Yes does to declare the charset, as the question offers it.
std::string declaration_offer(file_content content, const std::string& charset) {
    const std::string declaration = charset_declaration_text(content, charset);
    if (content == file_content::stylesheet) return "Add " + declaration + " as its first line?";
    if (content == file_content::xml) return "Declare it at its start, as in " + declaration + "?";
    return "Add " + declaration + " to its head?";
}

}  // namespace

std::optional<page_encoding> document_files::offer_declaration(clscodewindow& record, const page_encoding& saved_in) {
    const std::optional<std::string> read_as = read_otherwise_when_undeclared(documents_.text_editor().text(), saved_in);
    if (!read_as || record.saves_undeclared) return saved_in;
    const std::string charset = written_charset(saved_in);
    const std::string name = encoding_name(saved_in);
    const file_content content = saved_in.content;
    const std::string what = content_word(content);
    if (content == file_content::script || content == file_content::text) {
        const std::string read_by = content == file_content::script
                                        ? "the charset its server sends with it or, failing that, the charset of the "
                                          "page that loads it"
                                        : "the charset its server sends with it";
        const std::string question = "This " + what + " is held in " + name +
                                     ", which nothing in it can declare: browsers read it in " + read_by +
                                     ", and this editor will read the saved file as " + *read_as +
                                     " when it is opened again. Save it in UTF-8 instead?\n\nYes saves it in UTF-8, "
                                     "No keeps it in " + name + ": have it sent with charset=" + charset + ".";
        // Enter keeps the charset the file is in: re-encoding it is for the user to choose.
        switch (prompts_.message_box(question, message_buttons::yes_no_default_no, message_icon::question)) {
            case message_answer::yes: return switched_encoding(saved_in, page_encoding{});
            case message_answer::no: record.saves_undeclared = true; return saved_in;
            default: return std::nullopt;
        }
    }
    const std::string question = "This " + what + " is held in " + name +
                                 " but does not declare it, so browsers, and this editor when the file is opened "
                                 "again, will read the saved file as " + *read_as + " and show other characters. " +
                                 declaration_offer(content, charset) + "\n\nYes adds it, No saves the " + what +
                                 " without it.";
    switch (prompts_.message_box(question, message_buttons::yes_no_cancel, message_icon::question)) {
        case message_answer::yes: declare_charset(charset, content); return saved_in;
        case message_answer::no: record.saves_undeclared = true; return saved_in;
        default: return std::nullopt;
    }
}

std::optional<page_encoding> document_files::offer_utf8_for_unreadable(clscodewindow& record, const page_encoding& saved_in) {
    if (record.keeps_charset_for_xmp) return saved_in;
    const std::string_view text = documents_.text_editor().text();
    const encoded_text trial = page_file_bytes(text, saved_in);
    if (!trial.ok || trial.unreadable_stand_ins == 0) return saved_in;
    const std::string count = trial.unreadable_stand_ins == 1 ? "1 character" : std::to_string(trial.unreadable_stand_ins) + " characters";
    const bool page = saved_in.content != file_content::text;
    const std::string where = page ? " inside an xmp or plaintext element" : " of this file";
    const std::string shows = page ? ", and a character reference there shows on the page as written. Save the page in "
                                     "UTF-8, which holds every character, with its charset declaration changed to "
                                     "utf-8?\n\nYes saves it in UTF-8, No writes the references."
                                   : ", and text reads no character reference: one shows as written. Save the file in "
                                     "UTF-8, which holds every character?\n\nYes saves it in UTF-8, No writes the "
                                     "references.";
    const std::string question = count + where + " cannot be written in " + encoding_name(saved_in) + shows;
    // Enter keeps the charset the file is in: re-encoding it is for the user to choose.
    switch (prompts_.message_box(question, message_buttons::yes_no_default_no, message_icon::question)) {
        case message_answer::yes: {
            declare_charset("utf-8", saved_in.content);
            return switched_encoding(saved_in, page_encoding{});
        }
        case message_answer::no: record.keeps_charset_for_xmp = true; return saved_in;
        default: return std::nullopt;
    }
}

void document_files::declare_charset(const std::string& charset, file_content content) {
    editor& ed = documents_.text_editor();
    const std::string before(ed.text());
    const declaration_edit edit = charset_declaration_edit(before, charset, content);
    if (edit.length == 0 && edit.replacement.empty()) return;
    ed.set_selection({edit.start, edit.length});
    ed.replace_selection(edit.replacement, text_styles::plain);
    documents_.hooks().colour_as_shown();
    push_change_since(documents_, before, "Charset");
}

bool document_files::save_document_as() { return save_document_as_from(""); }

bool document_files::save_document_as_from(const std::string& folder) {
    clscodewindow* record = documents_.shown_document();
    if (!record) return false;
    remove_preview_copy(record->tempFilename);
    remove_preview_copy(record->outside_copy);

    editdialog_.filter = html_file_filter;
    editdialog_.filter_index = 0;
    editdialog_.title = "Save " + record->FILENAME + " as ?";
    // The page's own name is proposed, never the last file chosen, which two Enters would replace;
    // in its own folder, or for a page never saved the last folder the dialog was used in.
    const std::string last_chosen = editdialog_.file_name;
    const std::string last_used =
        last_chosen.find('/') == std::string::npos ? std::string() : fs::path(last_chosen).parent_path().string();
    editdialog_.folder = !folder.empty()    ? folder
                         : record->new_doc ? last_used
                                           : fs::path(record->FILENAME).parent_path().string();
    editdialog_.file_name = get_filename_from_path(record->FILENAME);
    const bool chosen = editdialog_.show_save();
    editdialog_.title.clear();
    editdialog_.folder.clear();
    if (!chosen) {
        editdialog_.file_name = last_chosen;
        return false;
    }
    const std::string path = editdialog_.file_name;
    if (!may_replace(path, *record)) return false;
    // The dates change only once the page is really going to a file: a cancelled Save As leaves
    // the text as it was.
    documents_.hooks().calculate_autodate();
    record = documents_.shown_document();
    const std::optional<page_encoding> encoding = encoding_to_save(*record, path);
    if (!encoding) return false;
    const disk_state before = read_disk_state(path);
    if (!write_document_file(path, documents_.text_editor().text(), *encoding)) return offer_save_elsewhere(path);
    record->encoding = *encoding;

    note_saved(*record, path);
    record->FILENAME = path;
    record->new_doc = false;
    documents_.set_doc_file_path(documents_.current_doc_slot(), path);
    documents_.set_doc_has_file(documents_.current_doc_slot(), true);
    refresh_document_tab_caption(documents_.current_doc_index());
    documents_.hooks().saved_as();
    bring_other_tabs_of_the_file_up(before);
    return true;
}

void document_files::bring_other_tabs_of_the_file_up(const disk_state& before) {
    if (!before.exists) return;
    const int saved_position = documents_.current_doc_index();
    const clscodewindow& saved = documents_.code_window_col().at(static_cast<std::size_t>(saved_position) - 1);
    const std::string saved_caption = get_filename_from_path(saved.FILENAME);
    const int saved_tab = saved.tab_index;
    const std::optional<disk_state> now = saved.known_on_disk;
    bool switched = false;
    const int count = static_cast<int>(documents_.code_window_col().size());
    for (int position = 1; position <= count; ++position) {
        clscodewindow& other =
            *documents_.document_numbered(documents_.code_window_col()[static_cast<std::size_t>(position) - 1].number);
        if (position == saved_position || other.new_doc || !other.known_on_disk || !other.known_on_disk->exists ||
            other.known_on_disk->device != before.device || other.known_on_disk->inode != before.inode)
            continue;
        // The file is what this program just wrote: no other program changed it.
        other.known_on_disk = now;
        other.told_on_disk.reset();
        const std::string question = get_filename_from_path(other.FILENAME) + " is also open in tab " +
                                     std::to_string(other.tab_index) + ", which does not hold what tab " +
                                     std::to_string(saved_tab) + " (" + saved_caption + ") just saved. Reload tab " +
                                     std::to_string(other.tab_index) +
                                     (other.modified_without_save ? " (losing its changes)?" : "?");
        if (prompts_.message_box(question, message_buttons::yes_no_default_no, message_icon::question) !=
            message_answer::yes) {
            other.modified_without_save = true;  // its text differs from the file
            continue;
        }
        documents_.ebtab_TabClick(position);
        switched = true;
        reload_shown_document();
    }
    if (switched) documents_.ebtab_TabClick(saved_position);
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
    editdialog_.filter = template_file_filter;
    if (!editdialog_.show_save()) return;
    const std::string path = editdialog_.file_name;
    if (!may_replace(path, *record)) return;
    documents_.hooks().calculate_autodate();
    const std::string text(documents_.text_editor().text());
    if (!write_document_file(path, text, documents_.shown_document()->encoding)) return;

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
    return open_fetched_page(fetch_web_page(url, time_limit));
}

bool document_files::open_fetched_page(fetched_web_page fetched) {
    if (fetched.cancelled) return false;
    if (!fetched.ok) {
        prompts_.message_box("Error the webpage could not be downloaded !\n" + fetched.error, message_buttons::ok,
                             message_icon::warning, "Error");
        return false;
    }
    if (!documents_.can_add_document()) {
        prompts_.show(too_many_documents, message_icon::warning);
        return false;
    }
    std::string text = std::move(fetched.page.text);
    clscodewindow record;
    record.FILENAME = documents_.take_untitled_name();
    record.encoding = fetched.page.encoding;
    record.came_as = fetched.media_type;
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
