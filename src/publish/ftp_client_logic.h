// What the FTP client window computes apart from its controls: the port typed for a server, the
// local folder's files, the paths of transfers, the failure lists, and the row look-ups.
#pragma once

#include <QDateTime>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

class CFtp;

// A port as typed for a server: a whole number from 1 to 65535, "" or "0" meaning 21; nothing
// for letters, negatives and larger numbers.
std::optional<int> ftp_port_from_text(std::string_view text);

// A folder box that names no folder: empty or only blanks.
bool is_blank_folder(std::string_view folder);

// The local path of an uploaded file: the folder with a "/" added when it lacks one, then the
// name. (A download's target is checked by local_path_inside.)
std::string local_transfer_path(std::string_view folder, std::string_view name);

// The failure list of a transfer: each name preceded by one blank, then its reason in brackets
// when there is one (" a.txt (550 Permission denied.)").
void add_failed_name(std::string& failures, std::string_view name, std::string_view reason = {});

// A message that names a failure: `what`, ": ", the reason, and a full stop unless the reason
// ends with one ("Could not connect: 530 Login incorrect.").
std::string failure_message(std::string_view what, std::string_view reason);

// The bytes a transfer has moved, for its progress line: "512 bytes", "1.5 KB", "20.0 MB",
// followed by " of " and the whole size when it is known (not 0).
std::string transfer_progress_text(std::uint64_t done, std::uint64_t total);

// How a batch of transfers ended when it was cancelled: the files moved whole, and the one the
// cancel stopped ("" when it came between files) with what became of its copy at the receiving
// end: whether it is as it was (an upload written straight onto its name may not be), and, for a
// download, whether there was a local file of that name.
struct cancelled_batch {
    bool upload = true;
    int total = 0;
    std::vector<std::string> moved;
    std::string stopped;
    bool stopped_whole = true;
    bool stopped_existed = true;
};

// The status after such a batch: "Cancelled after 2 of 6 files (page1.bin, page4.bin sent);
// page5.bin on the server is as it was; 3 not sent.", or for one file "Cancelled: page5.bin on
// the server is as it was."
std::string cancelled_batch_status(const cancelled_batch& batch);

// The question asked before a download replaces a local file.
std::string replace_question(std::string_view name);

// The question asked before a rename replaces an entry the server lists.
std::string rename_replace_question(std::string_view name);

// The question asked before remote entries are deleted, naming each on a line of its own.
std::string delete_question(const std::vector<std::string>& names);

struct local_file_row {
    std::string name;
    std::uint64_t size = 0;
    QDateTime modified;
    // Attribute bits as the remote list shows them: 0x01 read-only, 0x02 hidden (a name
    // starting with "."), 0x80 when neither.
    std::uint32_t attributes = 0;
};

struct local_folder_listing {
    bool ok = true;
    std::string error;  // why the folder could not be read
    std::vector<local_file_row> files;
};

// The files of `folder` (subfolders left out) in the order the file system gives them.
local_folder_listing list_local_folder_files(const std::string& folder);

// A row of either list: its text and its date.
struct listed_row {
    std::string text;
    QDateTime date;
};

// The 1-based position of the first row whose text is `text` exactly (case counts) in the local
// rows for "LOCAL" or the remote rows for "REMOTE"; 0 when none matches or `which` is neither.
int find_list_item_index(const std::vector<listed_row>& local_rows, const std::vector<listed_row>& remote_rows,
                         std::string_view text, std::string_view which);

// Downloads into `folder` every remote row with no local row of that name, or whose local row's
// day is before the remote row's day (times of day left aside). Answers the failure list, which
// also names the rows whose name is no name inside the folder (see remote_names.h).
std::string download_newer_files(CFtp& ftp, const std::vector<listed_row>& local_rows,
                                 const std::vector<listed_row>& remote_rows, const std::string& folder);

// For a document saved to a file: its folder (for the folder box) and the 0-based local rows
// named like it, which are to be selected; nothing for a document never saved.
struct document_file_selection {
    std::string folder;
    std::vector<int> rows;
};
std::optional<document_file_selection> select_current_document_file(bool new_doc, const std::string& FILENAME,
                                                                    const std::vector<listed_row>& local_rows);

}  // namespace dravik
