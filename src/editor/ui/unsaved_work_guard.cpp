#include "editor/ui/unsaved_work_guard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "editor/unsaved_pages.h"
#include "platform/ui/termination_signal.h"
#include "shared/scoped_switch.h"

namespace dravik {

unsaved_work_guard::unsaved_work_guard(QWidget& window, open_documents& documents, document_files& files,
                                       prompts& asker, std::string copies_folder)
    : window_(window),
      documents_(documents),
      files_(files),
      prompts_(asker),
      copies_folder_(copies_folder.empty() ? recovery_folder() : std::move(copies_folder)),
      signal_(new termination_signal(this)) {
    window_.installEventFilter(this);
    connect(signal_, &termination_signal::requested, this, [this] { end_on_request(); });
}

unsaved_work_guard::~unsaved_work_guard() { window_.removeEventFilter(this); }

bool unsaved_work_guard::eventFilter(QObject* watched, QEvent* event) {
    // After the activation is done, so a question never opens inside the window manager's event.
    if (watched == &window_ && event->type() == QEvent::WindowActivate && !ending_ && !checking_)
        QTimer::singleShot(0, this, [this] {
            if (ending_ || checking_) return;
            const scoped_switch checking(checking_);
            files_.check_shown_file_on_disk();
        });
    return QObject::eventFilter(watched, event);
}

void unsaved_work_guard::end_on_request() {
    if (ending_) return;
    ending_ = true;
    std::string error;
    // Nothing can be asked of a user who is logging out; the copies are all that can be done.
    if (!write_recovery_copies(copies_folder_, unsaved_pages(documents_), error))
        std::fprintf(stderr, "dravik: recovery copies incomplete: %s\n", error.c_str());
    close_when_no_dialog_waits(0);
}

// A question or picker left open is cancelled first and the window closed from the outermost
// event loop, so the code that opened it never goes on over pages already closed.
void unsaved_work_guard::close_when_no_dialog_waits(int round) {
    constexpr int most_rounds = 200;
    QWidget* modal = QApplication::activeModalWidget();
    // Above the application's own loop a dialog's loop still runs, even once its window is gone.
    const bool nested = QThread::currentThread()->loopLevel() > 1;
    if ((modal || nested) && round < most_rounds) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else if (modal)
            modal->hide();
        QTimer::singleShot(0, this, [this, round] { close_when_no_dialog_waits(round + 1); });
        return;
    }
    window_.close();
}

void unsaved_work_guard::offer_recovery() {
    std::vector<recovery_page> pages = read_recovery_copies(copies_folder_);
    if (pages.empty()) return;
    const bool wanted = prompts_.message_box(recovery_question(pages.size()), message_buttons::yes_no,
                                             message_icon::question) == message_answer::yes;
    if (wanted) reopen_recovered_pages(documents_, std::move(pages));
    remove_recovery_copies(copies_folder_);
}

}  // namespace dravik
