#include "editor/recovery_copy_names.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>
#include <tuple>

namespace dravik {

namespace fs = std::filesystem;

namespace {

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

}  // namespace

std::string this_run() {
    const long pid = ::getpid();
    return std::to_string(pid) + "-" + std::to_string(process_start(pid));
}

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

bool held_by_another_run(const copy_name& name) {
    return !name.run.empty() && name.run != this_run() && process_start(name.pid) == name.start;
}

bool is_beside_page(const fs::path& file) { return file.filename().string().starts_with(beside_page_prefix); }

std::vector<fs::path> named_copies(const std::string& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == extension && parse_copy_name(it->path())) files.push_back(it->path());
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        const copy_name x = *parse_copy_name(a), y = *parse_copy_name(b);
        return std::tie(x.start, x.pid, x.number) < std::tie(y.start, y.pid, y.number);
    });
    return files;
}

std::vector<fs::path> own_named_copies(const std::string& folder, std::string_view extension) {
    const std::string own = this_run();
    std::vector<fs::path> files = named_copies(folder, extension);
    std::erase_if(files, [&](const fs::path& file) { return parse_copy_name(file)->run != own; });
    return files;
}

fs::path next_own_name(const std::string& folder, bool beside_page, std::string_view extension,
                       std::size_t at_least) {
    std::size_t next = at_least;
    for (const fs::path& file : own_named_copies(folder, extension))
        next = std::max(next, parse_copy_name(file)->number + 1);
    return fs::path(folder) / ((beside_page ? std::string(beside_page_prefix) : std::string()) + this_run() + "-" +
                               std::to_string(next) + std::string(extension));
}

}  // namespace dravik
