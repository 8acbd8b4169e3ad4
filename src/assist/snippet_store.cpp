/*
 * Maps each snippet name to a file by putting a fixed prefix before it, and lists, reads, writes
 * and deletes through that mapping. No list is kept, so each call sees the folder as it is then.
 * Reading, saving and removing refuse unsuitable names first, because file_of joins the name
 * unchecked.
 */
#include "assist/snippet_store.h"

#include <filesystem>
#include <system_error>

#include "shared/file_replace.h"
#include "shared/text_files.h"

namespace dravik {

namespace fs = std::filesystem;

snippet_store::snippet_store(const std::string& program_folder) : folder_(program_folder + "snippets/") {}

std::string snippet_store::file_of(std::string_view name) const {
    return folder_ + std::string(snippet_file_prefix) + std::string(name);
}

bool snippet_store::ensure_folder() const {
    std::error_code error;
    fs::create_directories(folder_, error);
    // Judged by the folder itself, so one that already existed counts as success.
    return fs::is_directory(folder_, error);
}

std::vector<std::string> snippet_store::names() const {
    std::vector<std::string> found;
    std::error_code error;
    // An error on opening or advancing ends the loop: a missing folder gives an empty list, a
    // later failure the names found so far.
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code kind_error;
        if (!entry->is_regular_file(kind_error)) continue;
        std::string file_name = entry->path().filename().string();
        // "hvws_box" is listed as "box", and a file called just "hvws_" as an empty name.
        if (file_name.starts_with(snippet_file_prefix)) found.push_back(file_name.substr(snippet_file_prefix.size()));
    }
    return found;
}

std::optional<std::string> snippet_store::read(std::string_view name) const {
    if (snippet_name_problem(name)) return std::nullopt;
    const std::string path = file_of(name);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    file_read_result read = read_whole_file(path);
    if (!read.ok) return std::nullopt;
    return std::move(read.bytes);
}

snippet_result snippet_store::save(std::string_view name, std::string_view text,
                                   std::optional<std::string_view> previous_name) const {
    if (std::optional<std::string> problem = snippet_name_problem(name)) return {false, *problem};
    if (!ensure_folder()) return {false, "The snippet folder " + folder_ + " could not be created."};
    const std::string path = file_of(name);
    file_write_result written = write_file_replacing(path, text);
    if (!written.ok) return {false, "The snippet could not be saved to " + path + ": " + written.error + "."};
    // Runs after the write, so a failed write leaves the old snippet in place. An unchanged name
    // is skipped, or the file just written would be deleted.
    if (previous_name && *previous_name != name && !remove(*previous_name))
        return {false, "The snippet was saved as \"" + std::string(name) + "\", but the file " +
                           file_of(*previous_name) + " of its old name could not be removed."};
    return {};
}

bool snippet_store::remove(std::string_view name) const {
    if (snippet_name_problem(name)) return false;
    std::error_code error;
    fs::remove(file_of(name), error);
    // A file that had already vanished is gone all the same.
    return !error && !fs::exists(fs::symlink_status(file_of(name), error));
}

std::optional<std::string> snippet_name_problem(std::string_view name) {
    // The explicit length 3 keeps the NUL in the set; without it the view would end before it.
    if (name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos) return std::nullopt;
    return "A snippet name cannot contain \"/\" or \"\\\". Please choose another name.";
}

}  // namespace dravik
