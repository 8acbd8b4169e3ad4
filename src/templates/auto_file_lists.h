// Automatic file lists: blocks of a page whose body is written once for every file of a folder
// that matches the block's wildcards, each copy carrying file paths where the body holds the
// file-name tag: as a script string inside a script, as a CSS value inside a style sheet,
// percent-encoded as an address where the tag stands inside a start tag (an href or src value),
// as element content where it stands in the text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dravik {

inline constexpr std::string_view autofilelist_begin = "<!--#autofilelist#begin#";
inline constexpr std::string_view autofilelist_end = "<!--#autofilelist#end#";
inline constexpr std::string_view autofilename_tag = "<!--#autofilename#-->";

// The pending file list: full paths, each followed by CR LF, in listing order.
class autofilelist_pending {
public:
    std::string_view text() const { return std::string_view(lines_).substr(next_); }
    bool empty() const { return next_ == lines_.size(); }
    void clear() {
        lines_.clear();
        next_ = 0;
    }
    void append(std::string_view path) { lines_.append(path).append("\r\n"); }
    // Removes the first line and answers it without its CR LF; without a CR LF the list is
    // emptied and the answer is "".
    std::string pop_next_listed_file();

private:
    std::string lines_;
    std::size_t next_ = 0;  // the lines before it are taken
};

// Whether the file matches one wildcard, without regard to case: the wildcard's name and
// extension patterns (split at its last ".") against the file name's parts; a wildcard without
// "." against the whole file name. A pattern's "*" matches when the text starts with what stands
// before it and ends with what follows it.
bool wildcard_matches(std::string_view file_name, std::string_view wildcard);

// Appends every file of `directory` matching one of the comma-separated `wildcards` (once per
// wildcard it matches), by name, then those of its subfolders, depth first, when
// `include_subfolders`; links to folders are not followed. A folder that cannot be read adds nothing.
void list_files_matching(autofilelist_pending& pending, const std::string& directory, bool include_subfolders,
                         std::string_view wildcards);

struct autofilelist_fields {
    std::string name, subdirs, wildcards, relative_to, directory;
    std::size_t body_start = 0;  // just after the begin comment's "#-->"
};

struct autofilelist_fields_read {
    std::optional<autofilelist_fields> fields;
    std::string message;  // the first faulty field's message when `fields` is empty
};

// The fields of the begin comment at `begin`.
autofilelist_fields_read read_autofilelist_fields(std::string_view text, std::size_t begin);

struct auto_file_list_result {
    std::string text;     // the page with the blocks expanded up to the first faulty one
    std::string message;  // "" when every block was expanded; else shown with the warning icon
};

// Expands every block of the page in text order.
auto_file_list_result execute_auto_filelists(std::string_view text, autofilelist_pending& pending);

}  // namespace dravik
