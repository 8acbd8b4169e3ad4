#include "shared/ui/dialog_frame_rules.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcutEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include "shared/ui/field_labels.h"

namespace dravik {

namespace {

constexpr const char* rules_kept_property = "dravik_dialog_frame_rules";
constexpr const char* placed_property = "dravik_dialog_placed";
constexpr const char* no_enter_property = "dravik_enter_presses_no_button";
// A box that uses Tab itself (a code editor) says so with this property.
constexpr const char* keeps_tab_property = "dravik_keeps_tab";
constexpr const char* keeps_enter_property = "dravik_keeps_enter";

bool is_ok_button(const QPushButton& button) {
    if (button.objectName() == QLatin1String("cmdok")) return true;
    QString caption = button.text();
    caption.remove(QLatin1Char('&'));
    return caption.trimmed().compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0;
}

// The window's own buttons, not those of a window inside it.
QList<QPushButton*> own_buttons(QWidget& window) {
    QList<QPushButton*> buttons;
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->window() == &window) buttons.append(button);
    return buttons;
}

bool inside(const QObject* object, const QWidget* window) {
    for (const QObject* at = object; at; at = at->parent())
        if (at == window) return true;
    return false;
}

// The window that holds the keyboard apart from the main window: a modal window, else an active dialog.
QWidget* holding_window() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    // A window given its modality after its browser had put it on the screen is not yet the window
    // system's modal window, but it is modal to the user all the same.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowModality() != Qt::NonModal) return top;
    QWidget* active = QApplication::activeWindow();
    // A dialog just closed may still be called active until the window system says otherwise.
    return qobject_cast<QDialog*>(active) && active->isVisible() ? active : nullptr;
}

void pass_tab_on(QWidget& window) {
    for (QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>())
        if (!box->property(keeps_tab_property).toBool()) box->setTabChangesFocus(true);
    for (QTextEdit* box : window.findChildren<QTextEdit*>())
        if (!box->property(keeps_tab_property).toBool()) box->setTabChangesFocus(true);
}

// What Alt and a caption's letter does inside `window`: a label's key goes to its field, a button's
// key presses it.
void press_own_key(QWidget& window, const QKeySequence& key) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || !control->isVisible() || !control->isEnabled()) continue;
        if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy()) {
            if (QKeySequence::mnemonic(label->text()) != key) continue;
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && QKeySequence::mnemonic(button->text()) == key) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return;
        }
    }
}

class dialog_frame_filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Shortcut: {
                // A shortcut of the main window would act on its page under the dialog (a new page
                // the dialog's OK then writes into, a Save As over it).
                QWidget* holder = holding_window();
                if (!holder || inside(watched, holder)) return false;
                // A letter the dialog and the main window's menus both use goes to the dialog.
                const auto* shortcut = static_cast<QShortcutEvent*>(event);
                if (shortcut->isAmbiguous()) press_own_key(*holder, shortcut->key());
                return true;
            }
            case QEvent::Show:
                if (auto* window = qobject_cast<QWidget*>(watched); window && is_dialog_window(*window)) shown(*window);
                return false;
            default:
                return false;
        }
    }

private:
    // Dialogs and tool windows (document information, search results), not pop-ups or the main window.
    static bool is_dialog_window(const QWidget& w) {
        return w.isWindow() && (qobject_cast<const QDialog*>(&w) || w.windowType() == Qt::Tool);
    }

    static void shown(QWidget& window) {
        enter_presses_ok(window);
        pass_tab_on(window);
        // After the window's own show step, which may still fill in or hide labels.
        QMetaObject::invokeMethod(&window, [guarded = QPointer<QWidget>(&window)] {
            if (guarded) pair_fields_with_labels(*guarded);
        }, Qt::QueuedConnection);
        // Tool windows stand where they belong (a drop-down under its button); the shared insert-dialog
        // frame places its windows itself, tall ones at the top of the screen.
        if (!qobject_cast<QDialog*>(&window) || window.property(placed_property).toBool() ||
            window.inherits("dravik::insert_dialog_frame"))
            return;
        window.setProperty(placed_property, true);
        centre_over_owner(window);
    }
};

// Return or the keypad's Enter, pressed with no other modifier.
bool is_plain_enter(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !(key.modifiers() & ~Qt::KeypadModifier);
}

class enter_filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!is_plain_enter(*event)) return false;
        auto* box = qobject_cast<QWidget*>(watched);
        if (!box) return false;
        for (QPushButton* button : own_buttons(*box->window())) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                button->click();
                return true;
            }
        }
        return true;  // never a line end, even where the window has no default button
    }
};

class own_enter_filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!is_plain_enter(*event)) return false;
        auto* field = static_cast<QLineEdit*>(watched);
        emit field->returnPressed();
        emit field->editingFinished();
        return true;
    }
};

}  // namespace

void keep_dialog_frame_rules(QApplication& application) {
    if (application.property(rules_kept_property).toBool()) return;
    application.setProperty(rules_kept_property, true);
    application.installEventFilter(new dialog_frame_filter(&application));
}

void enter_presses_ok(QWidget& window, QPushButton* ok) {
    const QList<QPushButton*> buttons = own_buttons(window);
    if (window.property(no_enter_property).toBool()) {
        for (QPushButton* button : buttons) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
        return;
    }
    if (!ok) {
        for (QPushButton* button : buttons)
            if (is_ok_button(*button)) {
                ok = button;
                break;
            }
    }
    if (!ok) {
        for (QPushButton* button : buttons)
            if (button->isDefault()) ok = button;
    }
    if (!ok) return;
    // A dialog's push buttons take Enter for themselves while they have the focus, unless told not to.
    for (QPushButton* button : buttons) {
        button->setAutoDefault(false);
        button->setDefault(button == ok);
    }
}

void keep_enter_in(QLineEdit& field) {
    field.setProperty(keeps_enter_property, true);
    field.installEventFilter(new own_enter_filter(&field));
}

bool keeps_enter(const QLineEdit& field) { return field.property(keeps_enter_property).toBool(); }

void keep_tab_in(QWidget& box) { box.setProperty(keeps_tab_property, true); }

void enter_presses_no_button(QWidget& window) { window.setProperty(no_enter_property, true); }

void enter_presses_default(QPlainTextEdit& box) { box.installEventFilter(new enter_filter(&box)); }

void centre_over_owner(QWidget& window) {
    QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible()) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    // A window taller or wider than the owner's part of the screen keeps its top left corner on it.
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        if (frame.right() > area.right()) frame.moveRight(area.right());
        if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
        if (frame.left() < area.left()) frame.moveLeft(area.left());
        if (frame.top() < area.top()) frame.moveTop(area.top());
    }
    window.move(frame.topLeft());
}

}  // namespace dravik
