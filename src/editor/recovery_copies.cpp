#include "editor/recovery_copies.h"

#include <QStandardPaths>

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

#include "shared/file_replace.h"
#include "shared/text_files.h"

namespace dravik {

namespace fs = std::filesystem;

namespace {

// A copy is its header line, the name's length and kind, the name, then the text: lengths, not
// separators, so a name or text holding anything at all comes back as it went.
constexpr std::string_view recovery_magic = "dravik recovery copy 1\n";
constexpr std::string_view recovery_extension = ".recovery";

std::string recovery_file_name(std::size_t index) {
    char number[16];
    const auto end = std::to_chars(number, number + sizeof number, index).ptr;
    std::string name(number, end);
    name.insert(0, 6 - std::min<std::size_t>(6, name.size()), '0');
    return name + std::string(recovery_extension);
}

std::string recovery_bytes(const recovery_page& page) {
    std::string bytes(recovery_magic);
    bytes += std::to_string(page.filename.size()) + (page.new_doc ? " new\n" : " file\n");
    bytes += page.filename;
    bytes += page.text;
    return bytes;
}

std::optional<recovery_page> parse_recovery(std::string_view bytes) {
    if (!bytes.starts_with(recovery_magic)) return std::nullopt;
    bytes.remove_prefix(recovery_magic.size());
    std::size_t name_length = 0;
    const auto [after, status] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), name_length);
    if (status != std::errc()) return std::nullopt;
    bytes.remove_prefix(static_cast<std::size_t>(after - bytes.data()));
    recovery_page page;
    if (bytes.starts_with(" new\n")) {
        page.new_doc = true;
        bytes.remove_prefix(5);
    } else if (bytes.starts_with(" file\n")) {
        bytes.remove_prefix(6);
    } else {
        return std::nullopt;
    }
    if (name_length > bytes.size()) return std::nullopt;
    page.filename = std::string(bytes.substr(0, name_length));
    page.text = std::string(bytes.substr(name_length));
    return page;
}

std::vector<fs::path> recovery_files(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == recovery_extension) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::string recovery_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() + "/dravik/recovery/";
}

bool write_recovery_copies(const std::string& folder, const std::vector<recovery_page>& pages, std::string& error) {
    remove_recovery_copies(folder);
    if (pages.empty()) return true;
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) {
        error = folder + ": " + made.message();
        return false;
    }
    // The pages may be private: only their owner reads the copies.
    ::chmod(folder.c_str(), 0700);
    bool all = true;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const file_write_result written =
            write_file_replacing((fs::path(folder) / recovery_file_name(i)).string(), recovery_bytes(pages[i]));
        if (!written.ok) {
            error = pages[i].filename + ": " + written.error;
            all = false;
        }
    }
    return all;
}

std::vector<recovery_page> read_recovery_copies(const std::string& folder) {
    std::vector<recovery_page> pages;
    for (const fs::path& file : recovery_files(folder)) {
        const file_read_result read = read_whole_file(file.string());
        if (!read.ok) continue;
        if (std::optional<recovery_page> page = parse_recovery(read.bytes)) pages.push_back(std::move(*page));
    }
    return pages;
}

void remove_recovery_copies(const std::string& folder) {
    std::error_code error;
    for (const fs::path& file : recovery_files(folder)) fs::remove(file, error);
}

std::string recovery_question(std::size_t count) {
    return "Recover " + std::to_string(count) + " unsaved pages?";
}

}  // namespace dravik
