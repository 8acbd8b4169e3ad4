#include "commands/ui/drop_down_tool_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include "platform/twips.h"

namespace dravik {
namespace {

// Twips to pixels with the fraction dropped, as the window's own positions count them.
int whole_pixels(float twips) {
    return static_cast<int>(std::lround(twips)) / static_cast<int>(twips_per_pixel);
}

// The available part of the surface's screen; the whole screen when that cannot be read.
QRect work_area(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    return area.isEmpty() ? screen->geometry() : area;
}

}  // namespace

cDropDownToolWindow::~cDropDownToolWindow() { Destroy(); }

void cDropDownToolWindow::Create(QWidget* drop_down) {
    if (drop_down_) Destroy();
    drop_down_ = nullptr;
    container_ = nullptr;
    if (!drop_down || !drop_down->parentWidget()) return;
    drop_down_ = drop_down;
    container_ = drop_down->parentWidget();
    drop_down->hide();
    // A pop-up has no frame and takes the pointer and the keys while it is up, as the surface
    // must; a press outside it still reaches it.
    drop_down->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    drop_down->setAttribute(Qt::WA_NoMouseReplay);
    drop_down->installEventFilter(this);
}

void cDropDownToolWindow::Destroy() { Hide(); }

void cDropDownToolWindow::Show(int x, int y) {
    if (!drop_down_ || !container_) return;
    const QPoint at(whole_pixels(static_cast<float>(x)), whole_pixels(static_cast<float>(y)));
    drop_down_->setGeometry(QRect(container_->mapToGlobal(at), drop_down_->size()));
    drop_down_->show();
    drop_down_->raise();
    drop_down_->setFocus(Qt::PopupFocusReason);
    shown_window_ = drop_down_;
    watched_owner_ = container_->window();
    watched_owner_->installEventFilter(this);
    // Another program taking the keyboard changes the application's state even where the
    // window system tells the main window nothing.
    application_state_ = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this] { Hide(); });
    shown_ = true;
}

void cDropDownToolWindow::Hide() {
    const bool was_shown = shown_;
    shown_ = false;
    if (watched_owner_) watched_owner_->removeEventFilter(this);
    disconnect(application_state_);
    if (shown_window_) shown_window_->hide();
    watched_owner_ = nullptr;
    shown_window_ = nullptr;
    if (was_shown) emit hidden();
}

bool cDropDownToolWindow::InRect(float x, float y) const {
    return shown_ && drop_down_ && drop_down_->rect().contains(whole_pixels(x), whole_pixels(y));
}

void cDropDownToolWindow::Resize(int width, int height) {
    if (!drop_down_) return;
    const QRect window = drop_down_->geometry();
    const QRect area = work_area(*drop_down_);
    if (!area.isEmpty()) {
        if (window.left() + width > area.right() + 1) width = area.right() + 1 - window.left();
        if (window.top() + height > area.bottom() + 1) height = area.bottom() + 1 - window.top();
    }
    drop_down_->resize(width, height);
    drop_down_->update();
}

bool cDropDownToolWindow::eventFilter(QObject* watched, QEvent* event) {
    // The window system or the toolkit can take a pop-up down by itself (a press outside, a
    // window going away): that ends the showing just as Hide does.
    const bool owner_activation = watched == watched_owner_ && event->type() == QEvent::ActivationChange;
    const bool surface_gone = watched == drop_down_ && event->type() == QEvent::Hide;
    if (shown_ && (owner_activation || surface_gone)) Hide();
    return false;
}

}  // namespace dravik
