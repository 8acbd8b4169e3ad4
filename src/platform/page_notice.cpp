#include "platform/page_notice.h"

#include <algorithm>

namespace dravik {

namespace {

// Characters that break the one line or lay nothing visible: shown as a blank.
bool breaks_the_line(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

}  // namespace

void page_notice::page_said(const QString& text) {
    last_ = text;
    remark_.clear();
    ++said_;
}

void page_notice::remark(const QString& text) { remark_ = text; }

void page_notice::clear() {
    last_.clear();
    remark_.clear();
    said_ = 0;
}

QString page_notice::shown_words(const QString& text) {
    qsizetype length = std::min(text.size(), shown_characters);
    // A character outside the basic plane is never cut in two.
    if (length < text.size() && length > 0 && text.at(length - 1).isHighSurrogate()) --length;
    QString words = text.left(length);
    for (QChar& c : words)
        if (breaks_the_line(c.unicode())) c = u' ';
    if (length < text.size()) words += u'\u2026';
    return words;
}

QString page_notice::line() const {
    if (!remark_.isEmpty()) return remark_;
    if (said_ == 0) return QString();
    // The page's words in an isolate of their own: an override inside ends with it.
    QString line = QStringLiteral("The page says: \u2068") + shown_words(last_) + QStringLiteral("\u2069");
    if (said_ > 1) line += QStringLiteral(" (%1 messages)").arg(said_);
    return line;
}

}  // namespace dravik
