#include "shared/text_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/regular_file.h"
#include "shared/page_files.h"

namespace dravik {

namespace {

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string crlf_line_ends(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    std::size_t i = 0;
    for (std::size_t end; (end = text.find_first_of("\r\n", i)) != std::string_view::npos; i = end) {
        out.append(text.substr(i, end - i));
        out += "\r\n";
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        end += crlf ? 2 : 1;
    }
    out.append(text.substr(i));
    return out;
}

// Whether every line end is CR LF already.
bool holds_crlf_line_ends(std::string_view text) {
    // Whether every byte `c` passes `fits` at its index.
    const auto every = [&](char c, auto&& fits) {
        const char* const end = text.data() + text.size();
        for (const char* at = text.data(); at < end; ++at) {
            at = static_cast<const char*>(std::memchr(at, c, static_cast<std::size_t>(end - at)));
            if (!at) return true;
            if (!fits(static_cast<std::size_t>(at - text.data()))) return false;
        }
        return true;
    };
    return every('\r', [&](std::size_t i) { return i + 1 < text.size() && text[i + 1] == '\n'; }) &&
           every('\n', [&](std::size_t i) { return i > 0 && text[i - 1] == '\r'; });
}

}  // namespace

std::string read_text_file(prompts& ui, const std::string& path) {
    return read_text_file_or_report(ui, path).value_or("");
}

std::optional<std::string> read_text_file_or_report(prompts& ui, const std::string& path) {
    page_read_result read = read_page_file(path);
    if (read.ok) return std::move(read.text);
    ui.show("Error while opening file : " + path + " " + read.error, message_icon::warning);
    return std::nullopt;
}

file_read_result read_whole_file(const std::string& path) {
    // A named pipe or a device is no page and has no end: only a regular file is read.
    const regular_file_opening opened = open_regular_file(path);
    switch (opened.refusal) {
        case open_refusal::none: break;
        case open_refusal::system: return {false, "", std::strerror(opened.error)};
        case open_refusal::folder: return {false, "", std::strerror(EISDIR)};
        case open_refusal::not_a_file: return {false, "", std::string(not_a_file_description)};
    }
    const struct stat& status = opened.status;
    std::unique_ptr<std::FILE, file_closer> file(::fdopen(opened.fd, "rb"));
    if (!file) {
        ::close(opened.fd);
        return {false, "", std::strerror(errno)};
    }
    file_read_result read{true, "", ""};
    // Growing a text of megabytes by chunks would copy it again at every doubling.
    read.bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) read.bytes.append(chunk, got);
    if (std::ferror(file.get())) return {false, "", std::strerror(errno)};
    return read;
}

std::string with_crlf_line_ends(std::string_view text) { return crlf_line_ends(text); }

std::string with_opened_line_ends(std::string text) {
    const bool has_nul = std::memchr(text.data(), '\0', text.size()) != nullptr;
    if (has_nul || holds_crlf_line_ends(text)) return text;
    return crlf_line_ends(text);
}

}  // namespace dravik
