// The window manager's close request for a window that a modal window blocks: Qt drops it
// without a word, so it is caught as it arrives and handed to the window's own handling.
#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>

class QWidget;

namespace dravik {

class blocked_close_requests : public QAbstractNativeEventFilter {
public:
    // While it lives, a close request for `window` that arrives while a modal window is up runs
    // `on_request` once the event has been handled (never inside the window system's delivery).
    // Requests while nothing is modal reach the window as usual.
    blocked_close_requests(QWidget& window, std::function<void()> on_request);
    ~blocked_close_requests() override;
    blocked_close_requests(const blocked_close_requests&) = delete;
    blocked_close_requests& operator=(const blocked_close_requests&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    QWidget& window_;
    std::function<void()> on_request_;
    // The X atoms of the close request; 0 off X, where no request is caught.
    std::uint32_t protocols_ = 0;
    std::uint32_t delete_window_ = 0;
};

}  // namespace dravik
