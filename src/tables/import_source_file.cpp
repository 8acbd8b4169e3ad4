#include "tables/import_source_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/regular_file.h"
#include "shared/page_encoding.h"

namespace dravik {

namespace {

constexpr std::size_t source_piece = 1u << 20;

struct closing_descriptor {
    int fd;
    ~closing_descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

enum class source_form { eight_bit, utf16le, utf16be };

// Judged on the first piece: a byte-order mark, or text whose every other byte is zero.
source_form form_of(std::string_view head) {
    if (head.starts_with("\xFF\xFE")) return source_form::utf16le;
    if (head.starts_with("\xFE\xFF")) return source_form::utf16be;
    const std::size_t pairs = std::min<std::size_t>(head.size(), 4096) / 2;
    if (pairs == 0) return source_form::eight_bit;
    std::size_t even_zero = 0, odd_zero = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        even_zero += head[2 * i] == '\0';
        odd_zero += head[2 * i + 1] == '\0';
    }
    // Latin text in UTF-16 has a zero in nearly every pair, always on the same side.
    if (odd_zero * 10 >= pairs * 7 && even_zero * 10 < pairs) return source_form::utf16le;
    if (even_zero * 10 >= pairs * 7 && odd_zero * 10 < pairs) return source_form::utf16be;
    return source_form::eight_bit;
}

// A NUL byte outside UTF-16, or a NUL character in it, from `from` on.
bool holds_nul(std::string_view bytes, std::size_t from, source_form form) {
    if (form == source_form::eight_bit) return bytes.find('\0', from) != std::string_view::npos;
    for (std::size_t unit = from & ~std::size_t{1}; unit + 1 < bytes.size(); unit += 2)
        if (bytes[unit] == '\0' && bytes[unit + 1] == '\0') return true;
    return false;
}

std::string opening_error(const std::string& path, int error) {
    return "Error while opening file : " + path + " " + std::strerror(error);
}

}  // namespace

std::string not_regular_file_problem(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return {};
    return path + " is not a regular file.";
}

std::string too_large_import_message(const std::string& what, const import_limits& limits) {
    return what + ": more than an imported table may hold (" + grouped_number(limits.most_cells) + " cells, " +
           megabytes_text(limits.most_bytes) + "). Nothing is inserted.";
}

std::string large_source_question(const std::string& path, std::uintmax_t bytes) {
    return path + " holds " + megabytes_text(bytes) + ". Read it whole to make a table?";
}

import_source_read read_import_source(const std::string& path, const std::atomic<bool>* stop, const import_question& ask) {
    import_source_read read;
    const regular_file_opening opened = open_regular_file(path);
    const closing_descriptor file{opened.fd};
    if (opened.refusal == open_refusal::system) {
        read.error = opening_error(path, opened.error);
        return read;
    }
    if (opened.refusal != open_refusal::none) {
        read.error = path + " is not a regular file.";
        return read;
    }
    const struct stat& status = opened.status;
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    std::string bytes;
    if (size <= most_source_bytes_unasked) bytes.reserve(static_cast<std::size_t>(size) + source_piece);
    std::size_t filled = 0;
    source_form form = source_form::eight_bit;
    bool judged = false;
    while (true) {
        if (stopped()) {
            read.stopped = true;
            return read;
        }
        // The first piece tells a text from a binary file before the size is judged: a file that
        // is no text is refused as such, without a question.
        if (filled > 0 && !judged) {
            judged = true;
            if (size > most_import_bytes) {
                read.error = too_large_import_message(path + " holds " + megabytes_text(size));
                return read;
            }
            if (size > most_source_bytes_unasked) {
                if (!(ask && ask(large_source_question(path, size)))) {
                    read.stopped = true;
                    return read;
                }
                bytes.reserve(static_cast<std::size_t>(size) + source_piece);
            }
        }
        // A file that grows while it is read stops at the ceiling all the same.
        if (filled > most_import_bytes) {
            read.error = too_large_import_message(path + " holds more than " + megabytes_text(most_import_bytes));
            return read;
        }
        bytes.resize(filled + source_piece);
        const ssize_t got = ::read(file.fd, bytes.data() + filled, source_piece);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            read.error = "Error while reading file : " + path + " " + std::strerror(errno);
            return read;
        }
        const std::size_t from = filled;
        filled += static_cast<std::size_t>(got);
        bytes.resize(filled);
        if (from == 0) form = form_of(bytes);
        // Checked piece by piece: a large binary file is refused at its first NUL, not at its end.
        if (holds_nul(bytes, from, form)) {
            read.error = path + " is not a text file.";
            return read;
        }
        if (got == 0) break;
    }
    if (form == source_form::utf16le && !bytes.starts_with("\xFF\xFE")) bytes.insert(0, "\xFF\xFE");
    if (form == source_form::utf16be && !bytes.starts_with("\xFE\xFF")) bytes.insert(0, "\xFE\xFF");
    read.text = decode_page(std::move(bytes)).text;
    return read;
}

}  // namespace dravik
