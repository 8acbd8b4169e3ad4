#include "editor/ui/recovery_offer.h"

#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "editor/recovery_places.h"
#include "editor/unsaved_pages.h"

namespace dravik {

recovery_offer::recovery_offer(open_documents& documents, prompts& asker, std::vector<std::string> places,
                               std::function<bool()> ending)
    : documents_(documents), prompts_(asker), places_(std::move(places)), ending_(std::move(ending)) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { when_pages_are_free(&recovery_offer::ask); });
    open_deadline_.setSingleShot(true);
    connect(&open_deadline_, &QTimer::timeout, this, [this] { when_pages_are_free(&recovery_offer::open_pages); });
}

void recovery_offer::start() {
    if (running_ || asked_) return;
    running_ = true;
    for (const std::string& place : places_) looks_.push_back({place, false});
    // The records lie in the program's own places, beside the configuration.
    recorded_page_folders recorded = read_page_folder_records(places_);
    records_of_ended_runs_ = std::move(recorded.records_of_ended_runs);
    for (std::string& folder : recorded.folders) looks_.push_back({std::move(folder), true});
    deadline_.start(recovery_look_time_limit);
    for (std::size_t at = 0; at < looks_.size(); ++at) {
        const std::string folder = looks_[at].folder;
        const bool beside_pages = looks_[at].beside_pages;
        answers_.call<folder_look>(
            [folder, beside_pages] {
                folder_look look{folder, beside_pages, true};
                look.pages = read_recovery_copies(folder, beside_pages, &look.skipped);
                return look;
            },
            [this, at](std::optional<folder_look> look) { looked(at, std::move(look)); });
    }
}

void recovery_offer::looked(std::size_t at, std::optional<folder_look> look) {
    // Too late: the question was asked without it, and the copies there wait for the next start.
    if (asked_) return;
    if (look)
        looks_[at] = std::move(*look);
    else
        looks_[at].answered = true;  // the look failed as a whole: nothing of it is offered
    if (std::all_of(looks_.begin(), looks_.end(), [](const folder_look& each) { return each.answered; }))
        when_pages_are_free(&recovery_offer::ask);
}

void recovery_offer::when_pages_are_free(void (recovery_offer::*step)()) {
    documents_.text_editor().readers().after_reading([offer = QPointer<recovery_offer>(this), step] {
        if (offer) (offer.data()->*step)();
    });
}

void recovery_offer::ask() {
    if (asked_) return;
    asked_ = true;
    deadline_.stop();
    std::vector<recovery_page> pages;
    std::vector<std::string> notes;
    std::vector<std::string> skipped;
    for (folder_look& look : looks_) {
        if (look.beside_pages && (!look.answered || !look.pages.empty())) carried_.push_back(look.folder);
        if (!look.answered) {
            std::fprintf(stderr, "dravik: %s did not answer: its recovery copies wait for the next start\n",
                         look.folder.c_str());
            notes.push_back("The folder " + look.folder + " did not answer: copies kept there wait for the next start.");
        }
        for (recovery_page& page : look.pages) pages.push_back(std::move(page));
        for (std::string& word : look.skipped) skipped.push_back(std::move(word));
    }
    notes.insert(notes.end(), skipped.begin(), skipped.end());
    // Left where a share did not answer when their run ended, which then kept newer ones elsewhere:
    // not offered, and removed only once the question is answered.
    std::vector<recovery_page> superseded = take_superseded_copies(pages);
    if (write_page_folder_record(places_, carried_)) {
        std::error_code ignored;
        for (const std::string& record : records_of_ended_runs_) std::filesystem::remove(record, ignored);
    }
    message_answer answer = message_answer::cancel;
    if (!pages.empty())
        answer = prompts_.message_box(recovery_question(pages, notes), message_buttons::yes_no_cancel_default_cancel,
                                      message_icon::question);
    else if (!skipped.empty())
        prompts_.show(recovery_not_offered(skipped), message_icon::information);
    // Ended while the question waited: the copies wait for the next start.
    if (ending_() || answer == message_answer::cancel) {
        running_ = false;
        return;
    }
    for (recovery_page& stale : superseded) remove_recovery_copy(stale.copy);
    if (answer == message_answer::yes) {
        open_when_read(std::move(pages));
        return;
    }
    for (recovery_page& page : pages) remove_recovery_copy(page.copy);
    running_ = false;
}

void recovery_offer::open_when_read(std::vector<recovery_page> pages) {
    opening_ = std::move(pages);
    files_.assign(opening_.size(), std::nullopt);
    open_deadline_.start(recovery_look_time_limit);
    for (std::size_t at = 0; at < opening_.size(); ++at)
        answers_.call<recovered_file>(
            [page = opening_[at]] { return read_recovered_file(page); },
            [this, at](std::optional<recovered_file> file) {
                if (opened_) {
                    take_late_encoding(at, file.value_or(recovered_file{}));
                    return;
                }
                files_[at] = file.value_or(recovered_file{});
                if (std::all_of(files_.begin(), files_.end(), [](const auto& read) { return read.has_value(); }))
                    when_pages_are_free(&recovery_offer::open_pages);
            });
}

void recovery_offer::open_pages() {
    if (opened_) return;
    opened_ = true;
    open_deadline_.stop();
    // The copies stay as they are, under their ended run's names, for pages that come after the
    // ending began or do not fit.
    opened_documents_.assign(opening_.size(), 0);
    if (!ending_()) {
        for (std::size_t at = 0; at < opening_.size(); ++at) {
            const std::string copy = opening_[at].copy;
            // A file that did not answer leaves the page its text; its encoding comes when it answers.
            if (!reopen_recovered_page(documents_, std::move(opening_[at]), files_[at].value_or(recovered_file{})))
                break;
            opened_documents_[at] = documents_.shown_document()->number;
            take_over_when_open(documents_.shown_document()->number, copy);
        }
    }
    opening_.clear();
    running_ = unsettled_ > 0;
}

void recovery_offer::take_late_encoding(std::size_t at, const recovered_file& file) {
    if (at >= opened_documents_.size() || !file.encoding) return;
    clscodewindow* page = documents_.document_numbered(opened_documents_[at]);
    // A save may have read it already, from the file as it stood then.
    if (!page || !page->encoding_unread) return;
    page->encoding = *file.encoding;
    page->encoding_unread = false;
}

void recovery_offer::take_over_when_open(std::int32_t document, const std::string& copy) {
    ++unsettled_;
    answers_.call<std::string>([copy] { return take_over_recovery_copy(copy); },
                               [this, document, copy](std::optional<std::string> taken) {
                                   clscodewindow* holder = documents_.document_numbered(document);
                                   if (taken && !taken->empty()) {
                                       // Saved or closed meanwhile: the copy stands for no page.
                                       if (holder && holder->recovery_copy == copy)
                                           holder->recovery_copy = *taken;
                                       else
                                           remove_recovery_copy(*taken);
                                   }
                                   settle_one();
                               });
}

void recovery_offer::settle_one() {
    if (--unsettled_ == 0) running_ = false;
}

}  // namespace dravik
