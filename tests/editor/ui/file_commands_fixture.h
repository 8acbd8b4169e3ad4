// The file commands over a real code editor, memory tabs and the real menus, in a window of
// their own; the prompts are scripted, or the real ones the user sees.
#pragma once

#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "editor/open_documents.h"
#include "editor/ui/file_commands.h"
#include "editor/ui/unsaved_work_guard.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/qt_prompts.h"
#include "platform/ui/code_editor.h"
#include "shell/command_registry.h"
#include "shell/menu_table.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik::testing {

template <typename prompts_type>
struct file_commands_with : ::testing::Test {
    temp_folder folder;
    QWidget window;
    code_editor editbox;
    memory_document_tabs tabs;
    menu_bars bars;
    prompts_type ui;
    command_registry commands;
    common_file_dialog editdialog{ui};
    std::unique_ptr<open_documents> documents;
    std::unique_ptr<file_commands> file_menu;

    void SetUp() override {
        if constexpr (std::is_same_v<prompts_type, qt_prompts>) ui.set_parent(&window);
        build_menus(bars, folder.path());
        folder.write("basic/blank.html", "<html><head><title>Blank</title></head></html>");
        documents = std::make_unique<open_documents>(document_services{editbox, tabs, bars, ui, folder.path()});
        file_menu = std::make_unique<file_commands>(window, *documents, editbox, editdialog, ui, folder.path(),
                                                    [] { return dialog_look{}; }, commands);
        documents->new_untitled_document();
    }
    void TearDown() override {
        file_menu.reset();
        documents.reset();
    }
    // Opens a file of the fixture's folder holding `text`, as File > Open does.
    std::string open(const std::string& name, const std::string& text) {
        const std::string path = folder.write(name, text);
        ui.answer_open(path);
        commands.run("mnuopen_click");
        return path;
    }
    const clscodewindow& record(int position) const { return documents->code_window_col().at(position - 1); }

    // A next start of the program with its configuration in `config` and its runtime folder in
    // `runtime`: every page it offers is taken back; their texts, in tab order.
    std::vector<std::string> texts_offered_at_a_start(const std::string& config, const std::string& runtime) {
        const auto own = [](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            return value ? std::optional<std::string>(value) : std::nullopt;
        };
        const auto put_back = [](const char* name, const std::optional<std::string>& value) {
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
        };
        const std::optional<std::string> own_config = own("XDG_CONFIG_HOME"), own_runtime = own("XDG_RUNTIME_DIR");
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        const std::size_t open_before = documents->code_window_col().size();
        {
            unsaved_work_guard next_start(window, *documents, file_menu->files(), ui);
            ui.answer_message(message_answer::yes);
            next_start.offer_recovery();
            EXPECT_TRUE(wait_until([&] { return !next_start.offering_recovery(); }));
        }
        put_back("XDG_CONFIG_HOME", own_config);
        put_back("XDG_RUNTIME_DIR", own_runtime);
        std::vector<std::string> texts;
        for (std::size_t i = open_before; i < documents->code_window_col().size(); ++i) {
            documents->ebtab_TabClick(static_cast<int>(i + 1));
            texts.emplace_back(editbox.text());
        }
        return texts;
    }
};

using file_commands_fixture = file_commands_with<scripted_prompts>;

// Printing goes to a PDF file of the fixture's folder.
inline std::unique_ptr<QPrinter> pdf_printer(const std::string& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path));
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

}  // namespace dravik::testing
