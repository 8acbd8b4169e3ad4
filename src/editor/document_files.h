// Moving documents between files and the editor: Open (also of a recent file), Save, Save As,
// Save All, the template save with its credit banner, the record reading and the web open.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "shared/disk_state.h"
#include "shared/common_file_dialog.h"
#include "shared/page_files.h"
#include "shared/text_files.h"

namespace dravik {

// The filters the commands give the shared file dialog.
inline constexpr const char* html_file_filter = "HTML Files (*.html,*.htm)|*.html;*.htm|All Files (*.*)|*.*";
inline constexpr const char* template_file_filter = "Dravik Template Files (*.dvkt)|*.dvkt";

// How long a web open may take, connection included.
inline constexpr std::chrono::seconds web_open_time_limit{30};

// A file's text as Open puts it into the editor (decoded from the page's encoding, line ends made
// CR LF), with that encoding; `header_charset` is the charset a server sent with it ("" for none),
// `content` what it holds when its name does not say (see read_page_file).
page_read_result read_opened_page(const std::string& path, std::string_view header_charset = {},
                                  std::optional<file_content> content = std::nullopt);
// The same text alone, so that an offset in it is a caret offset there.
file_read_result read_document_file(const std::string& path);

// A page fetched for a web open, read as Open reads a file.
struct fetched_web_page {
    bool ok = false;
    bool cancelled = false;
    std::string error;  // why it could not be fetched or read
    page_read_result page;
    std::string media_type;  // as the server named it, "" for none
};

// Fetches the page at `url` through a scratch folder of its own that goes with everything in it,
// within `time_limit` and web_page_size_limit; `stop` turning true ends it within a tenth of a
// second. Safe on any thread.
fetched_web_page fetch_web_page(const std::string& url, std::chrono::milliseconds time_limit,
                                const std::atomic<bool>* stop = nullptr);

class document_files {
public:
    // `program_folder` ends with "/". The documents save through this from now on (closing a
    // modified document, for one), so it must live as long as they do.
    document_files(open_documents& documents, common_file_dialog& editdialog, prompts& asker,
                   std::string program_folder);
    ~document_files();
    document_files(const document_files&) = delete;
    document_files& operator=(const document_files&) = delete;

    // The recent-file hand-over: with SKIP_OPEN set, Open opens recent_file_to_open without the
    // file dialog.
    bool SKIP_OPEN = false;
    std::string recent_file_to_open;

    // File > Open. The file's line ends become CR LF; it opens in a new tab, coloured whole, not
    // marked modified. A file that cannot be read is reported and changes nothing.
    void mnuOpen_Click();
    // Opens `path` as Open does, without the file dialog: sets the hand-over above for the open
    // and gives it back cleared afterwards, also when the open throws.
    void open_without_dialog(const std::string& path);
    // Recent file `n` (1 to 7): opens the file named by the caption of the File menu's item.
    void open_recent_file(int n);

    // Each answers whether the shown document was written to its file. A failure is reported
    // and leaves the document's name and marks as they were; without a shown document nothing
    // happens.
    bool save_document();
    bool save_document_as();
    // Saves every open document in turn; the last one is shown afterwards.
    void mnusaveall_Click();
    // Writes the shown text to a template file, then puts the credit banner into the text.
    void save_document_as_template();
    // Replaces the shown text by the bytes of a chosen file, as one undoable step.
    void mnudddopen_Click();
    // Opens a fetched page as a new untitled document. False, after telling the user why, when it
    // could not be fetched (a cancel is no error and is not told) or no document can be added.
    bool open_fetched_page(fetched_web_page fetched);
    // Fetches and opens in one step, holding the caller until the fetch ends: for scripted use.
    bool open_from_internet(const std::string& url, std::chrono::milliseconds time_limit = web_open_time_limit);

    // Whether the shown document's file was changed or deleted by another program since it was
    // opened or saved, in two steps, since the file may lie on a share that no longer answers and
    // its state is then read off the window's thread: what is to be compared (nothing for a page
    // without a file), then what to do about the state `now` read of it, asked the first time such
    // a change is seen. A change already asked about is not asked again, nor one about a page no
    // longer shown as it was when the check began.
    struct shown_file_check {
        std::int32_t document = 0;
        std::string path;
        disk_state known;
    };
    std::optional<shown_file_check> shown_file_to_check();
    void answer_shown_file_check(const shown_file_check& check, const disk_state& now);

    // Gives the tab of the document at `position` (1-based) the file name of its FILENAME and
    // selects it.
    void refresh_document_tab_caption(int position);

private:
    bool open_path(const std::string& path);
    // Before a save writes over the document's file: asks when another program changed or
    // deleted it; false when the save must not go on (cancelled, or the page was reloaded).
    bool may_write_over_disk(clscodewindow& record);
    // Replaces the shown text by the file's, as one undo step, back at its saved place. A file
    // that cannot be read (too large for memory, no file at all) is told of, and the text stays,
    // marked as differing from the file.
    bool reload_shown_document();
    // The document's file now holds its text.
    void note_saved(clscodewindow& record, const std::string& path);
    // The shown document was just saved over the file that was `before`: every other tab of that
    // file (the same device and inode) learns the new state, so it never takes the save for
    // another program's, and is offered a reload in words that name both tabs.
    void bring_other_tabs_of_the_file_up(const disk_state& before);
    // A save into `path` failed: offers Save As in its folder. True when that saved the page.
    bool offer_save_elsewhere(const std::string& path);
    bool save_document_as_from(const std::string& folder);
    // Writes `text` to `path` in `encoding`; false after telling the user why not.
    // The encoding Save writes the shown page in: the one its text now declares (asking first when
    // characters would be written as references there); nothing when the user declines. On the
    // way it offers to declare a charset the text does not (see below) and UTF-8 for characters
    // where nothing reads a reference.
    // `path` is the file it goes to, whose name says with the type the page came with what the
    // file holds, and so how it declares its charset.
    std::optional<page_encoding> encoding_to_save(clscodewindow& record, const std::string& path);
    // A page brought back before its file answered takes the file's charset and line ends before
    // it is saved; false, having said why, when the file is there but cannot be read.
    bool read_encoding_of_file(clscodewindow& record);
    std::optional<page_encoding> declared_encoding_to_save(const page_encoding& held);
    // A page held in a charset its text does not declare (a page from a server's header, a page
    // whose declaration was deleted) would be read by browsers and by this editor as another:
    // offers to add the declaration of its kind (a meta element, an XML declaration, a
    // stylesheet's "@charset" rule), or says once that it will be. A script or other text, which
    // can declare none, is offered UTF-8 instead and told which charset it stays in (the
    // default). The encoding to save in; nothing when cancelled.
    std::optional<page_encoding> offer_declaration(clscodewindow& record, const page_encoding& saved_in);
    // Characters the charset lacks in the text of an xmp or plaintext element, where a reference
    // shows as written: offers to save the page in UTF-8 (its declaration changed to it), once
    // for the page when the user keeps its charset. The encoding to save in; nothing when cancelled.
    std::optional<page_encoding> offer_utf8_for_unreadable(clscodewindow& record, const page_encoding& saved_in);
    // Makes the shown text declare `charset` as a file of `content` does, as one undoable step.
    void declare_charset(const std::string& charset, file_content content);
    bool write_document_file(const std::string& path, std::string_view text, const page_encoding& encoding);
    // Before replacing a file other than the document's own: true when the user agrees.
    bool may_replace(const std::string& chosen, const clscodewindow& record);
    void show_open_error(const std::string& path, const std::string& description);
    // Offers the hidden copies an ending kept beside the file `path`; true when the page was
    // opened from them.
    bool open_copy_beside(const std::string& path);

    open_documents& documents_;
    common_file_dialog& editdialog_;
    prompts& prompts_;
    std::string program_folder_;
    // Save temporaries older than this were left by a program that no longer runs.
    std::time_t started_;
};

}  // namespace dravik
