// Open documents with the file commands on top: the shared file dialog answers through the
// scripted prompts, and the colouring and date hooks record what they were asked.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document_fixture.h"
#include "editor/document_files.h"
#include "shared/common_file_dialog.h"

namespace dravik::testing {

struct document_files_fixture : document_fixture {
    common_file_dialog editdialog{ui};
    std::unique_ptr<document_files> files;
    std::vector<std::pair<std::size_t, std::size_t>> coloured;  // [first, last) of each range coloured afresh
    int visible_colourings = 0;
    int colourings_as_shown = 0;  // of a whole text put into the editor
    int date_refreshes = 0;

    void SetUp() override {
        document_fixture::SetUp();
        hooks.set_color_syntax_range = [this](std::size_t first, std::size_t last) { coloured.emplace_back(first, last); };
        hooks.colorize_visible = [this] { ++visible_colourings; };
        hooks.colour_as_shown = [this] { ++colourings_as_shown; };
        hooks.calculate_autodate = [this] { ++date_refreshes; };
    }
    // Start-up with its untitled document, then the file commands.
    void start_files() {
        start();
        files = std::make_unique<document_files>(*documents, editdialog, ui, folder.path());
    }
    // File > Open with the dialog answering `path`.
    void open(const std::string& path) {
        ui.answer_open(path);
        files->mnuOpen_Click();
    }
    // File > Open of a file that cannot be opened: the dialog answers `path`, the error is seen.
    void open_failing(const std::string& path) {
        ui.answer_open(path).answer_message(message_answer::ok);
        files->mnuOpen_Click();
    }
    std::string shown_text() const { return std::string(shown.text()); }
};

}  // namespace dravik::testing
