#include "platform/ui/activation_kept_across_remake.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace dravik {
namespace {

class activation_keeper : public QObject {
public:
    explicit activation_keeper(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::WinIdChange) return false;
        // The old window system window took the program's activation with it: Qt has taken it
        // from the window before it tells of the change. The new one, shown in its place while no
        // window of the program is active, is activated (once mapped, as Qt does it).
        if (window_.internalWinId() != 0 && window_.isVisible() && !QApplication::activeWindow())
            QMetaObject::invokeMethod(&window_, [window = &window_] { window->activateWindow(); }, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void keep_active_across_remake(QWidget& window) { new activation_keeper(window); }

}  // namespace dravik
