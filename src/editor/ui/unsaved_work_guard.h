// Keeps the user's pages from being lost behind their back: checks the shown page's file when
// the main window is activated, and turns SIGTERM into the normal close with recovery copies of
// every unsaved page, which the next start offers back.
#pragma once

#include <QObject>

#include <string>

#include "editor/document_files.h"
#include "editor/open_documents.h"
#include "platform/prompts.h"

class QWidget;

namespace dravik {

class termination_signal;

class unsaved_work_guard : public QObject {
    Q_OBJECT
public:
    // Watches `window`, the main window, which it closes when the program is told to end.
    // `copies_folder` receives the recovery copies ("" for recovery_folder()).
    unsaved_work_guard(QWidget& window, open_documents& documents, document_files& files, prompts& asker,
                       std::string copies_folder = {});
    ~unsaved_work_guard() override;

    // The program is ending on a termination request: the close asks no questions.
    bool ending_on_request() const { return ending_; }
    // What SIGTERM does: every unsaved page goes to a recovery copy, then the window closes.
    void end_on_request();
    // At start-up: "Recover N unsaved pages?" when copies are waiting; each is opened again or,
    // on No, dropped.
    void offer_recovery();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void close_when_no_dialog_waits(int round);

    QWidget& window_;
    open_documents& documents_;
    document_files& files_;
    prompts& prompts_;
    std::string copies_folder_;
    termination_signal* signal_;
    bool ending_ = false;
    bool checking_ = false;
};

}  // namespace dravik
