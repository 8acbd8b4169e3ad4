#include "platform/ui/session_requests.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>

#include <utility>

namespace dravik {

session_requests::session_requests(QWidget& window, std::function<bool()> keep, QObject* parent)
    : QObject(parent), window_(window), keep_(std::move(keep)) {
    // A request of the save type "Global" asks for the data, "Local" for the state, "Both" for
    // both in turn: each keeps the pages, once per request.
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    connect(application, &QGuiApplication::commitDataRequest, this, &session_requests::save_requested,
            Qt::DirectConnection);
    connect(application, &QGuiApplication::saveStateRequest, this, &session_requests::save_requested,
            Qt::DirectConnection);
    application->installEventFilter(this);
}

session_requests::~session_requests() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

void session_requests::save_requested(QSessionManager& manager) {
    // Each request comes with a key of its own.
    if (!answered_key_.isEmpty() && manager.sessionKey() == answered_key_) return;
    answered_key_ = manager.sessionKey();
    if (!keep_()) manager.cancel();
}

bool session_requests::eventFilter(QObject* watched, QEvent* event) {
    // The program quits only once its main window has closed: a quit while it is open is the
    // session manager's end request, which would otherwise close the window through its questions.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && window_.isVisible()) {
        emit end_requested();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace dravik
