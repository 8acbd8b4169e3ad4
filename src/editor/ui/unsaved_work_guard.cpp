#include "editor/ui/unsaved_work_guard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "editor/unsaved_pages.h"
#include "platform/menu_bar_model.h"
#include "platform/ui/termination_signal.h"
#include "shared/scoped_switch.h"
#include "shell/recent_files.h"

namespace dravik {

namespace fs = std::filesystem;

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
    if (!keep_recovery_copies(unsaved_pages(documents_), error)) {
        // Closing now would lose the pages for good: the window stays, with the pages in it.
        ending_ = false;
        std::fprintf(stderr, "dravik: unsaved pages could not be kept, the window stays open: %s\n", error.c_str());
        QTimer::singleShot(0, this, [this, error] {
            prompts_.show("Your unsaved pages could not be kept for the next start (" + error +
                              "), so the program stays open. Save them before it is ended.",
                          message_icon::warning);
        });
        return;
    }
    close_when_no_dialog_waits(0);
}

std::vector<std::string> unsaved_work_guard::copy_places() const {
    std::vector<std::string> places{copies_folder_};
    if (const std::string runtime = runtime_recovery_folder(); !runtime.empty()) places.push_back(runtime);
    return places;
}

std::vector<std::string> unsaved_work_guard::page_folders() const {
    std::vector<std::string> folders;
    const auto add = [&](const std::string& page) {
        if (page.empty()) return;
        const std::string folder = fs::path(page).parent_path().string();
        if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    };
    for (const clscodewindow& record : documents_.code_window_col())
        if (!record.new_doc) add(record.FILENAME);
    const menu_bar_model& file_menu = documents_.bars().SmartMenuXP1;
    for (int n = 1; n <= recent_file_count; ++n)
        if (const int at = file_menu.find(recent_file_key(n)); at >= 0) add(file_menu.at(at).caption);
    return folders;
}

bool unsaved_work_guard::keep_beside_pages(const std::vector<recovery_page>& pages, std::string& error) {
    std::vector<std::pair<std::string, std::vector<recovery_page>>> by_folder;
    for (const recovery_page& page : pages) {
        // A page never saved has no folder of its own to be kept in.
        if (page.new_doc) {
            error += "; " + page.filename + " has no file to keep a copy beside";
            return false;
        }
        const std::string folder = fs::path(page.filename).parent_path().string();
        auto group = std::find_if(by_folder.begin(), by_folder.end(), [&](const auto& kept) { return kept.first == folder; });
        if (group == by_folder.end()) group = by_folder.insert(by_folder.end(), {folder, {}});
        group->second.push_back(page);
    }
    for (auto group = by_folder.begin(); group != by_folder.end(); ++group) {
        std::string failure;
        if (write_recovery_copies(group->first, group->second, failure, true)) continue;
        error += "; " + failure;
        // All or none: a set kept only in part would stand for the pages it leaves out.
        for (auto written = by_folder.begin(); written != group; ++written) remove_own_recovery_copies(written->first);
        return false;
    }
    return true;
}

bool unsaved_work_guard::keep_recovery_copies(const std::vector<recovery_page>& pages, std::string& error) {
    const std::vector<std::string> places = copy_places();
    std::vector<std::string> everywhere = places;
    for (std::string& folder : page_folders()) everywhere.push_back(std::move(folder));
    // The new set replaces this run's earlier copies wherever they lie.
    const auto remove_others = [&](const std::string& kept) {
        for (const std::string& other : everywhere)
            if (other != kept) remove_own_recovery_copies(other);
    };
    for (const std::string& place : places) {
        std::string failure;
        if (!write_recovery_copies(place, pages, failure)) {
            error += (error.empty() ? "" : "; ") + failure;
            continue;
        }
        remove_others(place);
        return true;
    }
    if (!keep_beside_pages(pages, error)) return false;
    for (const std::string& place : places) remove_own_recovery_copies(place);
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
    std::vector<recovery_page> pages;
    for (const std::string& place : copy_places())
        for (recovery_page& page : read_recovery_copies(place)) pages.push_back(std::move(page));
    // Hidden copies beside pages are found in the folders of the pages the recent files list.
    for (const std::string& folder : page_folders())
        for (recovery_page& page : read_recovery_copies(folder))
            if (fs::path(page.copy).filename().string().starts_with('.')) pages.push_back(std::move(page));
    if (pages.empty()) return;
    const bool wanted = prompts_.message_box(recovery_question(pages.size()), message_buttons::yes_no,
                                             message_icon::question) == message_answer::yes;
    // Ended while the question waited: the copies wait for the next start.
    if (ending_) return;
    for (recovery_page& page : pages) {
        if (wanted)
            page.copy = take_over_recovery_copy(page.copy);
        else
            remove_recovery_copy(page.copy);
    }
    if (wanted) reopen_recovered_pages(documents_, std::move(pages));
}

}  // namespace dravik
