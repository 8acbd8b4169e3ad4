// A set of open documents over a memory editor, memory tabs and the real menu bars, with hooks
// that answer as a test scripts them and record what they were asked.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/open_documents.h"
#include "platform/scripted_prompts.h"
#include "shell/menu_table.h"
#include "support/temp_folder.h"

namespace dravik::testing {

// The start-up page of the fixture's program folder.
inline constexpr const char* fixture_blank_page = "<html>\n<head><title>Blank</title></head>\n<body>\n</body>\n</html>\n";

struct document_fixture : ::testing::Test {
    temp_folder folder;
    memory_editor shown;
    memory_document_tabs tabs;
    menu_bars bars;
    scripted_prompts ui;
    document_hooks hooks;
    std::unique_ptr<open_documents> documents;

    std::deque<std::optional<std::string>> chooser_answers;  // the chooser's answers, in turn
    bool save_succeeds = false;
    std::vector<std::string> saves;          // "save" or "save as", in order
    std::vector<std::string> recent_files;   // paths handed to the recent files
    std::string title_box = "(untouched)";
    std::optional<bool> editing_controls;    // the last state the window's controls were put in

    void SetUp() override {
        build_menus(bars, folder.path());
        folder.write("basic/blank.html", fixture_blank_page);
        hooks.new_document_chooser = [this] {
            std::optional<std::string> answer = chooser_answers.front();
            chooser_answers.pop_front();
            return answer;
        };
        hooks.save_document = [this] { return save("save"); };
        hooks.save_document_as = [this] { return save("save as"); };
        hooks.add_recent_file = [this](const std::string& path) { recent_files.push_back(path); };
        hooks.show_page_title = [this](const std::string& title) { title_box = title; };
        hooks.set_editing_controls = [this](bool on) { editing_controls = on; };
    }

    // Builds the documents as start-up does, from the program folder `program_folder`.
    void start(const std::string& program_folder = "") {
        documents = std::make_unique<open_documents>(
            document_services{shown, tabs, bars, ui, program_folder.empty() ? folder.path() : program_folder},
            hooks);
        documents->new_untitled_document();
    }
    // File > New with the chooser answering `text`.
    void new_document(const std::string& text) {
        chooser_answers.push_back(text);
        documents->mnunew_Click();
    }
    // Replaces a range of the shown text through the editor, as typing or a paste does.
    void type_over(text_range range, const std::string& text) {
        shown.set_selection(range);
        shown.replace_selection(text);
    }
    const clscodewindow& record(int position) const { return documents->code_window_col().at(position - 1); }
    std::vector<std::string> file_names() const {
        std::vector<std::string> names;
        for (const clscodewindow& document : documents->code_window_col()) names.push_back(document.FILENAME);
        return names;
    }
    bool menu_enabled(menu_bar_model& bar, const char* key) { return bar.at(bar.position_of(key)).enabled; }

private:
    bool save(const char* kind) {
        saves.push_back(kind);
        return save_succeeds;
    }
};

}  // namespace dravik::testing
