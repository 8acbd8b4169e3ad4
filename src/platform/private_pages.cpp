#include "platform/private_pages.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace dravik {

namespace {

// The system's temporary folder as its variable names it, by bytes, ending with "/".
std::string temporary_folder() {
    const char* named = std::getenv("TMPDIR");
    std::string folder = named && named[0] == '/' ? named : "/tmp";
    if (folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

private_page_folder::private_page_folder() {
    std::string pattern = temporary_folder() + "dravik-pages-XXXXXX";
    // Made with the user's permissions alone, under a name no one held.
    if (::mkdtemp(pattern.data())) path_ = pattern + "/";
}

private_page_folder::~private_page_folder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

private_page_file::private_page_file(const std::string& folder, std::string_view prefix, std::string_view suffix) {
    // A folder that could not be made is no place: the file is never made elsewhere instead.
    if (folder.empty() || folder.front() != '/') return;
    std::string pattern = folder;
    pattern += prefix;
    pattern += "XXXXXX";
    pattern += suffix;
    descriptor_ = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (descriptor_ >= 0) path_ = std::move(pattern);
}

private_page_file::~private_page_file() {
    if (descriptor_ < 0) return;
    ::close(descriptor_);
    ::unlink(path_.c_str());
}

bool private_page_file::write(std::string_view text) {
    if (descriptor_ < 0 || ::ftruncate(descriptor_, 0) != 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t part = ::pwrite(descriptor_, text.data() + written, text.size() - written, static_cast<off_t>(written));
        if (part < 0 && errno == EINTR) continue;
        if (part <= 0) return false;
        written += static_cast<std::size_t>(part);
    }
    return true;
}

}  // namespace dravik
