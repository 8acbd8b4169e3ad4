// The recovery copies of the unsaved pages while the program runs, so that an end nobody can
// answer (a crash, a kill, a display gone without a word) costs seconds of typing, not the pages.
// A page's copy is taken again once its text has rested a few seconds after a change, or has gone
// on changing for half a minute. Its text is taken on the window's thread, as a copy of its own
// into memory a thread of its own made ready, and written on that thread into the first of the
// program's places that takes it, one set at a time; each new copy then replaces the page's old one, unless the page was saved, closed or
// given another copy meanwhile, when it goes again. Tabs of one page are always copied together,
// so that no copy of one stands for another's (see take_superseded_copies).
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/open_documents.h"
#include "editor/recovery_copies.h"
#include "platform/detached_call.h"

namespace dravik {

struct recovery_copy_timing {
    std::chrono::milliseconds look{1000};     // how often the pages are looked at
    std::chrono::milliseconds rest{3000};     // how long a page's text rests before it is copied
    std::chrono::milliseconds longest{30000};  // how long a change waits at most while the typing goes on
};

class running_recovery_copies : public QObject {
public:
    // `places`: the program's own places for copies, in the order they are tried.
    running_recovery_copies(open_documents& documents, std::function<std::vector<std::string>()> places,
                            recovery_copy_timing timing = {});
    // A set still being written, or written and not yet taken, goes: no page holds it. So do the
    // copies its pages still hold: the window that held them goes without an ending that keeps them.
    ~running_recovery_copies() override;

    // `page` holds `copy` of its text as it is now, taken at once (for the session's save request).
    void took(clscodewindow& page, std::string copy);

    // The program is ending and keeps its own set: no copy is taken any more, and one being
    // written goes once it is.
    void stop();
    // The ending could not keep the pages: the copies are taken again.
    void resume();

private:
    // What a page was when its text was taken.
    struct taken_page {
        std::int32_t number = 0;
        std::uint64_t changes = 0;
        std::uint64_t saved_position = 0;
        std::string previous_copy;
    };
    struct written_set {
        std::optional<std::vector<std::string>> copies;
        std::string error;
    };
    // The set between its thread and this object: what the thread wrote stays here until this
    // object takes it, and once this object is gone, the thread removes what it writes.
    struct set_in_flight {
        std::mutex mutex;
        bool abandoned = false;
        std::vector<std::string> unclaimed;
    };
    // When a page's change was first and last seen, by number.
    struct change_seen {
        std::uint64_t changes = 0;
        std::chrono::steady_clock::time_point last;
        std::chrono::steady_clock::time_point first;
    };
    void look();
    // Takes the texts of the pages named in `ready` into `room`, memory made ready for them, and
    // writes them on a thread of their own.
    void take(const std::set<std::pair<std::string, bool>>& ready, std::vector<std::string> room);
    void written(const std::vector<taken_page>& pages, std::optional<written_set> set);
    void failed(const std::string& error);

    open_documents& documents_;
    std::function<std::vector<std::string>()> places_;
    recovery_copy_timing timing_;
    QTimer beat_;
    std::map<std::int32_t, change_seen> seen_;
    std::set<std::string> kept_;  // the copies taken here that pages hold
    bool preparing_ = false;  // memory for the texts is being made ready
    std::shared_ptr<set_in_flight> in_flight_;
    bool stopped_ = false;
    std::chrono::steady_clock::time_point next_try_{};  // after a set no place took
    std::string last_error_;
    detached_answers answers_{*this};
};

}  // namespace dravik
