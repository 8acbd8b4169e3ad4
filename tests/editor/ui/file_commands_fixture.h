// The file commands over a real code editor, memory tabs and the real menus, in a window of
// their own; the prompts are scripted, or the real ones the user sees.
#pragma once

#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <QWidget>

#include <memory>
#include <string>
#include <type_traits>

#include "editor/open_documents.h"
#include "editor/ui/file_commands.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/qt_prompts.h"
#include "platform/ui/code_editor.h"
#include "shell/command_registry.h"
#include "shell/menu_table.h"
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
