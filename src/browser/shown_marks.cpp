/*
 * Computes a mark as a shortened HMAC-SHA-256 over purpose and path, so the same pair gives the
 * same mark throughout a run and needs no table.
 */
#include "browser/shown_marks.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <array>

namespace dravik {

namespace {

// Filled once, on first use; a key that changed later would void the marks already given out.
const QByteArray& run_key() {
    static const QByteArray key = [] {
        std::array<quint32, 8> words{};
        QRandomGenerator::system()->fillRange(words.data(), words.size());
        return QByteArray(reinterpret_cast<const char*>(words.data()), static_cast<qsizetype>(sizeof(words)));
    }();
    return key;
}

// Eighty bits: far past guessing, and short enough for a host name.
constexpr qsizetype mark_digits = 20;

}  // namespace

std::string shown_mark(shown_purpose purpose, std::string_view path) {
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, run_key());
    code.addData(purpose == shown_purpose::frame_document ? QByteArray("frame\n") : QByteArray("shown\n"));
    code.addData(path.data(), static_cast<qsizetype>(path.size()));
    // Twenty hexadecimal digits are the first 10 of the digest's 32 bytes.
    return code.result().toHex().left(mark_digits).toStdString();
}

}  // namespace dravik
