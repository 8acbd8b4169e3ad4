// The open documents: one record and one tab per document, all shown in one editor, and the
// operations that change which documents are open or which one is shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/code_window.h"
#include "editor/document_hooks.h"
#include "editor/document_tabs.h"
#include "platform/editor.h"
#include "platform/prompts.h"
#include "shell/menu_bars.h"

namespace dravik {

// What the open documents work through: the editor that shows them, its tabs, the menus whose
// items they enable and name, the prompts and the program folder (ending with "/").
struct document_services {
    editor& shown;
    document_tabs& tabs;
    menu_bars& bars;
    dravik::prompts& prompts;
    std::string program_folder;
};

// The name of a document never saved: "Untitiled-" followed by its number and ".html".
std::string untitled_document_name(int number);

class open_documents {
public:
    // The per-slot tables hold slots 0 to 200.
    static constexpr int doc_slot_count = 201;

    explicit open_documents(document_services services, document_hooks hooks = {});
    open_documents(const open_documents&) = delete;
    open_documents& operator=(const open_documents&) = delete;

    // Start-up's document: "basic/blank.html" of the program folder, as a new untitled document.
    void new_untitled_document();
    // File > New: a new untitled document from the chooser's text; Cancel changes nothing.
    void mnunew_Click();
    // Shows `text`, whose line ends are already CR LF, as a new document with a tab of its own at
    // the end, after storing the state of the document shown before. `record` brings the new
    // document's FILENAME (its file name becomes the tab's caption), marks and page title; its
    // tab number is filled in. Answers the new record, now the shown one.
    clscodewindow& add_document(std::string text, clscodewindow record);
    // Whether the per-slot tables have room for one more document.
    bool can_add_document() const { return code_window_col_.size() < static_cast<std::size_t>(doc_slot_count); }
    // The name of the next untitled document; the count goes up by one.
    std::string take_untitled_name() { return untitled_document_name(++untitled_counter_); }
    // Shows the document of tab `tab` (1-based), keeping the state of the one shown before.
    // A tab that holds no document changes nothing; the tab already shown keeps its text as
    // it stands.
    void ebtab_TabClick(int tab);
    // Puts the document at position `index` (1-based) into the editor.
    void code_window_show(int index);
    // Closes the shown document. Unless `force`, a modified document is offered for saving
    // first; answers false when the user chose to save and the save failed or was cancelled,
    // in which case the document stays open.
    bool close_current_document(bool force);
    // Closes every document from the first tab on; stops, answering false, at a document that
    // close_current_document keeps open.
    bool close_all_documents(bool force);
    void enable_editing_controls();
    void disable_editing_controls();

    // The record of the shown document, null when none is open.
    clscodewindow* shown_document();
    // The open document that got `number` when it opened, null once it has closed.
    clscodewindow* document_numbered(std::int32_t number);
    // Rebuilds the Undo submenu and the Redo item for the shown document.
    void refresh_undo_menu();
    editor& text_editor() { return services_.shown; }
    document_tabs& tabs() { return services_.tabs; }
    menu_bars& bars() { return services_.bars; }
    document_hooks& hooks() { return hooks_; }

    const std::vector<clscodewindow>& code_window_col() const { return code_window_col_; }
    int current_doc_index() const { return current_doc_index_; }
    int current_tab_index() const { return current_tab_index_; }
    int current_doc_slot() const { return current_doc_slot_; }
    int untitled_counter() const { return untitled_counter_; }
    int doc_slot_counter() const { return doc_slot_counter_; }
    bool enabled_controls() const { return enabled_controls_; }
    const std::vector<std::int32_t>& tab_doc_slots() const { return tab_doc_slots_; }

    // The file behind the document of a slot; a slot outside the tables has none.
    std::string doc_file_path(int slot) const;
    bool doc_has_file(int slot) const;
    // Writes to a slot outside the tables are dropped.
    void set_doc_file_path(int slot, std::string path);
    void set_doc_has_file(int slot, bool has_file);

private:
    void store_state(clscodewindow& record);
    // Puts a new document's text into the editor, storing the one shown before. The text is taken
    // over and freed once the editor holds its copy, so a large page is not held twice while it
    // is coloured.
    void start_document(std::string text);
    // Adds the record with a tab of its own and shows it, in the preview views too.
    void append_record(clscodewindow record);
    clscodewindow untitled_record();
    // The part of a tab switch after the stored state: show the tab's document and follow it.
    void show_tab(int tab);
    void follow_shown_document();
    // The preview views show the shown document's page, and nothing of the one before.
    void follow_in_previews();
    void remove_slot(int slot);
    void mark_modified();
    void set_top_menus_enabled(bool enabled);

    document_services services_;
    document_hooks hooks_;
    std::vector<clscodewindow> code_window_col_;
    int current_doc_index_ = 0;
    int current_tab_index_ = 1;
    int current_doc_slot_ = 0;
    int untitled_counter_ = 0;
    int doc_slot_counter_ = 0;
    std::int32_t documents_opened_ = 0;
    std::array<std::string, doc_slot_count> doc_file_paths_;
    std::array<bool, doc_slot_count> doc_has_file_{};
    std::vector<std::int32_t> tab_doc_slots_ = {0};
    bool enabled_controls_ = false;
    // On while the editor's text is replaced by loading or switching, which is no edit.
    bool quiet_ = false;
};

}  // namespace dravik
