#include "editor/ui/file_commands.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QStyle>

#include "editor/document_file_commands.h"
#include "editor/ui/frm_doc_info.h"
#include "editor/ui/frm_exit.h"
#include "editor/ui/frm_open_from_internet.h"
#include "editor/ui/print_richtextbox.h"
#include "editor/ui/unsaved_work_guard.h"
#include "platform/ui/code_editor.h"
#include "shared/ui/dialog_frame_rules.h"

namespace dravik {

file_commands::file_commands(QWidget& window, open_documents& documents, code_editor& editbox,
                             common_file_dialog& editdialog, prompts& asker, std::string program_folder,
                             look_source look, command_registry& commands)
    : window_(window),
      documents_(documents),
      editbox_(editbox),
      prompts_(asker),
      look_(std::move(look)),
      files_(documents, editdialog, asker, std::move(program_folder)),
      make_printer_([] { return std::make_unique<QPrinter>(QPrinter::HighResolution); }),
      guard_(std::make_unique<unsaved_work_guard>(window, documents, files_, asker)) {
    register_document_file_commands(commands, files_);
    commands.add("mnuopeninternet_click", [this] { mnuopeninternet_click(); });
    commands.add("mnufile_fileinfo_click", [this] { show_document_info(); });
    commands.add("mnuprintcode_click", [this] { mnuprintcode_click(); });
    commands.add("mnufileexit_click", [this] { window_.close(); });
}

file_commands::~file_commands() = default;

frm_doc_info* file_commands::document_info_window() const { return info_.data(); }

bool file_commands::confirm_exit() {
    if (guard_->ending_on_request()) return true;
    return confirm_exit_dialog(&window_, documents_, files_, prompts_, look_());
}

void file_commands::show_document_info() {
    const clscodewindow* shown = documents_.shown_document();
    if (!shown) return;
    const document_information info = describe_document(
        {shown->FILENAME, shown->modified_without_save, shown->new_doc, editbox_.text(), editbox_.line_count(),
         shown->encoding});
    const bool opening = !info_;
    if (opening) info_ = new frm_doc_info(&window_, look_());
    info_->fill(info);
    if (opening && window_.isVisible()) {
        // Centred over the main window, wherever that stands; placing needs the window system's frame,
        // which comes with the window.
        info_->winId();
        centre_over_owner(*info_);
    } else if (opening) {
        const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
        if (screen)
            info_->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, info_->size(),
                                                   screen->availableGeometry()));
    }
    info_->show();
    info_->raise();
    // Opened from the keyboard, it takes the keyboard: Escape closes it, Tab goes through its boxes.
    info_->activateWindow();
}

void file_commands::mnuprintcode_click() {
    if (!documents_.shown_document()) return;
    const std::unique_ptr<QPrinter> printer = make_printer_();
    const print_outcome outcome = print_code(editbox_, *printer);
    switch (outcome.stop) {
        case print_stop::done: break;
        case print_stop::no_progress:
            prompts_.show("The margins leave no room for a line of text: printing stopped after page " +
                          std::to_string(outcome.pages.size()) + ".");
            break;
        case print_stop::printer:
            prompts_.show(outcome.pages.empty() ? "The code could not be printed: no printer is ready."
                                                : "The printer stopped after page " +
                                                      std::to_string(outcome.pages.size()) + ".");
            break;
    }
}

void file_commands::mnuopeninternet_click() {
    frm_open_from_internet dialog(
        &window_,
        [](const std::string& url, const std::atomic<bool>& stop) { return fetch_web_page(url, web_open_time_limit, &stop); },
        [this](fetched_web_page page) { return files_.open_fetched_page(std::move(page)); }, look_());
    dialog.exec();
}

}  // namespace dravik
