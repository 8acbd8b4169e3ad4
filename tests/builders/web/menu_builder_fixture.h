// What the menu builders' browser tests share: pointer moves sent to a view's renderer as the
// user's pointer sends them, and the page's console errors.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ui/web_view.h"
#include "support/browser_engine.h"
#include "support/event_wait.h"

namespace dravik::testing {

// The pointer moved to `at` (the view's pixels) over the page, as a real pointer reaches it.
inline void move_pointer(web_view& view, QPointF at) {
    QWidget* renderer = testing::renderer_of(view);
    ASSERT_NE(renderer, nullptr);
    QMouseEvent move(QEvent::MouseMove, at, renderer->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(renderer, &move);
}

// The centre of the first element `selector` finds, in the view's pixels.
inline QPointF centre_of(web_view& view, const std::string& selector) {
    using namespace std::chrono_literals;
    const std::optional<std::string> answer = view.run_script_and_wait(
        "(function(){var r=document.querySelector('" + selector +
            "').getBoundingClientRect();return (r.left+r.width/2)+','+(r.top+r.height/2);})()",
        dravik::testing::hang_limit);
    const QStringList parts = QString::fromStdString(answer.value_or("-1,-1")).split(u',');
    return {parts.value(0).toDouble(), parts.value(1).toDouble()};
}

// Collects what pages write to their consoles as errors or warnings while it exists.
class console_errors {
public:
    console_errors() {
        std::lock_guard lock(mutex());
        heard().clear();
        previous() = qInstallMessageHandler(&handle);
    }
    ~console_errors() { qInstallMessageHandler(previous()); }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex());
        return heard();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (context.category && std::string(context.category) == "js" && type != QtDebugMsg && type != QtInfoMsg) {
            std::lock_guard lock(mutex());
            heard().push_back(text.toStdString());
        }
        if (previous()) previous()(type, context, text);
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::vector<std::string>& heard() {
        static std::vector<std::string> h;
        return h;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler p = nullptr;
        return p;
    }
};

}  // namespace dravik::testing
