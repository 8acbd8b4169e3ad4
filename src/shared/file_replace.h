// Writing a whole file so that a failure never leaves it half written: the bytes go to a
// temporary file beside the target, which is renamed over it once complete.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

namespace dravik {

struct file_write_result {
    bool ok = true;
    int error_number = 0;  // errno of the step that failed
    std::string error;     // its description
};

// True when a file exists at `path` and may not be written: it carries no write permission for
// anyone (the read-only mark of a file, which even the superuser respects here) or the process
// has no write access to it.
bool is_read_only_file(const std::string& path);

// Where a write to `path` goes: `path` itself, or for a symbolic link the file it names, followed
// link by link by their text, so a link whose target was deleted writes that target again. A link
// is followed only where the kernel's guard of links in shared folders would let this user follow
// it: the link is the user's, or its folder is not both sticky and writable by everyone (as the
// system's temporary folder is), or the link belongs to the folder's owner. Otherwise, and for a
// loop of links, `refusal` says why nothing may be written ("… is a link that belongs to another
// user") and `path` is the link.
struct write_destination {
    std::string path;
    int error_number = 0;
    std::string refusal;
};
write_destination destination_of_write(const std::string& path);

// How a link at the target is taken.
enum class link_handling {
    follow,   // the file the link names is replaced, not the link
    // For a file the program generates: the name alone is replaced, by rename, so nothing outside
    // its folder is written; a link there is replaced by the new file, and the other names of a
    // file with several hard links keep its old bytes.
    replace,
};

// Writes `bytes` as the whole file `path`, through a temporary of mode 0600 that takes on the
// target's owner, group, mode and extended attributes (its access list among them) just before it
// is renamed over the target; when `keep_times` is set, its access and modification times too.
// Where the file would not stay what it was that way (an owner or attribute that cannot be given,
// a second hard link, a folder the user may not write, a name that may not be renamed over), the
// file is written in place instead, its old bytes written back if that fails. A read-only file,
// and anything that is not a regular file, is refused before anything is written. A symbolic
// link is followed as destination_of_write says, so the link stays a link. Errors
// name their cause: "The disk holding … is read-only" (or full), "You may not write in the
// folder …", "… is not a file", "… is a link that belongs to another user".
// With `links` set to replace, the name `path` alone is replaced, by rename, whatever its link
// count: a file that no rename can put there (a folder the user may not write, a name that may not
// be renamed over) is refused with the reason instead of being written in place.
file_write_result write_file_replacing(const std::string& path, std::string_view bytes, bool keep_times = false,
                                       link_handling links = link_handling::follow);

// Whether `file_name` (a name, not a path) is one of the temporaries write_file_replacing creates
// beside its target: ".dravik-", sixteen lower-case hex digits, ".tmp". Such a file is no page of
// the site; one left by a crash is removed, never published.
bool is_save_temporary(std::string_view file_name);

// Removes from `folder` the save temporaries of this user last written before `older_than` (the
// program's start: a save still running in another editor writes newer ones). Answers how many.
std::size_t remove_stale_save_temporaries(const std::string& folder, std::time_t older_than);

// A scratch file the program rewrites often in a folder of its own (a preview's copy): written
// whole to a temporary of mode 0600 and renamed over `path`, so it is private to the user from its
// first byte and whatever stood at the name, a link included, is replaced and never written
// through. Not flushed to the disk before the rename, which would hold up the caller: a crash
// may lose it.
file_write_result write_private_scratch_file(const std::string& path, std::string_view bytes);

}  // namespace dravik
