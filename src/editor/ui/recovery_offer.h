// The start-up's offer of the recovery copies an ending kept: looked for in the program's places
// and in the folders the records name, each folder off the window's thread and within a time
// limit, since a share among them may no longer answer; then one question naming every page; then
// the pages opened in turn once their files have answered (or the time limit passed), each copy
// taken over once its page is open.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/open_documents.h"
#include "editor/recovery_copies.h"
#include "editor/unsaved_pages.h"
#include "platform/detached_call.h"
#include "platform/prompts.h"

namespace dravik {

// How long the start waits for a folder to be listed before it asks about what the others held.
inline constexpr std::chrono::seconds recovery_look_time_limit{10};

class recovery_offer : public QObject {
public:
    // `places`: the program's own places for copies; `ending`: whether the program is being ended,
    // when the copies are left for the next start.
    recovery_offer(open_documents& documents, prompts& asker, std::vector<std::string> places,
                   std::function<bool()> ending);

    // Looks, asks, opens; once only.
    void start();
    // Until everything the answer opens is open (or its file never answered).
    bool running() const { return running_; }
    // The folders beside pages a later start should still look in: those that did not answer and
    // those still holding copies.
    const std::vector<std::string>& carried_folders() const { return carried_; }

private:
    struct folder_look {
        std::string folder;
        bool beside_pages = false;
        bool answered = false;
        std::vector<recovery_page> pages;
        std::vector<std::string> skipped;
    };
    void looked(std::size_t at, std::optional<folder_look> look);
    void ask();
    // The pages' files are read off the window's thread; the pages open in turn once each has
    // answered, or the time limit has passed.
    void open_when_read(std::vector<recovery_page> pages);
    void open_pages();
    // A file that answered after its page opened gives the page the charset and line ends it is
    // written in, unless a save has read them meanwhile.
    void take_late_encoding(std::size_t at, const recovered_file& file);
    // The question and the opening of pages, come from an answer or a timer, wait until no search
    // or build reads the open pages: an opened page changes the shown text and the list of pages.
    void when_pages_are_free(void (recovery_offer::*step)());
    void take_over_when_open(std::int32_t document, const std::string& copy);
    void settle_one();

    open_documents& documents_;
    prompts& prompts_;
    std::vector<std::string> places_;
    std::function<bool()> ending_;
    std::vector<folder_look> looks_;
    std::vector<std::string> records_of_ended_runs_;
    std::vector<std::string> carried_;
    QTimer deadline_;
    std::vector<recovery_page> opening_;
    std::vector<std::optional<recovered_file>> files_;
    std::vector<std::int32_t> opened_documents_;  // by the place of its page in `opening_`; 0 for none
    QTimer open_deadline_;
    bool opened_ = false;
    bool asked_ = false;
    bool running_ = false;
    std::size_t unsettled_ = 0;  // pages still being opened, and copies being taken over
    detached_answers answers_{*this};
};

}  // namespace dravik
