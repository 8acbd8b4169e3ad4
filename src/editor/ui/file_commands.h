// The File menu's commands around documents and files, wired to the main window: opening and
// saving, the web open, File Information, Print Code and Exit, with the exit dialog that the
// shut-down asks before anything is closed.
#pragma once

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "editor/document_files.h"
#include "editor/open_documents.h"
#include "shared/common_file_dialog.h"
#include "shared/ui/customize_form.h"
#include "shell/command_registry.h"

class QPrinter;
class QWidget;

namespace dravik {

class code_editor;
class frm_doc_info;
class unsaved_work_guard;

class file_commands {
public:
    using look_source = std::function<dialog_look()>;
    using printer_source = std::function<std::unique_ptr<QPrinter>()>;

    // Registers the commands in `commands`. `window` is the main window: the dialogs' parent,
    // and what File > Exit closes. `program_folder` ends with "/".
    file_commands(QWidget& window, open_documents& documents, code_editor& editbox, common_file_dialog& editdialog,
                  prompts& asker, std::string program_folder, look_source look, command_registry& commands);
    ~file_commands();
    file_commands(const file_commands&) = delete;
    file_commands& operator=(const file_commands&) = delete;

    document_files& files() { return files_; }
    unsaved_work_guard& guard() { return *guard_; }

    // The exit dialog: true when the shut-down may go on. A termination request (an ending signal,
    // the session's end) has already put every unsaved page into a recovery copy and asks nothing.
    bool confirm_exit();
    // File > File Information: fills the information window and shows it without waiting.
    void show_document_info();
    // File > Print Code on the printer `printer_source` makes (the default printer unless a test
    // sets another).
    void mnuprintcode_click();
    void set_printer_source(printer_source source) { make_printer_ = std::move(source); }
    // File > Open Webpage from the Internet.
    void mnuopeninternet_click();

    // The information window while it is open, else null.
    frm_doc_info* document_info_window() const;

private:
    QWidget& window_;
    open_documents& documents_;
    code_editor& editbox_;
    prompts& prompts_;
    look_source look_;
    document_files files_;
    printer_source make_printer_;
    QPointer<frm_doc_info> info_;
    std::unique_ptr<unsaved_work_guard> guard_;
};

}  // namespace dravik
