/*
 * Builds the remote folder's listing in the order entries are added, using a map from name to
 * first position to spot names listed twice.
 */
#include "publish/ftp_files.h"

#include <stdexcept>

#include "publish/ftp_listing.h"
#include "publish/remote_names.h"

namespace dravik {

const CFtpFile& CFtpFiles::Add(const QDateTime& FileDate, std::int64_t FileSize, const std::string& FILENAME,
                               std::uint32_t Attributes) {
    CFtpFile entry;
    entry.filename_ = FILENAME.substr(0, FILENAME.find('\0'));
    // Judged on the full name, since the cut above would hide a NUL.
    entry.usable_name_ = is_usable_remote_name(FILENAME);
    entry.attributes_ = Attributes;
    entry.is_directory_ = (Attributes & ftp_folder_attribute) != 0;
    entry.file_size_ = FileSize;
    entry.file_date_ = FileDate;
    // A repeated name leaves the first position in place, so that entry is marked along with the
    // new one.
    const auto [first, added] = positions_.try_emplace(entry.filename_, entries_.size());
    if (!added) {
        entries_[first->second].shares_name_ = true;
        entry.shares_name_ = true;
    }
    return entries_.emplace_back(std::move(entry));
}

const CFtpFile& CFtpFiles::Item(int index) const {
    if (index < 1 || index > Count()) throw std::out_of_range("There is no remote entry " + std::to_string(index) + ".");
    return entries_[static_cast<std::size_t>(index - 1)];
}

}  // namespace dravik
