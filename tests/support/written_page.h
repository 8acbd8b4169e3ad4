// A written page loaded in the project's web view, and what scripts answer in it: the judge of
// every writer's output is the browser.
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/web_view.h"
#include "support/event_wait.h"

namespace dravik::testing {

// Where the view every written page is read in lives. One view for the whole program: a view of its
// own for each of a thousand pages spends most of a run starting renderers, and each page written
// is a new document, so nothing of one page reaches the next. The program's main lets it go before
// the application ends.
inline std::unique_ptr<web_view>& reading_view_slot() {
    static std::unique_ptr<web_view> view;
    return view;
}

// The answers of the loaded page to the scripts, in turn; "<not loaded>" for each when it never
// loads, "<no answer>" for a script that gives none.
inline std::vector<std::string> answers_in_page(const std::string& page, const std::vector<std::string>& scripts) {
    std::unique_ptr<web_view>& view = reading_view_slot();
    if (!view) view = std::make_unique<web_view>();
    QEventLoop loop;
    bool loaded = false;
    const QMetaObject::Connection connection = QObject::connect(view.get(), &web_view::document_complete, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(hang_limit, &loop, &QEventLoop::quit);
    view->write_document(page);
    loop.exec();
    QObject::disconnect(connection);
    std::vector<std::string> answers;
    for (const std::string& script : scripts)
        answers.push_back(loaded ? view->run_script_and_wait(script, hang_limit).value_or("<no answer>") : "<not loaded>");
    return answers;
}

}  // namespace dravik::testing
