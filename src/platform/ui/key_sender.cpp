#include "platform/ui/key_sender.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace dravik {

namespace {

struct key_and_text {
    int key;
    QString text;
};

key_and_text key_for(char32_t code) {
    switch (code) {
    case 0:
    case 13: return {Qt::Key_Return, QStringLiteral("\r")};
    case 8: return {Qt::Key_Backspace, QStringLiteral("\b")};
    case 9: return {Qt::Key_Tab, QStringLiteral("\t")};
    case 27: return {Qt::Key_Escape, QString(QChar(27))};
    default: break;
    }
    const char32_t one[] = {code};
    const QString text = QString::fromUcs4(one, 1);
    // Qt names the keys of Latin-1 characters by their upper-case code; others have no key of their own.
    const int key = code < 0x100 ? static_cast<int>(QChar(static_cast<char16_t>(code)).toUpper().unicode())
                                 : static_cast<int>(Qt::Key_unknown);
    return {key, text};
}

}  // namespace

void send_key(char32_t code, QWidget& widget) {
    QPointer<QWidget> target = QApplication::focusWidget();
    if (!target || target->window() != widget.window()) target = widget.window()->focusWidget();
    if (!target) target = &widget;
    const key_and_text key = key_for(code);
    QKeyEvent press(QEvent::KeyPress, key.key, Qt::NoModifier, key.text);
    QApplication::sendEvent(target, &press);
    if (target) {
        QKeyEvent release(QEvent::KeyRelease, key.key, Qt::NoModifier, key.text);
        QApplication::sendEvent(target, &release);
    }
    QApplication::processEvents();
}

}  // namespace dravik
