#include "editor/recovery_copies.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>
#include <tuple>

#include "editor/recovery_copy_names.h"
#include "shared/file_replace.h"
#include "shared/own_private_file.h"

namespace dravik {

namespace fs = std::filesystem;

namespace {

// A copy is its header line, the name's length and kind, the state of the page's file, the ending
// that wrote it, the name, then the text: lengths, not separators, so a name or text holding
// anything at all comes back as it went. Copies of the earlier forms, without the file's state
// (the first) or the ending (the first two), are still read.
constexpr std::string_view recovery_magic = "dravik recovery copy 3\n";
constexpr std::string_view second_recovery_magic = "dravik recovery copy 2\n";
constexpr std::string_view first_recovery_magic = "dravik recovery copy 1\n";

// A copy beside a page lies in a folder others may list, and may write: it is private to its
// owner from its first byte, and never written through whatever another user put at its name
// (a link to one of the user's files, a pipe): a name taken by anything at all is passed over.
file_write_result write_private_copy(const std::string& folder, bool beside_page, std::string_view bytes,
                                     std::string& path) {
    std::size_t after = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path name = next_own_name(folder, beside_page, recovery_extension, after);
        path = name.string();
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) {
            after = parse_copy_name(name)->number + 1;
            continue;
        }
        if (fd < 0) {
            const int error = errno;
            return {false, error, folder + ": " + std::strerror(error)};
        }
        ::close(fd);
        // Written whole beside the empty file, then renamed over it, so a crash never leaves half a copy.
        const file_write_result written = write_file_replacing(path, bytes, false, link_handling::replace);
        if (!written.ok) ::unlink(path.c_str());
        return written;
    }
    return {false, EEXIST, folder + ": " + std::strerror(EEXIST)};
}

// Renames `from` to `to` unless something is at `to` already (put there by anyone at all).
bool rename_without_replacing(const fs::path& from, const fs::path& to, int& error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    error = errno;
    if (error != EINVAL && error != ENOSYS) return false;
    // A file system that cannot refuse by itself (some network shares): looked at first.
    struct stat taken {};
    if (::lstat(to.c_str(), &taken) == 0) {
        error = EEXIST;
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = errno;
    return false;
}

// Whether the folder of `page` is `folder`, written with or without a last "/".
bool lies_in(const std::string& page, const std::string& folder) {
    return (fs::path(page).parent_path() / "").lexically_normal() == (fs::path(folder) / "").lexically_normal();
}

std::string disk_state_line(const std::optional<disk_state>& state) {
    if (!state || !state->exists) return "read-at none\n";
    return "read-at " + std::to_string(state->device) + " " + std::to_string(state->inode) + " " +
           std::to_string(state->size) + " " + std::to_string(state->modified.tv_sec) + " " +
           std::to_string(state->modified.tv_nsec) + " " + std::to_string(state->content_hash) + "\n";
}

std::optional<std::optional<disk_state>> parse_disk_state_line(std::string_view& bytes) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    if (line == "read-at none") return std::optional<disk_state>();
    if (!line.starts_with("read-at ")) return std::nullopt;
    line.remove_prefix(8);
    disk_state state;
    state.exists = true;
    const auto field = [&](auto& value) {
        const auto [after, status] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (status != std::errc()) return false;
        line.remove_prefix(static_cast<std::size_t>(after - line.data()));
        if (line.starts_with(' ')) line.remove_prefix(1);
        return true;
    };
    if (!field(state.device) || !field(state.inode) || !field(state.size) || !field(state.modified.tv_sec) ||
        !field(state.modified.tv_nsec) || !field(state.content_hash) || !line.empty())
        return std::nullopt;
    return std::optional<disk_state>(state);
}

std::string ending_line(const timespec& began) {
    return "ending " + this_run() + " " + std::to_string(began.tv_sec) + " " + std::to_string(began.tv_nsec) + "\n";
}

bool parse_ending_line(std::string_view& bytes, recovery_page& page) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos || !bytes.starts_with("ending ")) return false;
    std::string_view line = bytes.substr(7, end - 7);
    bytes.remove_prefix(end + 1);
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos || blank == 0) return false;
    page.ending_run = std::string(line.substr(0, blank));
    line.remove_prefix(blank + 1);
    const char* const last = line.data() + line.size();
    const auto [after_seconds, seconds] = std::from_chars(line.data(), last, page.ending.tv_sec);
    if (seconds != std::errc() || after_seconds == last || *after_seconds != ' ') return false;
    const auto [after_nanoseconds, nanoseconds] = std::from_chars(after_seconds + 1, last, page.ending.tv_nsec);
    return nanoseconds == std::errc() && after_nanoseconds == last;
}

std::string recovery_bytes(const recovery_page& page, const timespec& ending) {
    std::string bytes(recovery_magic);
    bytes += std::to_string(page.filename.size()) + (page.new_doc ? " new\n" : " file\n");
    bytes += disk_state_line(page.read_at);
    bytes += ending_line(ending);
    bytes += page.filename;
    bytes += page.text;
    return bytes;
}

std::optional<recovery_page> parse_recovery(std::string_view bytes) {
    const bool first_form = bytes.starts_with(first_recovery_magic);
    const bool second_form = bytes.starts_with(second_recovery_magic);
    if (!first_form && !second_form && !bytes.starts_with(recovery_magic)) return std::nullopt;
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
    if (!first_form) {
        const std::optional<std::optional<disk_state>> state = parse_disk_state_line(bytes);
        if (!state) return std::nullopt;
        page.read_at = *state;
    }
    if (!first_form && !second_form && !parse_ending_line(bytes, page)) return std::nullopt;
    if (name_length > bytes.size()) return std::nullopt;
    page.filename = std::string(bytes.substr(0, name_length));
    page.text = std::string(bytes.substr(name_length));
    return page;
}

}  // namespace

std::string recovery_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() + "/dravik/recovery/";
}

std::string runtime_recovery_folder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return "";
    return std::string(runtime) + "/dravik/recovery/";
}

bool make_recovery_place(const std::string& folder, std::string& error) {
    std::error_code made;
    fs::create_directories(folder, made);
    if (made) {
        error = folder + ": " + made.message();
        return false;
    }
    // The pages may be private: only their owner reads the copies.
    ::chmod(folder.c_str(), 0700);
    return true;
}

timespec recovery_stamp() {
    // Only stamps of one run are compared, so a clock that never goes back, whatever the date is set to.
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now;
}

std::optional<std::vector<std::string>> write_recovery_copy_set(const std::string& folder,
                                                                const std::vector<recovery_page>& pages,
                                                                const timespec& taken, std::string& error,
                                                                bool beside_pages) {
    if (!beside_pages && !make_recovery_place(folder, error)) return std::nullopt;
    std::vector<std::string> written;
    const auto remove_written = [&written] {
        std::error_code ignored;
        for (const std::string& copy : written) fs::remove(copy, ignored);
    };
    for (const recovery_page& page : pages) {
        std::string path;
        const file_write_result result = write_private_copy(folder, beside_pages, recovery_bytes(page, taken), path);
        if (!result.ok) {
            error = page.filename + ": " + result.error;
            remove_written();
            return std::nullopt;
        }
        written.push_back(path);
    }
    // Taken only once the next start will read it back: a file system without Unix modes may
    // show the copies as anybody's.
    for (const std::string& copy : written) {
        std::string why;
        const own_file_status standing = own_file_standing(
            copy, beside_pages ? own_file_place::shared_folder : own_file_place::program_folder, &why);
        if (standing == own_file_status::read) continue;
        error = folder + ": the next start could not take the copies there for the user's own (" +
                (standing == own_file_status::not_own ? std::string("they show another owner") : why) + ")";
        remove_written();
        return std::nullopt;
    }
    return written;
}

bool write_recovery_copies(const std::string& folder, const std::vector<recovery_page>& pages, std::string& error,
                           bool beside_pages, std::vector<std::string>* written) {
    if (pages.empty()) {
        remove_own_recovery_copies(folder);
        if (written) written->clear();
        return true;
    }
    // One stamp for the set: the copies of one ending never stand for one another.
    std::optional<std::vector<std::string>> set =
        write_recovery_copy_set(folder, pages, recovery_stamp(), error, beside_pages);
    if (!set) return false;
    remove_own_recovery_copies(folder, *set);
    if (written) *written = std::move(*set);
    return true;
}

void remove_own_recovery_copies(const std::string& folder, const std::vector<std::string>& keep) {
    for (const fs::path& file : own_named_copies(folder, recovery_extension)) {
        // Only what this user wrote: a link or a pipe someone put at such a name stays as it was.
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
        if (std::find(keep.begin(), keep.end(), file.string()) == keep.end()) ::unlink(file.c_str());
    }
}

std::vector<recovery_page> read_recovery_copies(const std::string& folder, bool beside_pages,
                                                std::vector<std::string>* skipped) {
    std::vector<recovery_page> pages;
    for (const fs::path& file : named_copies(folder, recovery_extension)) {
        if (is_beside_page(file) != beside_pages || held_by_another_run(*parse_copy_name(file))) continue;
        const own_file_read read = read_own_private_file(
            file.string(), most_recovery_copy_bytes,
            beside_pages ? own_file_place::shared_folder : own_file_place::program_folder);
        if (read.status == own_file_status::not_own) continue;
        if (read.status != own_file_status::read) {
            if (skipped) skipped->push_back(file.string() + " was not offered: " + read.error + ".");
            continue;
        }
        std::optional<recovery_page> page = parse_recovery(read.bytes);
        // Beside pages, a copy stands only for a page of that same folder.
        if (!page || (beside_pages && (page->new_doc || !lies_in(page->filename, folder)))) continue;
        page->copy = file.string();
        pages.push_back(std::move(*page));
    }
    return pages;
}

std::vector<recovery_page> take_superseded_copies(std::vector<recovery_page>& pages) {
    // `later` was written by an ending of the run that holds `page`, after the one that wrote
    // `page` or after the run took `page` over from another: that run had `page`'s text open
    // when it wrote `later`. A copy taken over keeps the ending that wrote it, so it stands for
    // nothing.
    const auto stands_for = [](const recovery_page& later, const recovery_page& page) {
        const std::optional<copy_name> x = parse_copy_name(later.copy), y = parse_copy_name(page.copy);
        if (!x || !y || x->run.empty() || x->run != y->run || later.ending_run != x->run ||
            later.filename != page.filename || later.new_doc != page.new_doc)
            return false;
        return page.ending_run != x->run ||
               std::tie(later.ending.tv_sec, later.ending.tv_nsec) > std::tie(page.ending.tv_sec, page.ending.tv_nsec);
    };
    std::vector<bool> stale;
    for (const recovery_page& page : pages)
        stale.push_back(std::any_of(pages.begin(), pages.end(),
                                    [&](const recovery_page& other) { return stands_for(other, page); }));
    std::vector<recovery_page> superseded;
    std::vector<recovery_page> kept;
    for (std::size_t at = 0; at < pages.size(); ++at) (stale[at] ? superseded : kept).push_back(std::move(pages[at]));
    pages = std::move(kept);
    return superseded;
}

std::string take_over_recovery_copy(const std::string& copy) {
    const fs::path file(copy);
    const std::optional<copy_name> name = parse_copy_name(file);
    if (name && name->run == this_run()) return copy;
    std::size_t after = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path taken =
            next_own_name(file.parent_path().string(), is_beside_page(file), recovery_extension, after);
        int error = 0;
        if (rename_without_replacing(file, taken, error)) return taken.string();
        if (error != EEXIST) return "";
        after = parse_copy_name(taken)->number + 1;
    }
    return "";
}

void remove_recovery_copy(std::string& copy) {
    if (copy.empty()) return;
    if (is_beside_page(copy)) {
        // Its folder may be a share that stopped answering: the removal never holds the caller.
        std::thread([path = copy] { ::unlink(path.c_str()); }).detach();
    } else {
        std::error_code ignored;
        fs::remove(copy, ignored);
    }
    copy.clear();
}

std::vector<recovery_page> recovery_copies_of(const std::string& path) {
    std::vector<recovery_page> copies = read_recovery_copies(fs::path(path).parent_path().string(), true);
    const std::string own = this_run();
    std::erase_if(copies, [&](const recovery_page& copy) {
        std::error_code error;
        // One this run holds is open already.
        return parse_copy_name(copy.copy)->run == own ||
               (copy.filename != path && !fs::equivalent(copy.filename, path, error));
    });
    return copies;
}

namespace {

constexpr std::size_t most_named_pages = 10;

std::string page_line(const recovery_page& page) {
    if (page.new_doc) return page.filename + " (never saved)";
    const fs::path file(page.filename);
    return file.filename().string() + " (in " + file.parent_path().string() + ")";
}

}  // namespace

std::string recovery_question(const std::vector<recovery_page>& pages, const std::vector<std::string>& notes) {
    std::string question = "Recover " + std::to_string(pages.size()) + " unsaved page" +
                           (pages.size() == 1 ? "" : "s") + "?\n";
    for (std::size_t at = 0; at < pages.size() && at < most_named_pages; ++at) question += "\n" + page_line(pages[at]);
    if (pages.size() > most_named_pages)
        question += "\n… and " + std::to_string(pages.size() - most_named_pages) + " more";
    question += pages.size() == 1
                    ? "\n\nYes opens it, No deletes its copy, Cancel keeps the copy for the next start."
                    : "\n\nYes opens them, No deletes their copies, Cancel keeps the copies for the next start.";
    for (const std::string& note : notes) question += "\n\n" + note;
    return question;
}

std::string recovery_not_offered(const std::vector<std::string>& reasons) {
    std::string said = "Unsaved pages were kept when the program was ended, but could not be offered:";
    for (const std::string& reason : reasons) said += "\n\n" + reason;
    return said;
}

}  // namespace dravik
