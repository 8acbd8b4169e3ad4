// Reading the listings a server sends: the machine listing of MLSD, and for LIST Unix "ls -l"
// lines and DOS-style lines.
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

// The longest name a file may have (in bytes): a listing's longer names are no files of a folder,
// and a window that had to measure megabytes of them would stop answering.
inline constexpr std::size_t ftp_longest_name = 255;

struct ftp_listing_entry {
    std::string name;
    std::uint32_t attributes = 0;
    std::int64_t size = 0;
    // The time the server shows, as it shows it: no time-zone shift.
    QDateTime date;
};

// The entries of a listing in the server's order. "total" lines, "." and "..", lines of neither
// form, and lines that hold a line break or NUL of a name (with CR LF line ends) are left out. A
// Unix line without a year ("Mar 5 14:02") is taken as the latest such day that is not after
// `today`. Names longer than ftp_longest_name are left out too, and counted in `too_long`.
std::vector<ftp_listing_entry> parse_ftp_listing(std::string_view lines, QDate today, std::size_t* too_long = nullptr);

// The entries of an MLSD listing ("type=file;size=5;modify=20261212143300; x.txt"), in the
// server's order, with the same attribute bits as a LIST line gives; "modify" is UTC and becomes
// a local time, and an entry without it has no date. The lines are the server's bytes, which end
// in CR LF: a listing that holds CR LF is split there only, so a name's own CR or LF stays inside
// its line, and the entry is left out. Left out too: the folder itself and its parent (cdir,
// pdir, "." and ".."), names holding "/" (an entry of the folder is a name, not a path) or NUL,
// names longer than ftp_longest_name (counted in `too_long`), and, in a listing of bare LF line
// ends, an entry followed by a line that is no entry ("old" after "...; index.html"): its name's
// own line break cut it there. An unknown or missing type is offered as a file, as a LIST line of
// a device is.
std::vector<ftp_listing_entry> parse_ftp_machine_listing(std::string_view lines, std::size_t* too_long = nullptr);

}  // namespace dravik
