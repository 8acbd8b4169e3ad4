#include "platform/ui/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace dravik {

std::string qt_clipboard::text() const { return QGuiApplication::clipboard()->text().toStdString(); }

void qt_clipboard::set_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    QGuiApplication::clipboard()->setText(QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size())));
}

void qt_clipboard::clear() { QGuiApplication::clipboard()->clear(); }

}  // namespace dravik
