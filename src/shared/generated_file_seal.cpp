#include "shared/generated_file_seal.h"

#include <QByteArrayView>
#include <QCryptographicHash>

#include <algorithm>
#include <optional>
#include <vector>

#include "shared/filled_read.h"

namespace dravik {

namespace {

// 128 bits of SHA-256 in hex: no edit keeps them by chance.
constexpr std::size_t digest_length = 32;
// The mark is looked for where the program writes it, near the start (the head of a page, a
// JPEG's comment before its picture), so a file is judged by its first piece.
constexpr std::size_t mark_reach = 2048;
constexpr std::size_t piece = 1 << 16;

bool is_digest_char(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Where the digest of the first "<mark> " followed by a digest's room lies in `head`.
std::optional<std::size_t> digest_at(std::string_view head, std::string_view mark) {
    const std::string opener = std::string(mark) + " ";
    for (std::size_t at = head.find(opener); at != std::string_view::npos && at < mark_reach;
         at = head.find(opener, at + 1)) {
        const std::size_t digest = at + opener.size();
        if (digest + digest_length > head.size()) return std::nullopt;
        const std::string_view room = head.substr(digest, digest_length);
        if (std::all_of(room.begin(), room.end(), is_digest_char)) return digest;
    }
    return std::nullopt;
}

std::string hex_of(const QByteArray& digest) {
    return digest.toHex().left(static_cast<qsizetype>(digest_length)).toStdString();
}

}  // namespace

std::string unsealed_mark(std::string_view mark) { return std::string(mark) + " " + std::string(digest_length, '0'); }

bool seal_generated_bytes(std::string& bytes, std::string_view mark) {
    const std::string unsealed = unsealed_mark(mark);
    const std::size_t at = bytes.find(unsealed);
    if (at == std::string::npos || at >= mark_reach) return false;
    const std::string digest =
        hex_of(QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                        QCryptographicHash::Sha256));
    bytes.replace(at + mark.size() + 1, digest_length, digest);
    return true;
}

seal_state read_seal(int fd, std::string_view mark, const std::atomic<bool>* stop) {
    std::vector<char> buffer(piece);
    ssize_t got = read_filled(fd, buffer.data(), buffer.size());
    if (got <= 0) return seal_state::other;
    const std::optional<std::size_t> at = digest_at(std::string_view(buffer.data(), static_cast<std::size_t>(got)), mark);
    if (!at) return seal_state::other;
    const std::string written(buffer.data() + *at, digest_length);
    std::fill_n(buffer.begin() + static_cast<std::ptrdiff_t>(*at), digest_length, '0');
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (got > 0) {
        hash.addData(QByteArrayView(buffer.data(), got));
        if (stop && stop->load(std::memory_order_relaxed)) return seal_state::stopped;
        got = read_filled(fd, buffer.data(), buffer.size());
    }
    if (got < 0) return seal_state::other;
    return hex_of(hash.result()) == written ? seal_state::sealed : seal_state::other;
}

}  // namespace dravik
