// The link validator window over open documents with scripted prompts, as the main window
// gives it its services.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include <chrono>
#include <memory>

#include "editor/document_files_fixture.h"
#include "publish/ui/linkvalidate.h"
#include "support/event_wait.h"

namespace dravik::testing {

struct linkvalidate_fixture : document_files_fixture {
    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    link_check_settings settings;
    int editor_shown = 0;
    std::unique_ptr<linkvalidate> window;

    void SetUp() override {
        document_files_fixture::SetUp();
        start_files();
    }
    void TearDown() override { window.reset(); }
    // Opens the window; linksverify.conf is read from the fixture's folder as it opens.
    void open_window() {
        window = std::make_unique<linkvalidate>(
            link_validator_services{*documents, *files, *dictionary, ui, {}, folder.path(), settings,
                                    {std::chrono::seconds(5), std::chrono::seconds(5)},
                                    [this] { ++editor_shown; }},
            nullptr);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    template <typename widget>
    widget& child(const char* name) const {
        auto* found = window->findChild<widget*>(QString::fromUtf8(name));
        if (!found) throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }
    QListWidget& file_list() const { return child<QListWidget>("List1"); }
    QTreeWidget& result_list() const { return child<QTreeWidget>("ListView1"); }
    // Lists `paths` through Add Files, the dialog answering them as one choice.
    void add_files(const std::string& answer) {
        ui.answer_open(answer);
        window->cmdadd_click();
    }
    bool run_finished() const {
        const link_check_run& run = window->run();
        return window->connections().open_count() == 0 &&
               static_cast<std::size_t>(run.links_handed_out()) == run.links().size() &&
               std::none_of(run.rows().begin(), run.rows().end(), [](const result_row& row) {
                   return row.sub_items[result_row::status] == not_checked_row_status;
               });
    }
};

}  // namespace dravik::testing
