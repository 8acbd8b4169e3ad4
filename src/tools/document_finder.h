// The find dialog's searches over the open documents: which search the Find button runs, what
// the user is told, and going to a match in its document.
#pragma once

#include <functional>
#include <string_view>

#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "tools/document_search.h"

namespace dravik {

inline constexpr const char* no_match_message = "No matches were found !";
inline constexpr const char* empty_query_message = "Type the text to find in the Find box.";

// What the searches need of the windows.
struct finder_hooks {
    // Opens the Search Results window, or brings up the open one, and shows these results in it.
    std::function<void(search_results)> show_results = [](search_results) {};
    // Brings the main window to the front and gives the code editor the focus.
    std::function<void()> bring_editor_forward = [] {};
    // Runs a search over texts of `bytes` bytes in all, which reports to `watch`, and returns once
    // it has ended: false when it failed, which has been told, and leaves everything as a Cancel
    // does. The window runs it on a thread of its own, with progress and Cancel (see wait_for_work).
    std::function<bool(const std::function<void()>& search, regexp_watch& watch, std::size_t bytes)> run_search =
        [](const std::function<void()>& search, regexp_watch&, std::size_t) {
            search();
            return true;
        };
};

class document_finder {
public:
    document_finder(open_documents& documents, prompts& prompts, finder_hooks hooks)
        : documents_(documents), prompts_(prompts), hooks_(std::move(hooks)) {}

    // One search as the Find button runs it: "All" searches every open document, or the shown
    // one alone without whole words; "Up" and "Down" search the shown one from the caret; any
    // other direction text searches nothing. The search runs through the run_search hook, within
    // the budget of a search; a cancelled one says nothing. The open texts are held from the
    // start until the outcome has been told: another program's change, say, is asked about after.
    void find(const find_request& request, std::string_view direction, bool all_documents);

    // Shows a match: its document's tab when another document is shown, the editor forward,
    // the caret at the match and nothing selected. A document that has closed is told about
    // and answers false.
    bool go_to(match_place place);

    finder_hooks& hooks() { return hooks_; }

private:
    searched_document shown_document();
    void tell(find_outcome outcome);

    open_documents& documents_;
    prompts& prompts_;
    finder_hooks hooks_;
};

}  // namespace dravik
