#include "platform/ui/blocked_close_requests.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <string_view>

#include <xcb/xcb.h>

namespace dravik {

namespace {

std::uint32_t atom(xcb_connection_t* connection, std::string_view name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return 0;
    const std::uint32_t found = reply->atom;
    std::free(reply);
    return found;
}

}  // namespace

blocked_close_requests::blocked_close_requests(QWidget& window, std::function<void()> on_request)
    : window_(window), on_request_(std::move(on_request)) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    protocols_ = atom(x11->connection(), "WM_PROTOCOLS");
    delete_window_ = atom(x11->connection(), "WM_DELETE_WINDOW");
    qApp->installNativeEventFilter(this);
}

blocked_close_requests::~blocked_close_requests() {
    if (protocols_ != 0) qApp->removeNativeEventFilter(this);
}

bool blocked_close_requests::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t" || protocols_ == 0) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    const QWindow* handle = window_.windowHandle();
    if (request->format != 32 || request->type != protocols_ || request->data.data32[0] != delete_window_ || !handle ||
        request->window != handle->winId())
        return false;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &window_) return false;
    QMetaObject::invokeMethod(&window_, on_request_, Qt::QueuedConnection);
    return true;
}

}  // namespace dravik
