// The editing fixture with the markup commands registered as well, a file dialog over the scripted
// prompts and a comment prompt that answers as a test scripts it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/frameset_layouts.h"
#include "commands/prompted_inserts.h"
#include "commands/recordable_edit.h"
#include "commands/style_sheet_commands.h"
#include "commands/tag_wrap_commands.h"
#include "editor/editing_fixture.h"

namespace dravik::testing {

struct command_fixture : editing_fixture {
    hand_over_values hand_over;
    menu_font_choice font_choice;
    common_file_dialog editdialog{ui};
    int focus_count = 0;
    // The comment prompt's answer: a text for OK, "" for Cancel, nothing for the close box.
    std::optional<std::string> comment_answer;
    std::unique_ptr<recordable_edit> edit;
    std::unique_ptr<prompted_inserts> prompted;
    std::unique_ptr<style_sheet_commands> style_sheets;

    void SetUp() override {
        editing_fixture::SetUp();
        edit = std::make_unique<recordable_edit>(recordable_services{*documents, hand_over, [this] { ++focus_count; }});
        prompted = std::make_unique<prompted_inserts>(prompted_insert_services{*edit, font_choice, ui, [this] {
            if (comment_answer) hand_over.last_inserted_text = *comment_answer;
        }});
        style_sheets = std::make_unique<style_sheet_commands>(*edit, editdialog);
        register_tag_wrap_commands(commands, *edit);
        register_frameset_commands(commands, *edit);
        prompted->register_in(commands);
        style_sheets->register_in(commands);
    }

    // As the editing fixture's, with nothing coloured or focused yet.
    void open(std::string_view with_caret) {
        editing_fixture::open(with_caret);
        coloured.clear();
        focus_count = 0;
    }
    std::string text() const { return std::string(shown.text()); }
    std::size_t caret() const { return shown.selection().start; }
    const std::vector<clsundo>& undo_stack() { return current().UNDOSTACK; }
    void undo() { run("mnuundo1_click"); }
    void redo() { run("mnuredo_click"); }
};

}  // namespace dravik::testing
