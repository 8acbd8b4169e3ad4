// A written page loaded in the project's web view, and what scripts answer in it: the judge of
// every writer's output is the browser.
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <string>
#include <vector>

#include "platform/ui/web_view.h"
#include "support/event_wait.h"

namespace dravik::testing {

// The answers of the loaded page to the scripts, in turn; "<not loaded>" for each when it never
// loads, "<no answer>" for a script that gives none.
inline std::vector<std::string> answers_in_page(const std::string& page, const std::vector<std::string>& scripts) {
    web_view view;
    QEventLoop loop;
    bool loaded = false;
    QObject::connect(&view, &web_view::document_complete, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(hang_limit, &loop, &QEventLoop::quit);
    view.write_document(page);
    loop.exec();
    std::vector<std::string> answers;
    for (const std::string& script : scripts)
        answers.push_back(loaded ? view.run_script_and_wait(script, hang_limit).value_or("<no answer>") : "<not loaded>");
    return answers;
}

}  // namespace dravik::testing
