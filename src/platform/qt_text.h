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

}  // namespace dravik
