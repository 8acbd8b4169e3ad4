/*
 * Maps template names to files in one folder and lists, writes and removes those files. The name
 * check is the gate for the whole set: listing drops names that fail it, and writing and removing
 * test it before they build a path. File system errors come back as message text through error
 * codes, with "" meaning there is nothing to report.
 */
#include "templates/page_templates.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "shared/file_replace.h"
#include "shared/paths_and_urls.h"
#include "shared/text_files.h"

namespace dravik {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view template_ending = ".html";

}  // namespace

std::string page_templates_folder(const std::string& program_folder) {
    return add_trailing_backslash(program_folder) + "basic/templates/";
}

// Joins the parts without checking `name`, so a caller with an untested name must ask
// is_valid_template_name first.
std::string page_template_path(const std::string& program_folder, const std::string& name) {
    return page_templates_folder(program_folder) + name + std::string(template_ending);
}

std::vector<std::string> list_page_templates(const std::string& program_folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened sets `error` and ends the loop at once, giving an empty list.
    // An error while stepping also ends it, keeping the names found so far.
    for (fs::directory_iterator entry(page_templates_folder(program_folder), error), end; !error && entry != end;
         entry.increment(error)) {
        // Kept apart from `error`, so an entry whose kind cannot be read is skipped without ending
        // the loop.
        std::error_code kind_error;
        if (!entry->is_regular_file(kind_error)) continue;
        // Only a file that page_template_path names can be chosen: its name is the template's and the ending.
        const std::string file = entry->path().filename().string();
        if (!file.ends_with(template_ending)) continue;
        // "a.b.html" gives "a.b"; a file called just ".html" gives an empty name, which the check
        // below refuses.
        std::string name = file.substr(0, file.size() - template_ending.size());
        if (is_valid_template_name(name)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

bool is_valid_template_name(std::string_view name) {
    // The explicit length 2 is needed: built from the literal alone, the view would stop at the
    // NUL and search for "/" only.
    return !name.empty() && name.front() != '.' && name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string write_page_template(const std::string& program_folder, const std::string& name,
                                const std::string& source) {
    if (!is_valid_template_name(name)) return "Please insert a valid name for the Template";
    // The source is read in full before anything is created, so a bad source leaves the folder
    // untouched and the source may even be the template being replaced.
    const file_read_result read = read_whole_file(source);
    if (!read.ok) return "Error while opening file : " + source + " " + read.error;
    const std::string path = page_template_path(program_folder, name);
    std::error_code error;
    fs::create_directories(page_templates_folder(program_folder), error);
    if (error) return "The template " + path + " could not be written: " + error.message();
    const file_write_result written = write_file_replacing(path, read.bytes);
    return written.ok ? std::string() : "The template " + path + " could not be written: " + written.error;
}

std::string remove_page_template(const std::string& program_folder, const std::string& name) {
    if (!is_valid_template_name(name)) return "";
    const std::string path = page_template_path(program_folder, name);
    std::error_code error;
    // For a file that does not exist this returns false without setting `error`, so the answer is
    // still "".
    fs::remove(path, error);
    return error ? "The template " + path + " could not be removed: " + error.message() : std::string();
}

}  // namespace dravik
