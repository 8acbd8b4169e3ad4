// Keeps the user's pages from being lost behind their back: checks the shown page's file when
// the main window is activated; keeps a recovery copy of every unsaved page as it changes; and on
// every end the program is told of (an ending signal, the session manager's save or end request)
// or meets (its display or session gone, when a library ends it with exit()) keeps a fresh copy of
// every unsaved page before it goes, which the next start offers back. No call on a page's folder
// or file holds the window or the ending: such a folder may lie on a share that stopped answering.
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
class running_recovery_copies;
class session_requests;
class termination_signal;
class work_before_exit;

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
    // What an ending signal or the session's end does: every unsaved page goes to a recovery copy,
    // then the window closes. When the set cannot be kept whole anywhere the window stays open and
    // says so.
    void end_on_request();
    // What the session manager's save request does: every unsaved page's copy is taken afresh, at
    // once and without a question, and the program goes on. False when the set could not be kept.
    bool keep_for_the_session();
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
    // Writes a copy of every unsaved page as one set, into the first place that takes it, else each
    // copy hidden beside its page, and removes every other copy of this run's; false, with the
    // reasons, when the set cannot be kept whole anywhere. With `held`, each page holds its new
    // copy, as a copy taken as it changes; else the set is left for the next start alone.
    bool keep_every_page(std::string& error, bool held);
    // The pages' own folders, each written off the window's thread and waited for only so long;
    // answers each page's copy, in the order of `pages`, and the folders written.
    struct kept_beside_pages {
        std::vector<std::string> copies;
        std::vector<std::string> folders;
    };
    std::optional<kept_beside_pages> keep_beside_pages(const std::vector<recovery_page>& pages, std::string& error);
    // The program is ended by a library (its display or its session gone): the copies are kept
    // before it goes, as an ending signal keeps them.
    void keep_before_exit();

    QWidget& window_;
    open_documents& documents_;
    document_files& files_;
    prompts& prompts_;
    std::string copies_folder_;
    termination_signal* signal_;
    session_requests* session_;
    std::unique_ptr<running_recovery_copies> running_;
    std::unique_ptr<work_before_exit> before_exit_;
    std::unique_ptr<recovery_offer> offer_;
    std::vector<std::string> unanswered_checks_;  // files whose look has not answered
    std::size_t looks_answered_ = 0;
    bool ending_ = false;
    bool checking_ = false;
    detached_answers answers_{*this};
};

}  // namespace dravik
