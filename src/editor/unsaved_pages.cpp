#include "editor/unsaved_pages.h"

#include <string>
#include <string_view>
#include <utility>

#include "shared/disk_state.h"
#include "shared/page_files.h"
#include "shared/page_title.h"

namespace dravik {

std::string_view page_text(open_documents& documents, const clscodewindow& record) {
    return &record == documents.shown_document() ? documents.text_editor().text() : std::string_view(record.rtfText.text);
}

bool holds_unsaved_text(open_documents& documents, const clscodewindow& record) {
    if (!record.modified_without_save) return false;
    if (!record.new_doc || !record.start_text) return true;
    // Looked at every second: the shown text is read whole only when it may be the start's.
    const std::size_t length =
        &record == documents.shown_document() ? documents.text_editor().length() : record.rtfText.text.size();
    return length != record.start_text->size() || page_text(documents, record) != *record.start_text;
}

recovery_page unsaved_page(open_documents& documents, const clscodewindow& record) {
    return {record.FILENAME, record.new_doc, std::string(page_text(documents, record)), record.known_on_disk};
}

std::vector<recovery_page> unsaved_pages(open_documents& documents) {
    std::vector<recovery_page> pages;
    for (const clscodewindow& record : documents.code_window_col())
        if (holds_unsaved_text(documents, record)) pages.push_back(unsaved_page(documents, record));
    return pages;
}

recovered_file read_recovered_file(const recovery_page& page) {
    recovered_file file;
    if (page.new_doc) return file;
    // The file as it stands is what a save replaces; its encoding is the one to keep.
    if (const page_read_result read = read_page_file(page.filename); read.ok) file.encoding = read.encoding;
    return file;
}

bool reopen_recovered_page(open_documents& documents, recovery_page page, const recovered_file& file) {
    if (!documents.can_add_document()) return false;
    clscodewindow record;
    record.modified_without_save = true;
    record.new_doc = page.new_doc;
    record.FILENAME = page.new_doc ? documents.take_untitled_name() : page.filename;
    record.pagetitle = get_title_from_html(page.text);
    if (file.encoding) record.encoding = *file.encoding;
    record.encoding_unread = !page.new_doc && !file.encoding;
    // The file as the page knew it, whenever its file answers: a change made since then, before
    // the ending or after it, is asked about as in a running session.
    if (!page.new_doc) record.known_on_disk = page.read_at.value_or(disk_state{});
    record.recovery_copy = page.copy;
    const std::string title = record.pagetitle;
    const std::string path = record.FILENAME;
    documents.add_document(std::move(page.text), std::move(record));
    if (!page.new_doc) {
        documents.set_doc_file_path(documents.current_doc_slot(), path);
        documents.set_doc_has_file(documents.current_doc_slot(), true);
    }
    documents.hooks().colour_as_shown();
    documents.hooks().show_page_title(title);
    documents.refresh_undo_menu();
    documents.hooks().fix_bookmarks_menu();
    return true;
}

void reopen_recovered_pages(open_documents& documents, std::vector<recovery_page> pages) {
    for (recovery_page& page : pages) {
        const recovered_file file = read_recovered_file(page);
        if (!reopen_recovered_page(documents, std::move(page), file)) return;
    }
}

}  // namespace dravik
