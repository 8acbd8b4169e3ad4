// Drives the special character picker while it is shown modally: waits for its first table,
// works in it, and makes a double-click on a chosen text the way a user's would (the word
// selected, then the event).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>

#include "dialogs/ui/special_character.h"
#include "platform/ui/web_view.h"
#include "support/event_wait.h"

namespace dravik::testing {

// Runs `act` in the picker once its first table shows, then waits for it to close; a picker
// still open at the hang limit is closed and counted as a failure.
inline void when_picker_shows(const std::function<void(special_character&)>& act, bool& acted) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, &acted, poll] {
        auto* picker = qobject_cast<special_character*>(QApplication::activeModalWidget());
        if (!picker || !picker->isVisible() || !picker->browser().ready()) {
            QTimer::singleShot(20, *poll);
            return;
        }
        acted = true;
        QPointer<special_character> open(picker);
        QTimer::singleShot(hang_limit, [open] {
            if (!open || !open->isVisible()) return;
            ADD_FAILURE() << "the picker is still open";
            open->reject();
        });
        act(*picker);
    };
    QTimer::singleShot(0, *poll);
}

inline std::string in_page(special_character& picker, const std::string& script) {
    return picker.browser().run_script_and_wait(script, dravik::testing::hang_limit).value_or("<no answer>");
}

// Selects the first word of cell `cell` (0-based) of the row whose first cell has id `id`, and
// double-clicks it.
inline std::string double_click_cell(special_character& picker, const std::string& id, int cell) {
    return in_page(picker, "(function () {"
                           "  var row = document.getElementById('" + id + "').parentElement;"
                           "  var text = row.cells[" + std::to_string(cell) + "].firstChild;"
                           "  var range = document.createRange();"
                           "  var end = text.data.indexOf(' ');"
                           "  range.setStart(text, 0); range.setEnd(text, end < 0 ? text.data.length : end);"
                           "  getSelection().removeAllRanges(); getSelection().addRange(range);"
                           "  row.cells[" + std::to_string(cell) + "].dispatchEvent(new MouseEvent('dblclick', {bubbles: true}));"
                           "  return 'done';"
                           "})()");
}

// A double-click on the empty page below the table: the browser selects nothing there.
inline std::string double_click_below_table(special_character& picker) {
    return in_page(picker, "(function () {"
                           "  getSelection().removeAllRanges();"
                           "  var range = document.createRange(); range.setStart(document.body, document.body.childNodes.length);"
                           "  getSelection().addRange(range);"
                           "  document.body.dispatchEvent(new MouseEvent('dblclick', {bubbles: true}));"
                           "  return 'done';"
                           "})()");
}

}  // namespace dravik::testing
