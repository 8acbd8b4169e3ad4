// Keeps the user's pages from being lost behind their back: checks the shown page's file when
// the main window is activated, and turns an ending signal into the normal close with recovery
// copies of every unsaved page, which the next start offers back. No call on a page's folder or
// file holds the window or the ending: such a folder may lie on a share that stopped answering.
#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/document_files.h"
#include "editor/open_documents.h"
#include "editor/recovery_copies.h"
#include "platform/detached_call.h"
#include "platform/prompts.h"

class QWidget;

namespace dravik {

class recovery_offer;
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
    // At start-up: "Recover N unsaved pages?", naming them, when copies no other running instance
    // holds are waiting, in the recovery folders or hidden beside pages where the records say
    // earlier runs kept some (see recovery_offer.h). An ending while the question waits leaves them
    // for the next start.
    void offer_recovery();
    // From offer_recovery() until each page the answer brings back is open.
    bool offering_recovery() const;
    // How many looks at the shown page's file, made on the window's activations, have answered.
    std::size_t shown_file_looks_answered() const { return looks_answered_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void close_when_no_dialog_waits(int round);
    // The shown page's file is looked at off the window's thread: a file on a share that stopped
    // answering is not looked at again until the look has answered.
    void check_shown_file_in_background();
    // The folders copies may go to, in the order they are tried.
    std::vector<std::string> copy_places() const;
    // Writes the whole set into the first place that takes it, else each copy hidden beside its
    // page; false, with the reasons, when the set cannot be kept whole anywhere.
    bool keep_recovery_copies(const std::vector<recovery_page>& pages, std::string& error);
    // The pages' own folders, each written off the window's thread and waited for only so long;
    // answers the folders written.
    std::optional<std::vector<std::string>> keep_beside_pages(const std::vector<recovery_page>& pages,
                                                              std::string& error);

    QWidget& window_;
    open_documents& documents_;
    document_files& files_;
    prompts& prompts_;
    std::string copies_folder_;
    termination_signal* signal_;
    std::unique_ptr<recovery_offer> offer_;
    std::vector<std::string> unanswered_checks_;  // files whose look has not answered
    std::size_t looks_answered_ = 0;
    bool ending_ = false;
    bool checking_ = false;
    detached_answers answers_{*this};
};

}  // namespace dravik
