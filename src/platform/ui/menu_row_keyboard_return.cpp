#include "platform/ui/menu_row_keyboard_return.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMenuBar>
#include <QPointer>

namespace dravik {

namespace {

class keyboard_return : public QObject {
public:
    explicit keyboard_return(QMenuBar& row) : QObject(&row), row_(row) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now == &row_ && old && old != &row_ && old->window() == row_.window()) remember(*old);
        });
        row_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The row ends its own use of the keyboard as it handles the key: it is looked at after.
        if (watched == &row_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
            QMetaObject::invokeMethod(this, &keyboard_return::give_back_if_left_with_it, Qt::QueuedConnection);
        return false;
    }

private:
    // The widget and the widgets around it, nearest first: one of them takes the keyboard for it.
    void remember(QWidget& widget) {
        came_from_.clear();
        for (QWidget* at = &widget; at && at != row_.window(); at = at->parentWidget()) came_from_ << at;
    }

    void give_back_if_left_with_it() {
        if (!row_.hasFocus() || row_.activeAction() || QApplication::activePopupWidget()) return;
        for (const QPointer<QWidget>& holder : std::as_const(came_from_)) {
            if (!holder || !holder->isVisible() || !holder->isEnabled()) continue;
            if (holder->focusPolicy() == Qt::NoFocus && !holder->focusProxy()) continue;
            holder->setFocus(Qt::MenuBarFocusReason);
            return;
        }
    }

    QMenuBar& row_;
    QList<QPointer<QWidget>> came_from_;
};

}  // namespace

void give_keyboard_back_from(QMenuBar& row) { new keyboard_return(row); }

}  // namespace dravik
