#include "editor/recovery_copies.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <tuple>

#include "shared/file_replace.h"
#include "shared/text_files.h"

namespace dravik {

namespace fs = std::filesystem;

namespace {

// A copy is its header line, the name's length and kind, the state of the page's file, the name,
// then the text: lengths, not separators, so a name or text holding anything at all comes back as
// it went. Copies of the first form, without the file's state, are still read.
constexpr std::string_view recovery_magic = "dravik recovery copy 2\n";
constexpr std::string_view first_recovery_magic = "dravik recovery copy 1\n";
constexpr std::string_view recovery_extension = ".recovery";
// A copy beside its page is hidden, and says whose it is to whoever lists the folder.
constexpr std::string_view beside_page_prefix = ".dravik-";

// The time the process `pid` started, in the system's ticks since boot: with the number, what
// tells this run from a later process given the same number. 0 when it is not running.
unsigned long long process_start(long pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string fields;
    std::getline(stat, fields);
    const std::size_t name_end = fields.rfind(')');
    if (name_end == std::string::npos) return 0;
    std::string_view rest = std::string_view(fields).substr(name_end + 2);
    // The state is the first field after the name, the start time the twentieth after it.
    if (rest.starts_with('Z')) return 0;
    for (int field = 0; field < 19; ++field) {
        const std::size_t blank = rest.find(' ');
        if (blank == std::string_view::npos) return 0;
        rest.remove_prefix(blank + 1);
    }
    unsigned long long start = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), start);
    return start;
}

// A run of the program: its process number and start time, as its copies' names begin.
std::string this_run() {
    const long pid = ::getpid();
    return std::to_string(pid) + "-" + std::to_string(process_start(pid));
}

struct copy_name {
    std::string run;
    long pid = 0;
    unsigned long long start = 0;
    std::size_t number = 0;
};

// "<pid>-<start>-<number>.recovery"; a copy left by an older version ("000001.recovery") belongs
// to no run.
std::optional<copy_name> parse_copy_name(const fs::path& file) {
    std::string stem = file.stem().string();
    if (stem.starts_with(beside_page_prefix)) stem.erase(0, beside_page_prefix.size());
    copy_name name;
    const char* at = stem.data();
    const char* const end = stem.data() + stem.size();
    const auto number = [&](auto& value) {
        const auto [after, status] = std::from_chars(at, end, value);
        if (status != std::errc()) return false;
        at = after;
        return true;
    };
    if (!number(name.number)) return std::nullopt;
    if (at == end) return name;
    name.pid = static_cast<long>(name.number);
    if (*at++ != '-' || !number(name.start) || at == end || *at++ != '-' || !number(name.number) || at != end)
        return std::nullopt;
    name.run = stem.substr(0, stem.rfind('-'));
    return name;
}

bool held_by_another_run(const copy_name& name, const std::string& own) {
    return !name.run.empty() && name.run != own && process_start(name.pid) == name.start;
}

std::vector<fs::path> recovery_files(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == recovery_extension && parse_copy_name(it->path())) files.push_back(it->path());
    // In the order they were written: by run, then by number.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        const copy_name x = *parse_copy_name(a), y = *parse_copy_name(b);
        return std::tie(x.start, x.pid, x.number) < std::tie(y.start, y.pid, y.number);
    });
    return files;
}

std::vector<fs::path> own_files(const std::string& folder) {
    const std::string own = this_run();
    std::vector<fs::path> files = recovery_files(folder);
    std::erase_if(files, [&](const fs::path& file) { return parse_copy_name(file)->run != own; });
    return files;
}

bool is_beside_page(const fs::path& file) { return file.filename().string().starts_with(beside_page_prefix); }

// This run's next free name in `folder`.
fs::path next_own_name(const std::string& folder, bool beside_page) {
    std::size_t next = 0;
    for (const fs::path& file : own_files(folder)) next = std::max(next, parse_copy_name(file)->number + 1);
    return fs::path(folder) / ((beside_page ? std::string(beside_page_prefix) : std::string()) + this_run() + "-" +
                               std::to_string(next) + std::string(recovery_extension));
}

// A copy beside a page lies in a folder others may list and read: it is private to its owner
// from its first byte (the save keeps the mode of the empty file made first).
file_write_result write_private_copy(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return write_file_replacing(path, bytes);  // says why in the save's words
    ::close(fd);
    const file_write_result written = write_file_replacing(path, bytes, false, link_handling::replace);
    if (!written.ok) ::unlink(path.c_str());
    return written;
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

std::string recovery_bytes(const recovery_page& page) {
    std::string bytes(recovery_magic);
    bytes += std::to_string(page.filename.size()) + (page.new_doc ? " new\n" : " file\n");
    bytes += disk_state_line(page.read_at);
    bytes += page.filename;
    bytes += page.text;
    return bytes;
}

std::optional<recovery_page> parse_recovery(std::string_view bytes) {
    const bool first_form = bytes.starts_with(first_recovery_magic);
    if (!first_form && !bytes.starts_with(recovery_magic)) return std::nullopt;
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

bool write_recovery_copies(const std::string& folder, const std::vector<recovery_page>& pages, std::string& error,
                           bool beside_pages) {
    if (pages.empty()) {
        remove_own_recovery_copies(folder);
        return true;
    }
    if (!beside_pages) {
        std::error_code made;
        fs::create_directories(folder, made);
        if (made) {
            error = folder + ": " + made.message();
            return false;
        }
        // The pages may be private: only their owner reads the copies.
        ::chmod(folder.c_str(), 0700);
    }
    std::vector<std::string> written;
    for (const recovery_page& page : pages) {
        const std::string path = next_own_name(folder, beside_pages).string();
        const file_write_result result =
            beside_pages ? write_private_copy(path, recovery_bytes(page)) : write_file_replacing(path, recovery_bytes(page));
        if (!result.ok) {
            error = page.filename + ": " + result.error;
            std::error_code ignored;
            for (const std::string& copy : written) fs::remove(copy, ignored);
            return false;
        }
        written.push_back(path);
    }
    remove_own_recovery_copies(folder, written);
    return true;
}

void remove_own_recovery_copies(const std::string& folder, const std::vector<std::string>& keep) {
    std::error_code error;
    for (const fs::path& file : own_files(folder))
        if (std::find(keep.begin(), keep.end(), file.string()) == keep.end()) fs::remove(file, error);
}

std::vector<recovery_page> read_recovery_copies(const std::string& folder) {
    const std::string own = this_run();
    std::vector<recovery_page> pages;
    for (const fs::path& file : recovery_files(folder)) {
        if (held_by_another_run(*parse_copy_name(file), own)) continue;
        const file_read_result read = read_whole_file(file.string());
        if (!read.ok) continue;
        if (std::optional<recovery_page> page = parse_recovery(read.bytes)) {
            page->copy = file.string();
            pages.push_back(std::move(*page));
        }
    }
    return pages;
}

std::string take_over_recovery_copy(const std::string& copy) {
    const fs::path file(copy);
    const std::optional<copy_name> name = parse_copy_name(file);
    if (name && name->run == this_run()) return copy;
    const fs::path taken = next_own_name(file.parent_path().string(), is_beside_page(file));
    std::error_code error;
    fs::rename(file, taken, error);
    return error ? "" : taken.string();
}

void remove_recovery_copy(std::string& copy) {
    if (copy.empty()) return;
    std::error_code ignored;
    fs::remove(copy, ignored);
    copy.clear();
}

std::vector<recovery_page> recovery_copies_of(const std::string& path) {
    std::vector<recovery_page> copies = read_recovery_copies(fs::path(path).parent_path().string());
    const std::string own = this_run();
    std::erase_if(copies, [&](const recovery_page& copy) {
        std::error_code error;
        // One this run holds is open already.
        return copy.new_doc || !is_beside_page(copy.copy) || parse_copy_name(copy.copy)->run == own ||
               (copy.filename != path && !fs::equivalent(copy.filename, path, error));
    });
    return copies;
}

std::string recovery_question(std::size_t count) {
    return "Recover " + std::to_string(count) + " unsaved pages?";
}

}  // namespace dravik
