/*
 * Shows a fixed-size, frameless window centred on the primary screen and closes it on the first of
 * several events. Typed text, a press on the frame, a dialog appearing or the timer all end in
 * close(), which also deletes the object. To notice dialogs it filters the events of the whole
 * application, not just its own.
 */
#include "shell/ui/splash_window.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "platform/product.h"
#include "platform/twips.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// Sizes the label to its text after the font is set, since adjustSize measures with the current
// font. Left and top are twips relative to the parent.
QLabel* add_label(QWidget* parent, const QString& text, double points, bool bold, int left, int top) {
    auto* label = plain_text(new QLabel(text, parent));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background: white; color: black;"));
    label->adjustSize();
    label->move(twips_to_pixels(left), twips_to_pixels(top));
    return label;
}

}  // namespace

splash_window::splash_window(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      frame_(new QFrame(this)) {
    // Closing deletes the window, so it must be created with new, and a caller that keeps a
    // pointer must expect it to go stale.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmSplash"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("background: white;"));
    setFixedSize(twips_to_pixels(7380), twips_to_pixels(4245));
    frame_->setObjectName(QStringLiteral("Frame1"));
    frame_->setFrameShape(QFrame::Box);
    frame_->setGeometry(twips_to_pixels(150), twips_to_pixels(60), twips_to_pixels(7080), twips_to_pixels(4050));
    // Clicks on its frame, and the dialogs the program shows while it stands.
    qApp->installEventFilter(this);

    add_label(frame_, QString::fromUtf8(product_maker), 18, true, 2280, 480);
    add_label(frame_, QString::fromUtf8(product_name), 32.25, true, 1320, 1440);
    QLabel* version = add_label(frame_, QString::fromUtf8(product_version), 12, true, 4650, 2700);
    version->setAlignment(Qt::AlignRight);
    add_label(frame_, QStringLiteral("\u00A9 2026 ") + QString::fromUtf8(product_maker), 8.25, false, 4440,
              3060);

    // Without a screen the window keeps its default position. The available area leaves out
    // taskbars and docks.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

void splash_window::keyPressEvent(QKeyEvent* event) {
    // Keys that give no text, such as Shift or the arrows, leave the window open.
    if (!event->text().isEmpty()) close();
}

// With this window as context, the timer call is dropped if the window has been deleted before the
// pause ends.
void splash_window::close_after(std::chrono::milliseconds pause) { QTimer::singleShot(pause, this, &QWidget::close); }

bool splash_window::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched != this) {
        const auto* shown = qobject_cast<const QDialog*>(watched);
        // A dialog embedded in another widget is not a window of its own and does not count.
        // Returning false afterwards lets the shown widget handle its event as usual.
        if (shown && shown->isWindow()) close();
        return false;
    }
    // Only the frame itself: a click on a label or on the margin does nothing.
    if (watched == frame_ && event->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace dravik
