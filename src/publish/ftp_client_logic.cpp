/*
 * Turns plain values into the port, texts and row choices the FTP window shows, and reads the
 * local folder from disk. Nothing is kept between calls: each function works from its arguments,
 * and the caller holds the rows, the failure list and the session. Only download_newer_files acts
 * on the server: it looks up each remote name with find_list_item_index, checks the target path,
 * calls CFtp::GetFile and gathers what did not arrive through add_failed_name.
 */
#include "publish/ftp_client_logic.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "publish/cftp.h"
#include "publish/remote_names.h"
#include "shared/file_replace.h"
#include "shared/paths_and_urls.h"

namespace dravik {

std::optional<int> ftp_port_from_text(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // A box holding only blanks has been trimmed to nothing by now, so it also means 21.
    if (text.empty()) return 21;
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The end check refuses text with a number in front: "21x" parses as 21 but stops before the
    // "x". The range check keeps the result within what CFtp::Port accepts without throwing.
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) return std::nullopt;
    return port == 0 ? 21 : port;
}

bool is_blank_folder(std::string_view folder) { return folder.find_first_not_of(' ') == std::string_view::npos; }

std::string local_transfer_path(std::string_view folder, std::string_view name) {
    return add_trailing_backslash(folder) + std::string(name);
}

// Appends to what is there, so one string can collect a whole batch, and a list that is still
// empty means nothing failed.
void add_failed_name(std::string& failures, std::string_view name, std::string_view reason) {
    failures += ' ';
    failures += name;
    if (reason.empty()) return;
    failures += " (";
    failures += reason;
    failures += ')';
}

std::string failure_message(std::string_view what, std::string_view reason) {
    std::string message = std::string(what) + ": " + std::string(reason);
    if (!message.ends_with('.')) message += '.';
    return message;
}

namespace {

// Steps of 1024 with one decimal: 1536 bytes is 1.5, shown as "1.5 KB", and 20971520 bytes is
// 20480 KB, shown as "20.0 MB".
std::string byte_size_text(std::uint64_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + " bytes";
    const double kilo = static_cast<double>(bytes) / 1024.0;
    const bool mega = kilo >= 1024.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", mega ? kilo / 1024.0 : kilo, mega ? "MB" : "KB");
    return text;
}

}  // namespace

std::string transfer_progress_text(std::uint64_t done, std::uint64_t total) {
    std::string text = byte_size_text(done);
    // A total of 0 stands for an unknown size, so only the bytes moved are shown.
    if (total > 0) text += " of " + byte_size_text(total);
    return text;
}

std::string replace_question(std::string_view name) { return "Replace " + std::string(name) + "?"; }

std::string cancelled_batch_status(const cancelled_batch& batch) {
    const int moved = static_cast<int>(batch.moved.size());
    const char* verb = batch.upload ? "sent" : "received";
    std::string text = "Cancelled after " + std::to_string(moved) + " of " + std::to_string(batch.total) + " files";
    if (batch.total == 1 && !batch.stopped.empty()) text = "Cancelled:";
    if (moved > 0) {
        text += " (";
        for (std::size_t i = 0; i < batch.moved.size(); ++i) text += (i ? ", " : "") + batch.moved[i];
        text += std::string(" ") + verb + ")";
    }
    // The stopped file is neither moved nor untouched, so it comes off the remainder too: with 6
    // files, 2 moved and 1 stopped, 6 - 2 - 1 leaves "3 not sent". For a single stopped file this
    // reaches 0 and the last clause is dropped.
    int not_moved = batch.total - moved;
    if (!batch.stopped.empty()) {
        --not_moved;
        text += batch.total == 1 ? " " : "; ";
        if (batch.upload)
            text += batch.stopped + " on the server " + (batch.stopped_whole ? "is as it was" : "may be incomplete");
        else if (batch.stopped_existed)
            text += "the local " + batch.stopped + " is as it was";
        else
            text += "no part of " + batch.stopped + " was kept";
    }
    if (not_moved > 0) text += "; " + std::to_string(not_moved) + " not " + verb;
    return text + ".";
}

std::string rename_replace_question(std::string_view name) {
    return std::string(name) + " exists on the server. Replace it?";
}

std::string delete_question(const std::vector<std::string>& names) {
    std::string text = "Delete these entries from the server?\n";
    for (const std::string& name : names) text += "\n" + name;
    return text;
}

local_folder_listing list_local_folder_files(const std::string& folder) {
    namespace fs = std::filesystem;
    local_folder_listing listing;
    std::error_code ec;
    fs::directory_iterator it(add_trailing_backslash(folder), ec);
    // A failed increment sets ec and ends the loop; the rows read before it stay in the listing,
    // with ok false.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        struct stat info {};
        // stat follows symbolic links, so a link to a regular file is listed with its target's
        // size and date. An entry that cannot be examined, such as a dangling link, is passed over
        // without failing the listing.
        if (::stat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (is_save_temporary(it->path().filename().string())) continue;
        local_file_row row;
        row.name = it->path().filename().string();
        row.size = static_cast<std::uint64_t>(info.st_size);
        row.modified = QDateTime::fromSecsSinceEpoch(info.st_mtime);
        // The bits add up, so a dot file that cannot be written gets 0x03; 0x80 is set only when
        // neither applies.
        if (::access(it->path().c_str(), W_OK) != 0) row.attributes |= 0x01;
        if (row.name.starts_with('.')) row.attributes |= 0x02;
        if (row.attributes == 0) row.attributes = 0x80;
        listing.files.push_back(std::move(row));
    }
    if (ec) {
        listing.ok = false;
        listing.error = folder + ": " + ec.message();
    }
    return listing;
}

int find_list_item_index(const std::vector<listed_row>& local_rows, const std::vector<listed_row>& remote_rows,
                         std::string_view text, std::string_view which) {
    const std::vector<listed_row>* rows = which == "LOCAL" ? &local_rows : which == "REMOTE" ? &remote_rows : nullptr;
    if (!rows) return 0;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        if ((*rows)[i].text == text) return static_cast<int>(i) + 1;
    }
    // Positions start at 1 so that 0 can mean "not found"; callers must subtract 1 before
    // indexing.
    return 0;
}

std::string download_newer_files(CFtp& ftp, const std::vector<listed_row>& local_rows,
                                 const std::vector<listed_row>& remote_rows, const std::string& folder) {
    std::string failures;
    for (const listed_row& remote : remote_rows) {
        const int local = find_list_item_index(local_rows, remote_rows, remote.text, "LOCAL");
        // Days are compared, not times: a local file from 09:00 is kept although the remote one is
        // from 17:00 that day.
        if (local != 0 && local_rows[static_cast<std::size_t>(local - 1)].date.date() >= remote.date.date()) continue;
        const std::optional<std::string> target = local_path_inside(folder, remote.text);
        // A refused name or a failed download is noted and the loop goes on. FailIfExists is false
        // because an older local file of that name may be there.
        if (!target || !ftp.GetFile(remote.text, *target, false)) add_failed_name(failures, remote.text);
    }
    return failures;
}

std::optional<document_file_selection> select_current_document_file(bool new_doc, const std::string& FILENAME,
                                                                    const std::vector<listed_row>& local_rows) {
    if (new_doc) return std::nullopt;
    document_file_selection selection{get_directory_from_path(FILENAME), {}};
    const std::string name = get_filename_from_path(FILENAME);
    // Unlike find_list_item_index, this collects each match and counts from 0.
    for (std::size_t i = 0; i < local_rows.size(); ++i) {
        if (local_rows[i].text == name) selection.rows.push_back(static_cast<int>(i));
    }
    return selection;
}

}  // namespace dravik
