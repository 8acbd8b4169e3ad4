/*
 * Hooks into the application's native event stream and lets events through untouched, save a close
 * request for the window while another is modal: that one is swallowed and answered by a queued
 * call.
 */
#include "platform/ui/blocked_close_requests.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include "platform/ui/x_atoms.h"

namespace dravik {

blocked_close_requests::blocked_close_requests(QWidget& window, std::function<void()> on_request)
    : window_(window), on_request_(std::move(on_request)) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    protocols_ = x_atom(x11->connection(), "WM_PROTOCOLS");
    delete_window_ = x_atom(x11->connection(), "WM_DELETE_WINDOW");
    qApp->installNativeEventFilter(this);
}

blocked_close_requests::~blocked_close_requests() {
    // The atom is set just before the filter is installed, so 0 means there is none to remove.
    if (protocols_ != 0) qApp->removeNativeEventFilter(this);
}

bool blocked_close_requests::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t" || protocols_ == 0) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client: 0xA1 & 0x7F gives 33, XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    const QWindow* handle = window_.windowHandle();
    // WM_PROTOCOLS carries other messages too, such as pings, so the first data word decides.
    if (request->format != 32 || request->type != protocols_ || request->data.data32[0] != delete_window_ || !handle ||
        request->window != handle->winId())
        return false;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &window_) return false;
    // Qt drops the queued call if the window is destroyed first.
    QMetaObject::invokeMethod(&window_, on_request_, Qt::QueuedConnection);
    return true;
}

}  // namespace dravik
