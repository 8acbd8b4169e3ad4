/*
 * Reads files whole under a memory limit and brings line ends to CR LF. The byte reader opens the
 * path, refuses what is not a regular file or is too big, then copies the content in chunks while
 * checking the limit again. Failures come back as text in the result; only the functions given a
 * prompts object show them to the user.
 */
#include "shared/text_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/memory_room.h"
#include "platform/regular_file.h"
#include "shared/page_files.h"
#include "shared/size_words.h"

namespace dravik {

namespace {

// Lets the unique_ptr close the stream on every return path, early refusals included.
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
        // A CR LF pair is taken as one line end: in "a\r\nb" the CR is found at 1 and the scan
        // goes on at 3, so no second line end is added.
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
            // No further `c` in the rest, so all those met so far have passed.
            if (!at) return true;
            if (!fits(static_cast<std::size_t>(at - text.data()))) return false;
        }
        return true;
    };
    // Both directions are needed: the first test finds a CR without its LF, the second an LF
    // without its CR. An empty text passes both.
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

// With 400 MB of room, a file of up to 100 MB is accepted.
std::uint64_t whole_file_room() { return memory_room() / copies_of_a_read_file; }

file_read_result read_whole_file(const std::string& path) { return read_whole_file(path, whole_file_room()); }

std::string too_large_description(std::uint64_t bytes, bool growing) {
    return std::string(growing ? "is growing while it is read and has passed " : "is ") + size_text_of_file(bytes) +
           " (" + grouped_number(bytes) + " bytes), more than there is memory for";
}

// Depends on the wording: not_a_file_description and both forms of too_large_description begin
// with "is ", so a new sentence about the file must do so too.
bool is_sentence_about_file(std::string_view description) { return description.starts_with("is "); }

file_read_result read_whole_file(const std::string& path, std::uint64_t room) {
    // A named pipe or a device is no page and has no end: only a regular file is read.
    const regular_file_opening opened = open_regular_file(path);
    switch (opened.refusal) {
        case open_refusal::none: break;
        case open_refusal::system: return {false, "", std::strerror(opened.error)};
        case open_refusal::folder: return {false, "", std::strerror(EISDIR)};
        case open_refusal::not_a_file: return {false, "", std::string(not_a_file_description)};
    }
    const struct stat& status = opened.status;
    // Once fdopen succeeds the stream owns the descriptor, and closing the stream closes both;
    // only on failure must the descriptor be closed separately.
    std::unique_ptr<std::FILE, file_closer> file(::fdopen(opened.fd, "rb"));
    if (!file) {
        ::close(opened.fd);
        return {false, "", std::strerror(errno)};
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    // A file of exactly `room` bytes is still read.
    if (size > room) return {false, "", too_large_description(size)};
    file_read_result read{true, "", ""};
    try {
        // Growing a text of megabytes by chunks would copy it again at every doubling.
        read.bytes.reserve(static_cast<std::size_t>(size));
        char chunk[65536];
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
            // Another program writing on at the end would otherwise be followed until memory ran out.
            if (read.bytes.size() + got > room) return {false, "", too_large_description(room, true)};
            read.bytes.append(chunk, got);
        }
    } catch (const std::bad_alloc&) {
        // The memory went to others meanwhile.
        return {false, "", too_large_description(std::max<std::uint64_t>(size, read.bytes.size()))};
    }
    // fread returns 0 at the end of the file and on an error alike; without this test a partly
    // read file would pass as whole.
    if (std::ferror(file.get())) return {false, "", std::strerror(errno)};
    return read;
}

std::string with_crlf_line_ends(std::string_view text) { return crlf_line_ends(text); }

std::string with_opened_line_ends(std::string text) {
    const bool has_nul = std::memchr(text.data(), '\0', text.size()) != nullptr;
    // Being a by-value parameter, the text is moved out here, not copied.
    if (has_nul || holds_crlf_line_ends(text)) return text;
    return crlf_line_ends(text);
}

}  // namespace dravik
