// The keys of a question box: the question rows of keyboard_ways.h.
#include "platform/ui/keyboard_ways.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDialog>
#include <QPointer>

#include <algorithm>

namespace dravik {

namespace {

bool typed_alone(const QKeyEvent& key) {
    return !(key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
}

class typing_kept_out : public QObject {
public:
    typing_kept_out(QDialog& question, QAbstractButton* safe) : QObject(&question), question_(question), safe_(safe) {
        question.installEventFilter(this);
        for (QAbstractButton* button : answers()) button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        if (!typed_alone(key)) return false;
        if (!safe_) return receiver == &question_ && event->type() == QEvent::KeyPress && names_a_button(key.key());
        switch (key.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape: return false;
            case Qt::Key_Space: return space_to_safe(*receiver, key);
            default: return true;
        }
    }

private:
    // Qt's box presses a button on its letter typed alone: "n" of "new notes" would press No.
    bool names_a_button(int key) const {
        const QList<QAbstractButton*> all = answers();
        return std::any_of(all.begin(), all.end(), [key](const QAbstractButton* button) {
            const QKeySequence mnemonic = button->shortcut();
            return !mnemonic.isEmpty() && key == mnemonic[0].key();
        });
    }

    // Space presses the safe answer alone. The keyboard stays on it, as no key moves it; a button
    // the mouse was pressed on without a click passes Space on to it. A Space no button takes (one
    // held down as the box came up repeats) goes no further.
    bool space_to_safe(QObject& receiver, QKeyEvent& key) {
        if (&receiver == safe_) return false;
        const auto* button = qobject_cast<QAbstractButton*>(&receiver);
        if (!button || !answers().contains(button)) return true;
        safe_->setFocus(Qt::OtherFocusReason);
        QKeyEvent again(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                        key.nativeModifiers(), key.text(), key.isAutoRepeat(), static_cast<ushort>(key.count()));
        QCoreApplication::sendEvent(safe_, &again);
        return true;
    }

    QList<QAbstractButton*> answers() const { return question_.findChildren<QAbstractButton*>(); }

    QDialog& question_;
    QPointer<QAbstractButton> safe_;
};

}  // namespace

void keep_typing_out_of_answers(QDialog& question, QAbstractButton* safe) { new typing_kept_out(question, safe); }

}  // namespace dravik
