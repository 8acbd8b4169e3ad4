// The listing of the current remote folder: `CFtpFiles`, an ordered list of `CFtpFile` entries.
#pragma once

#include <QDateTime>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace dravik {

class CFtpFile {
public:
    // Nothing sets the path: entries are named relative to the folder they were listed in.
    const std::string& Path() const { return path_; }
    std::uint32_t Attributes() const { return attributes_; }
    const std::string& FILENAME() const { return filename_; }
    bool IsDirectory() const { return is_directory_; }
    std::int64_t FileSize() const { return file_size_; }
    const QDateTime& FileDate() const { return file_date_; }
    // False for a listed name that is a path or holds a control byte (see remote_names.h), and for
    // one that another entry of the listing reads as too: such an entry is shown, never
    // transferred, renamed or deleted, as no command could tell which of the two it meant.
    bool IsUsableName() const { return usable_name_ && !shares_name_; }
    // Whether another entry of the same listing reads as this name.
    bool SharesItsName() const { return shares_name_; }

private:
    friend class CFtpFiles;
    std::string path_;
    std::uint32_t attributes_ = 0;
    std::string filename_;
    bool is_directory_ = false;
    bool usable_name_ = true;
    bool shares_name_ = false;
    std::int64_t file_size_ = 0;
    QDateTime file_date_;
};

class CFtpFiles {
public:
    // Appends an entry: the name up to its first NUL, a folder when bit 0x10 is set; a name that is
    // not usable as it was listed (a NUL in it included) stays unusable, and so do both entries
    // when a name is listed twice.
    const CFtpFile& Add(const QDateTime& FileDate, std::int64_t FileSize, const std::string& FILENAME,
                        std::uint32_t Attributes);
    // The entry at a position counted from 1; throws std::out_of_range outside 1..Count().
    const CFtpFile& Item(int index) const;
    int Count() const { return static_cast<int>(entries_.size()); }
    void Clear() {
        entries_.clear();
        positions_.clear();
    }
    // Iteration over the entries in list order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<CFtpFile> entries_;
    // The position of the first entry of each name.
    std::unordered_map<std::string, std::size_t> positions_;
};

}  // namespace dravik
