// Open documents over a memory editor with the editing commands registered, scripted prompts, a
// comment prompt that answers as a test scripts it, and hooks that note what the commands asked
// of the colouring and the macro recorder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/frameset_layouts.h"
#include "commands/prompted_inserts.h"
#include "commands/recordable_edit.h"
#include "commands/style_sheet_commands.h"
#include "commands/tag_wrap_commands.h"
#include "editor/document_fixture.h"
#include "editor/undo_commands.h"
#include "support/editor_fixtures.h"

namespace dravik::testing {

struct command_fixture : document_fixture {
    command_registry commands;
    hand_over_values hand_over;
    menu_font_choice font_choice;
    common_file_dialog editdialog{ui};
    bool recording = true;
    int focus_count = 0;
    std::vector<text_range> coloured;    // the ranges handed to the colouring
    std::vector<std::string> macro_log;  // "snapshot <caption>" and "step", in order
    // The comment prompt's answer: a text for OK, "" for Cancel, nothing for the close box.
    std::optional<std::string> comment_answer;
    std::unique_ptr<recordable_edit> edit;
    std::unique_ptr<prompted_inserts> prompted;
    std::unique_ptr<style_sheet_commands> style_sheets;

    void SetUp() override {
        document_fixture::SetUp();
        hooks.macro_recording = [this] { return recording; };
        hooks.take_macro_snapshot = [this](const std::string& caption) { macro_log.push_back("snapshot " + caption); };
        hooks.record_macro_step = [this] { macro_log.push_back("step"); };
        hooks.set_color_syntax_range = [this](std::size_t from, std::size_t to) { coloured.push_back({from, to - from}); };
        start();
        edit = std::make_unique<recordable_edit>(recordable_services{*documents, hand_over, [this] { ++focus_count; }});
        prompted = std::make_unique<prompted_inserts>(prompted_insert_services{*edit, font_choice, ui, [this] {
            if (comment_answer) hand_over.last_inserted_text = *comment_answer;
        }});
        style_sheets = std::make_unique<style_sheet_commands>(*edit, editdialog);
        register_undo_commands(commands, *documents);
        register_tag_wrap_commands(commands, *edit);
        register_frameset_commands(commands, *edit);
        prompted->register_in(commands);
        style_sheets->register_in(commands);
    }

    // A new document holding `with_caret`'s text, the caret at its "|", the document unmodified
    // and nothing noted yet.
    void open(std::string_view with_caret) {
        const marked_text marked = doc(with_caret);
        new_document(marked.text);
        shown.set_selection({static_cast<std::size_t>(marked.caret), 0});
        documents->shown_document()->modified_without_save = false;
        macro_log.clear();
        coloured.clear();
        focus_count = 0;
    }
    // Selects the first occurrence of `part`.
    void select(std::string_view part) {
        const std::size_t at = shown.text().find(part);
        ASSERT_NE(at, std::string_view::npos) << part;
        shown.set_selection({at, part.size()});
    }
    void run(const std::string& command) { commands.run(command); }
    std::string text() const { return std::string(shown.text()); }
    std::size_t caret() const { return shown.selection().start; }
    const clscodewindow& current() { return *documents->shown_document(); }
    const std::vector<clsundo>& undo_stack() { return current().UNDOSTACK; }
    // The caption of an Undo submenu item; "-" while it is hidden.
    std::string item(const std::string& key) {
        const menu_item& entry = bars.SmartMenuXP1.at(bars.SmartMenuXP1.position_of(key));
        return entry.visible ? entry.caption : "-";
    }
    void undo() { run("mnuundo1_click"); }
    void redo() { run("mnuredo_click"); }
};

}  // namespace dravik::testing
