#include "shared/ui/escape_cancels.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace dravik {

namespace {

QString plain_caption(const QPushButton& button) {
    QString caption = button.text();
    caption.remove(QLatin1Char('&'));
    return caption.trimmed().toLower();
}

// The first usable button of `window` itself (not of a window inside it) with that caption.
QPushButton* button_captioned(QWidget& window, const QString& caption) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->window() != &window || !button->isVisibleTo(&window) || !button->isEnabled()) continue;
        if (plain_caption(*button) == caption) return button;
    }
    return nullptr;
}

class escape_filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        press_cancel(*static_cast<QWidget*>(watched));
        return true;
    }
};

}  // namespace

void press_cancel(QWidget& window) {
    QPushButton* way_out = button_captioned(window, QStringLiteral("cancel"));
    if (!way_out) way_out = button_captioned(window, QStringLiteral("close"));
    if (way_out) {
        way_out->click();
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->reject();
    else
        window.close();
}

void escape_cancels(QWidget& window) {
    // A key reaches the window itself only when the control with the focus left it unused.
    window.installEventFilter(new escape_filter(&window));
}

}  // namespace dravik
