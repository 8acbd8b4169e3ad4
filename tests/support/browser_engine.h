// The engine's own view behind a web_view whose browser has started, for tests that look at what
// only the engine holds: its address, its page, the widget its renderer draws into.
#pragma once

#include <QWebEnginePage>
#include <QWebEngineView>

#include <stdexcept>

#include "platform/ui/web_view.h"

namespace dravik::testing {

inline QWebEngineView& engine_of(const web_view& view) {
    auto* engine = qobject_cast<QWebEngineView*>(view.browser());
    if (!engine) throw std::logic_error("the view's browser has not started");
    return *engine;
}

// The widget the page shown is drawn into, which takes the keys and the pointer: the engine makes
// a new one as pages come.
inline QWidget* renderer_of(const web_view& view) { return engine_of(view).focusProxy(); }

}  // namespace dravik::testing
