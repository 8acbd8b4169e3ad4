// Keeps the user's pages from being lost behind their back: checks the shown page's file when
// the main window is activated, and turns an ending signal into the normal close with recovery
// copies of every unsaved page, which the next start offers back.
#pragma once

#include <QObject>

#include <string>
#include <vector>

#include "editor/document_files.h"
#include "editor/open_documents.h"
#include "editor/recovery_copies.h"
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
    // What an ending signal does: every unsaved page goes to a recovery copy, then the window
    // closes. When the set cannot be kept whole anywhere the window stays open and says so.
    void end_on_request();
    // At start-up: "Recover N unsaved pages?" when copies no other running instance holds are
    // waiting (in the recovery folders, or hidden beside the open pages and the recent files);
    // each is opened again (its copy kept until the page is saved or closed) or, on No, dropped.
    // An ending while the question waits leaves them for the next start.
    void offer_recovery();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void close_when_no_dialog_waits(int round);
    // The folders copies may go to, in the order they are tried.
    std::vector<std::string> copy_places() const;
    // The folders of the open pages and of the recent files: where hidden copies beside pages lie.
    std::vector<std::string> page_folders() const;
    // Writes the whole set into the first place that takes it, else each copy hidden beside its
    // page; false, with the reasons, when the set cannot be kept whole anywhere.
    bool keep_recovery_copies(const std::vector<recovery_page>& pages, std::string& error);
    bool keep_beside_pages(const std::vector<recovery_page>& pages, std::string& error);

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
