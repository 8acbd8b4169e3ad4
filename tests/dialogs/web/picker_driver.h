// Drives the special character picker while it is shown modally: waits for its first table,
// works in it, and makes a double-click on a chosen text the way a user's would (the word
// selected, then the event).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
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

// The user's double-click at the point the script answers as "x,y" in the page; the browser
// selects the word under the pointer as it does for a user. Answers "done", or the page's
// answer when it gave no point.
inline std::string double_click_at(special_character& picker, const std::string& point_script) {
    const std::string answer = in_page(picker, point_script);
    const QStringList parts = QString::fromStdString(answer).split(u',');
    bool x_ok = false;
    bool y_ok = false;
    const QPoint at(qRound(parts.value(0).toDouble(&x_ok)), qRound(parts.value(1).toDouble(&y_ok)));
    if (parts.size() != 2 || !x_ok || !y_ok) return answer;
    QTest::mouseDClick(picker.browser().focusProxy(), Qt::LeftButton, Qt::NoModifier, at);
    return "done";
}

// Double-clicks the first word of cell `cell` (0-based) of the row whose first cell has id `id`.
inline std::string double_click_cell(special_character& picker, const std::string& id, int cell) {
    return double_click_at(picker, "(function () {"
                                   "  var row = document.getElementById('" + id + "').parentElement;"
                                   "  var text = row.cells[" + std::to_string(cell) + "].firstChild;"
                                   "  var range = document.createRange();"
                                   "  var end = text.data.indexOf(' ');"
                                   "  range.setStart(text, 0); range.setEnd(text, end < 0 ? text.data.length : end);"
                                   "  var r = range.getBoundingClientRect();"
                                   "  return (r.left + r.width / 2) + ',' + (r.top + r.height / 2);"
                                   "})()");
}

// A double-click on the empty page below the table: the browser selects nothing there.
inline std::string double_click_below_table(special_character& picker) {
    return double_click_at(picker, "(function () {"
                                   "  var r = document.querySelector('table').getBoundingClientRect();"
                                   "  return (r.left + 5) + ',' + (r.bottom + 20);"
                                   "})()");
}

}  // namespace dravik::testing
