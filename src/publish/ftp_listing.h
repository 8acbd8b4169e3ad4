// Reading the lines a server sends for LIST: Unix "ls -l" lines and DOS-style lines.
#pragma once

#include <QDate>
#include <QDateTime>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

// The attribute bits an entry carries: a folder, or an ordinary file; a symbolic link also
// carries the link bit (what it leads to is known only by trying it).
inline constexpr std::uint32_t ftp_folder_attribute = 0x10;
inline constexpr std::uint32_t ftp_file_attribute = 0x80;
inline constexpr std::uint32_t ftp_link_attribute = 0x400;

struct ftp_listing_entry {
    std::string name;
    std::uint32_t attributes = 0;
    std::int64_t size = 0;
    // The time the server shows, as it shows it: no time-zone shift.
    QDateTime date;
};

// The entries of a listing in the server's order. "total" lines, "." and "..", lines of neither
// form, and lines that hold a line break or NUL of a name (with CR LF line ends) are left out. A Unix line without a year ("Mar 5 14:02") is taken as the latest
// such day that is not after `today`.
std::vector<ftp_listing_entry> parse_ftp_listing(std::string_view lines, QDate today);

}  // namespace dravik
