// Open documents with the Edit and Format menus' commands registered, a clipboard of our own, a
// private clipboard dialog that answers as a test scripts it, and hooks that note what the
// commands asked of the colouring and the macro recorder.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "document_fixture.h"
#include "editor/bookmark_commands.h"
#include "editor/clipboard_commands.h"
#include "editor/format_commands.h"
#include "editor/undo_commands.h"
#include "platform/system_clipboard.h"
#include "support/editor_fixtures.h"

namespace dravik::testing {

// Picks the saved_slots a test scripts, in turn; nothing stands for Cancel.
class scripted_slot_dialog : public private_clipboard_dialog {
public:
    std::deque<std::optional<int>> answers;
    std::vector<std::string> captions;  // the caption of each showing

    std::optional<int> choose_slot(private_clipboard& clipboard) override {
        captions.push_back(clipboard.begin_showing());
        std::optional<int> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

struct editing_fixture : document_fixture {
    command_registry commands;
    memory_clipboard clipboard;
    private_clipboard saved_slots;
    scripted_slot_dialog slot_dialog;
    std::vector<text_range> coloured;    // the ranges handed to the colouring
    std::vector<std::string> macro_log;  // "snapshot <caption>" and "step", in order
    int visible_colourings = 0;          // the colourings of the visible lines since open()
    std::unique_ptr<clipboard_commands> clipboard_cmds;
    std::unique_ptr<format_commands> format_cmds;
    std::unique_ptr<bookmark_commands> bookmark_cmds;

    void SetUp() override {
        document_fixture::SetUp();
        hooks.macro_recording = [] { return true; };
        hooks.take_macro_snapshot = [this](const std::string& caption) { macro_log.push_back("snapshot " + caption); };
        hooks.record_macro_step = [this] { macro_log.push_back("step"); };
        hooks.set_color_syntax_range = [this](std::size_t from, std::size_t to) { coloured.push_back({from, to - from}); };
        hooks.colorize_visible = [this] { ++visible_colourings; };
        start();
        clipboard_cmds = std::make_unique<clipboard_commands>(clipboard_services{*documents, clipboard, saved_slots, slot_dialog});
        format_cmds = std::make_unique<format_commands>(*documents, [] {});
        bookmark_cmds = std::make_unique<bookmark_commands>(*documents, ui);
        register_undo_commands(commands, *documents);
        clipboard_cmds->register_in(commands);
        format_cmds->register_in(commands);
        bookmark_cmds->register_in(commands);
    }

    // A new document holding `with_caret`'s text, the caret at its "|" and the document unmodified.
    void open(std::string_view with_caret) {
        const marked_text marked = doc(with_caret);
        new_document(marked.text);
        shown.set_selection({static_cast<std::size_t>(marked.caret), 0});
        documents->shown_document()->modified_without_save = false;
        macro_log.clear();
        visible_colourings = 0;
    }
    // Selects the first occurrence of `part`.
    void select(std::string_view part) {
        const std::size_t at = shown.text().find(part);
        ASSERT_NE(at, std::string_view::npos) << part;
        shown.set_selection({at, part.size()});
    }
    void run(const std::string& command) { commands.run(command); }
    const clscodewindow& current() { return *documents->shown_document(); }
    // The caption of an Undo submenu or Redo item; "-" while it is hidden.
    std::string item(const std::string& key) {
        const menu_item& entry = bars.SmartMenuXP1.at(bars.SmartMenuXP1.position_of(key));
        return entry.visible ? entry.caption : "-";
    }
};

}  // namespace dravik::testing
