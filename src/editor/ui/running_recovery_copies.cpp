#include "editor/ui/running_recovery_copies.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <new>
#include <set>
#include <system_error>
#include <utility>

#include "editor/unsaved_pages.h"

namespace dravik {

namespace {

void remove_files(const std::vector<std::string>& files) {
    std::error_code ignored;
    for (const std::string& file : files) std::filesystem::remove(file, ignored);
}

}  // namespace

running_recovery_copies::running_recovery_copies(open_documents& documents,
                                                 std::function<std::vector<std::string>()> places,
                                                 recovery_copy_timing timing)
    : documents_(documents), places_(std::move(places)), timing_(timing) {
    connect(&beat_, &QTimer::timeout, this, [this] { look(); });
    beat_.start(timing_.look);
}

running_recovery_copies::~running_recovery_copies() {
    for (const clscodewindow& page : documents_.code_window_col())
        if (kept_.contains(page.recovery_copy)) remove_recovery_copy(documents_.document_numbered(page.number)->recovery_copy);
    if (!in_flight_) return;
    const std::lock_guard lock(in_flight_->mutex);
    in_flight_->abandoned = true;
    remove_files(in_flight_->unclaimed);
    in_flight_->unclaimed.clear();
}

void running_recovery_copies::took(clscodewindow& page, std::string copy) {
    kept_.erase(page.recovery_copy);
    kept_.insert(copy);
    page.recovery_copy = std::move(copy);
    page.copied_changes = page.text_changes;
}

void running_recovery_copies::stop() {
    stopped_ = true;
    beat_.stop();
}

void running_recovery_copies::resume() {
    stopped_ = false;
    beat_.start(timing_.look);
}

void running_recovery_copies::look() {
    const auto now = std::chrono::steady_clock::now();
    if (stopped_ || preparing_ || in_flight_ || now < next_try_) return;
    // A copy a page no longer holds (saved, closed, taken again) is no longer this object's to remove.
    std::erase_if(kept_, [this](const std::string& copy) {
        const std::vector<clscodewindow>& pages = documents_.code_window_col();
        return std::none_of(pages.begin(), pages.end(), [&](const clscodewindow& page) { return page.recovery_copy == copy; });
    });
    std::map<std::int32_t, change_seen> still_seen;
    // Pages are named by their file (or untitled name) and whether they were ever saved.
    std::set<std::pair<std::string, bool>> ready;
    for (const clscodewindow& page : documents_.code_window_col()) {
        if (!holds_unsaved_text(documents_, page)) {
            // Undone back to its file or its start: nothing of it is unsaved any more.
            if (!page.recovery_copy.empty()) {
                kept_.erase(page.recovery_copy);
                remove_recovery_copy(documents_.document_numbered(page.number)->recovery_copy);
            }
            continue;
        }
        if (!page.recovery_copy.empty() && page.copied_changes == page.text_changes) continue;
        change_seen seen{page.text_changes, now, now};
        if (const auto before = seen_.find(page.number); before != seen_.end()) {
            seen.first = before->second.first;
            if (before->second.changes == page.text_changes) seen.last = before->second.last;
        }
        still_seen[page.number] = seen;
        if (now - seen.last >= timing_.rest || now - seen.first >= timing_.longest)
            ready.emplace(page.FILENAME, page.new_doc);
    }
    seen_ = std::move(still_seen);
    if (ready.empty()) return;

    // Fresh memory the size of a large page costs far more to touch the first time than to fill:
    // it is made ready on a thread of its own, and the texts are copied into it once it is.
    std::vector<std::size_t> sizes;
    for (const clscodewindow& page : documents_.code_window_col())
        if (ready.contains({page.FILENAME, page.new_doc}) && holds_unsaved_text(documents_, page))
            sizes.push_back(&page == documents_.shown_document() ? documents_.text_editor().length()
                                                                 : page.rtfText.text.size());
    preparing_ = true;
    answers_.call<std::vector<std::string>>(
        [sizes] {
            std::vector<std::string> room;
            for (const std::size_t size : sizes) {
                // With room for what is typed meanwhile.
                std::string each(size + size / 16 + 4096, '\0');
                each.clear();
                room.push_back(std::move(each));
            }
            return room;
        },
        [this, ready](std::optional<std::vector<std::string>> room) {
            preparing_ = false;
            if (!room) {
                failed("no memory could be had for the texts of the pages");
                return;
            }
            try {
                take(ready, std::move(*room));
            } catch (const std::bad_alloc&) {
                failed("no memory could be had for the texts of the pages");
            }
        });
}

void running_recovery_copies::failed(const std::string& error) {
    // Said once, and tried again only after a while: typing goes on whatever the copies do.
    if (error != last_error_)
        std::fprintf(stderr, "dravik: the unsaved pages are not kept as they change: %s\n", error.c_str());
    last_error_ = error;
    next_try_ = std::chrono::steady_clock::now() + timing_.longest;
}

void running_recovery_copies::take(const std::set<std::pair<std::string, bool>>& ready, std::vector<std::string> room) {
    if (stopped_) return;
    // The pages as they are now: a change made while the memory was made ready is taken too.
    std::vector<recovery_page> pages;
    std::vector<taken_page> taken;
    for (const clscodewindow& page : documents_.code_window_col()) {
        if (!ready.contains({page.FILENAME, page.new_doc}) || !holds_unsaved_text(documents_, page)) continue;
        std::string text = pages.size() < room.size() ? std::move(room[pages.size()]) : std::string();
        text.assign(page_text(documents_, page));
        pages.push_back({page.FILENAME, page.new_doc, std::move(text), page.known_on_disk});
        taken.push_back({page.number, page.text_changes, page.saved_position, page.recovery_copy});
    }
    if (pages.empty()) return;
    const timespec stamp = recovery_stamp();
    auto flight = std::make_shared<set_in_flight>();
    in_flight_ = flight;
    answers_.call<written_set>(
        [pages = std::move(pages), places = places_(), stamp, flight] {
            written_set set;
            for (const std::string& place : places) {
                std::string error;
                set.copies = write_recovery_copy_set(place, pages, stamp, error);
                if (set.copies) break;
                set.error += (set.error.empty() ? "" : "; ") + error;
            }
            const std::lock_guard lock(flight->mutex);
            if (flight->abandoned) {
                if (set.copies) remove_files(*set.copies);
                set.copies.reset();
            } else if (set.copies) {
                flight->unclaimed = *set.copies;
            }
            return set;
        },
        [this, taken = std::move(taken)](std::optional<written_set> set) { written(taken, std::move(set)); });
}

void running_recovery_copies::written(const std::vector<taken_page>& pages, std::optional<written_set> set) {
    {
        const std::lock_guard lock(in_flight_->mutex);
        in_flight_->unclaimed.clear();
    }
    in_flight_.reset();
    if (!set || !set->copies) {
        failed(set ? set->error : "the copies could not be written");
        return;
    }
    last_error_.clear();
    for (std::size_t at = 0; at < pages.size(); ++at) {
        std::string copy = (*set->copies)[at];
        clscodewindow* page = documents_.document_numbered(pages[at].number);
        // Saved, closed or copied otherwise meanwhile: this copy stands for nothing.
        if (stopped_ || !page || !holds_unsaved_text(documents_, *page) ||
            page->saved_position != pages[at].saved_position || page->recovery_copy != pages[at].previous_copy) {
            remove_recovery_copy(copy);
            continue;
        }
        std::string previous = std::exchange(page->recovery_copy, copy);
        kept_.erase(previous);
        kept_.insert(std::move(copy));
        remove_recovery_copy(previous);
        page->copied_changes = pages[at].changes;
    }
}

}  // namespace dravik
