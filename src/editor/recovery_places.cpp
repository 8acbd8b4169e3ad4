#include "editor/recovery_places.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "editor/recovery_copies.h"
#include "editor/recovery_copy_names.h"
#include "shared/file_replace.h"
#include "shared/own_private_file.h"

namespace dravik {

namespace fs = std::filesystem;

namespace {

// The header line, then each folder followed by a NUL, the one byte no path holds.
constexpr std::string_view record_magic = "dravik page folders 1\n";
constexpr std::string_view record_extension = ".folders";
constexpr std::uintmax_t most_record_bytes = 1 << 20;

std::vector<std::string> parse_record(std::string_view bytes) {
    if (!bytes.starts_with(record_magic)) return {};
    bytes.remove_prefix(record_magic.size());
    std::vector<std::string> folders;
    for (std::size_t end; (end = bytes.find('\0')) != std::string_view::npos; bytes.remove_prefix(end + 1))
        if (end > 0) folders.emplace_back(bytes.substr(0, end));
    return folders;
}

// Private to the user from its first byte, never written through a link at its name.
bool write_private_record(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::fchmod(fd, 0600);
    ::close(fd);
    // Kept only where the next start will read it back.
    return write_file_replacing(path, bytes, false, link_handling::replace).ok &&
           own_file_standing(path, own_file_place::program_folder) == own_file_status::read;
}

}  // namespace

recorded_page_folders read_page_folder_records(const std::vector<std::string>& places) {
    recorded_page_folders recorded;
    const std::string own = this_run();
    for (const std::string& place : places) {
        for (const fs::path& record : named_copies(place, record_extension)) {
            const own_file_read read =
                read_own_private_file(record.string(), most_record_bytes, own_file_place::program_folder);
            if (read.status != own_file_status::read) continue;
            for (std::string& folder : parse_record(read.bytes))
                if (std::find(recorded.folders.begin(), recorded.folders.end(), folder) == recorded.folders.end())
                    recorded.folders.push_back(std::move(folder));
            const copy_name name = *parse_copy_name(record);
            if (name.run != own && !held_by_another_run(name)) recorded.records_of_ended_runs.push_back(record.string());
        }
    }
    return recorded;
}

bool write_page_folder_record(const std::vector<std::string>& places, const std::vector<std::string>& folders) {
    std::string bytes(record_magic);
    for (const std::string& folder : folders) bytes += folder + '\0';
    std::string kept_in;
    for (const std::string& place : places) {
        std::string error;
        if (folders.empty() || !make_recovery_place(place, error)) continue;
        const std::string path = (fs::path(place) / (this_run() + "-0" + std::string(record_extension))).string();
        if (write_private_record(path, bytes)) {
            kept_in = path;
            break;
        }
    }
    std::error_code ignored;
    for (const std::string& place : places)
        for (const fs::path& record : own_named_copies(place, record_extension))
            if (record.lexically_normal() != fs::path(kept_in).lexically_normal()) fs::remove(record, ignored);
    return folders.empty() || !kept_in.empty();
}

}  // namespace dravik
