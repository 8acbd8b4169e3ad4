#include "editor/ui/unsaved_work_guard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "editor/recovery_copy_names.h"
#include "editor/recovery_places.h"
#include "editor/ui/recovery_offer.h"
#include "editor/ui/running_recovery_copies.h"
#include "editor/unsaved_pages.h"
#include "platform/ui/session_requests.h"
#include "platform/ui/termination_signal.h"
#include "platform/work_before_exit.h"
#include "shared/disk_state.h"
#include "shared/scoped_switch.h"

namespace dravik {

namespace fs = std::filesystem;

unsaved_work_guard::unsaved_work_guard(QWidget& window, open_documents& documents, document_files& files,
                                       prompts& asker, std::string copies_folder)
    : window_(window),
      documents_(documents),
      files_(files),
      prompts_(asker),
      copies_folder_(copies_folder.empty() ? recovery_folder() : std::move(copies_folder)),
      signal_(new termination_signal(this)),
      session_(new session_requests(window, [this] { return keep_for_the_session(); }, this)),
      running_(std::make_unique<running_recovery_copies>(documents, [this] { return copy_places(); })),
      before_exit_(std::make_unique<work_before_exit>([this] { keep_before_exit(); })) {
    window_.installEventFilter(this);
    connect(signal_, &termination_signal::requested, this, [this] { end_on_request(); });
    connect(session_, &session_requests::end_requested, this, [this] { end_on_request(); });
}

unsaved_work_guard::~unsaved_work_guard() {
    before_exit_.reset();
    window_.removeEventFilter(this);
}

bool unsaved_work_guard::eventFilter(QObject* watched, QEvent* event) {
    // After the activation is done, so a question never opens inside the window manager's event.
    if (watched == &window_ && event->type() == QEvent::WindowActivate && !ending_ && !checking_)
        QTimer::singleShot(0, this, [this] {
            if (ending_ || checking_) return;
            check_shown_file_in_background();
        });
    return QObject::eventFilter(watched, event);
}

void unsaved_work_guard::end_on_request() {
    if (ending_) return;
    ending_ = true;
    running_->stop();
    std::string error;
    // Nothing can be asked of a user who is logging out; the copies are all that can be done.
    if (!keep_every_page(error, false)) {
        // Closing now would lose the pages for good: the window stays, with the pages in it.
        ending_ = false;
        running_->resume();
        std::fprintf(stderr, "dravik: unsaved pages could not be kept, the window stays open: %s\n", error.c_str());
        QTimer::singleShot(0, this, [this, error] {
            prompts_.show("Your unsaved pages could not be kept for the next start (" + error +
                              "), so the program stays open. Save them before it is ended.",
                          message_icon::warning);
        });
        return;
    }
    // A search or a replacement still reading the pages ends before the window closes (its bar or
    // question is closed below); what it changed meanwhile goes into the copies too.
    if (text_readers& readers = documents_.text_editor().readers(); readers.held())
        readers.after_reading([this] {
            std::string again;
            if (!keep_every_page(again, false))
                std::fprintf(stderr, "dravik: the pages as the last search left them were not kept: %s\n", again.c_str());
        });
    close_when_no_dialog_waits(0);
}

bool unsaved_work_guard::keep_for_the_session() {
    // An ending under way has kept them already, and closes the window.
    if (ending_) return true;
    std::string error;
    if (keep_every_page(error, true)) return true;
    std::fprintf(stderr, "dravik: the session's save request could not keep the unsaved pages: %s\n", error.c_str());
    return false;
}

void unsaved_work_guard::keep_before_exit() {
    // An ending under way has kept them already.
    if (ending_) return;
    ending_ = true;
    running_->stop();
    std::string error;
    // Else the copies taken as the pages changed stay, a few seconds behind.
    if (!keep_every_page(error, false))
        std::fprintf(stderr, "dravik: the program was ended and its unsaved pages could not be kept afresh: %s\n",
                     error.c_str());
}

void unsaved_work_guard::check_shown_file_in_background() {
    const std::optional<document_files::shown_file_check> check = files_.shown_file_to_check();
    if (!check || std::find(unanswered_checks_.begin(), unanswered_checks_.end(), check->path) != unanswered_checks_.end())
        return;
    unanswered_checks_.push_back(check->path);
    answers_.call<disk_state>([check = *check] { return read_disk_state(check.path, &check.known); },
                              [this, check = *check](std::optional<disk_state> now) {
                                  std::erase(unanswered_checks_, check.path);
                                  ++looks_answered_;
                                  if (!now) return;
                                  // While a search reads the pages, the question and the reload it
                                  // may bring wait for its end.
                                  documents_.text_editor().readers().after_reading([this, check, now = *now] {
                                      // An answer come late asks nothing over another window, nor
                                      // once the ending began: the next activation looks again.
                                      if (ending_ || checking_ || QApplication::activeModalWidget()) return;
                                      const scoped_switch checking(checking_);
                                      files_.answer_shown_file_check(check, now);
                                  });
                              });
}

std::vector<std::string> unsaved_work_guard::copy_places() const {
    std::vector<std::string> places{copies_folder_};
    if (const std::string runtime = runtime_recovery_folder(); !runtime.empty()) places.push_back(runtime);
    return places;
}

namespace {

// How long an ending waits for the pages' own folders to take the copies no folder of the
// program's could: one on a share that stopped answering must not keep the program from ending.
constexpr std::chrono::seconds beside_pages_time_limit{20};

struct beside_pages_written {
    bool ok = false;
    std::vector<std::string> copies;
    std::vector<std::string> folders;
    std::string failure;
};

}  // namespace

std::optional<unsaved_work_guard::kept_beside_pages> unsaved_work_guard::keep_beside_pages(
    const std::vector<recovery_page>& pages, std::string& error) {
    // Each folder with the places of its pages in `pages`.
    std::vector<std::pair<std::string, std::vector<std::size_t>>> by_folder;
    for (std::size_t at = 0; at < pages.size(); ++at) {
        // A page never saved has no folder of its own to be kept in.
        if (pages[at].new_doc) {
            error += "; " + pages[at].filename + " has no file to keep a copy beside";
            return std::nullopt;
        }
        const std::string folder = fs::path(pages[at].filename).parent_path().string();
        auto group = std::find_if(by_folder.begin(), by_folder.end(), [&](const auto& kept) { return kept.first == folder; });
        if (group == by_folder.end()) group = by_folder.insert(by_folder.end(), {folder, {}});
        group->second.push_back(at);
    }
    const auto remove_written = [](const std::vector<std::string>& folders) {
        for (const std::string& folder : folders) remove_own_recovery_copies(folder);
    };
    const std::optional<beside_pages_written> written = call_within<beside_pages_written>(
        beside_pages_time_limit,
        [pages, by_folder, remove_written] {
            beside_pages_written result;
            result.copies.resize(pages.size());
            for (const auto& [folder, places] : by_folder) {
                std::vector<recovery_page> group;
                for (const std::size_t at : places) group.push_back(pages[at]);
                std::vector<std::string> copies;
                if (!write_recovery_copies(folder, group, result.failure, true, &copies)) {
                    // All or none: a set kept only in part would stand for the pages it leaves out.
                    remove_written(result.folders);
                    return result;
                }
                for (std::size_t at = 0; at < places.size(); ++at) result.copies[places[at]] = copies[at];
                result.folders.push_back(folder);
            }
            result.ok = true;
            return result;
        },
        [remove_written](beside_pages_written late) { remove_written(late.folders); });
    if (!written) {
        error += "; the folder of a page did not answer in time";
        return std::nullopt;
    }
    if (!written->ok) {
        error += "; " + written->failure;
        return std::nullopt;
    }
    return kept_beside_pages{written->copies, written->folders};
}

bool unsaved_work_guard::keep_every_page(std::string& error, bool held) {
    std::vector<std::int32_t> numbers;
    std::vector<recovery_page> pages;
    for (const clscodewindow& record : documents_.code_window_col()) {
        if (!holds_unsaved_text(documents_, record)) continue;
        numbers.push_back(record.number);
        pages.push_back(unsaved_page(documents_, record));
    }
    const std::vector<std::string> places = copy_places();
    // The copies the pages held stand for pages the new set holds; those beside pages are removed
    // without waiting, and their folders stay recorded in case the removal never happens.
    std::vector<std::string> replaced;
    std::vector<std::string> beside_folders = offer_ ? offer_->carried_folders() : std::vector<std::string>{};
    const auto note_folder = [&](const std::string& folder) {
        if (std::find(beside_folders.begin(), beside_folders.end(), folder) == beside_folders.end())
            beside_folders.push_back(folder);
    };
    for (const clscodewindow& record : documents_.code_window_col()) {
        if (record.recovery_copy.empty()) continue;
        replaced.push_back(record.recovery_copy);
        if (is_beside_page(record.recovery_copy)) note_folder(fs::path(record.recovery_copy).parent_path().string());
    }
    std::string kept_in;
    std::vector<std::string> copies;
    for (const std::string& place : places) {
        std::string failure;
        if (write_recovery_copies(place, pages, failure, false, &copies)) {
            kept_in = place;
            break;
        }
        error += (error.empty() ? "" : "; ") + failure;
    }
    if (kept_in.empty()) {
        std::optional<kept_beside_pages> written = keep_beside_pages(pages, error);
        if (!written) return false;
        copies = std::move(written->copies);
        for (const std::string& folder : written->folders) note_folder(folder);
    }
    // The new set replaces this run's earlier copies wherever they lie.
    for (const std::string& place : places)
        if (place != kept_in) remove_own_recovery_copies(place);
    for (std::string& copy : replaced) remove_recovery_copy(copy);
    if (!beside_folders.empty()) write_page_folder_record(places, beside_folders);
    for (const clscodewindow& record : documents_.code_window_col())
        documents_.document_numbered(record.number)->recovery_copy.clear();
    if (held)
        for (std::size_t at = 0; at < numbers.size(); ++at) running_->took(*documents_.document_numbered(numbers[at]), copies[at]);
    return true;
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
    if (offer_) return;
    offer_ = std::make_unique<recovery_offer>(documents_, prompts_, copy_places(), [this] { return ending_; });
    offer_->start();
}

bool unsaved_work_guard::offering_recovery() const { return offer_ && offer_->running(); }

}  // namespace dravik
