// The editor keeps its text as UTF-8 bytes and Qt keeps it as QString: the two crossings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace dravik {

inline QString qt_text(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string utf8_bytes(const QString& text) { return text.toUtf8().toStdString(); }

// What a box set to `bytes` hands back when left as it was: the crossing into Qt is not the
// identity (it drops a leading U+FEFF), so an answer is compared with this, never with `bytes`.
inline std::string as_qt_returns(std::string_view bytes) { return utf8_bytes(qt_text(bytes)); }

}  // namespace dravik
