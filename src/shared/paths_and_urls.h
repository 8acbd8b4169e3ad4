// Cutting file paths into their parts, percent-encoding, and turning paths into file URLs,
// relative paths and canonical addresses. Folders are separated by "/"; nothing here touches
// the file system, and no length is limited.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravik {

// The text after the last "/"; the whole text when it has none; "" when it ends in "/".
std::string get_filename_from_path(std::string_view path);
// The file name cut before its first "."; the whole name when it has none.
std::string get_basename_without_extension(std::string_view path);
// The text before the last "." of the whole path (folders included); nothing when there is none.
std::optional<std::string> remove_file_extension(std::string_view path);
// The text after the last "." of the whole path (folders included); nothing when there is none.
std::optional<std::string> get_file_extension(std::string_view path);
// The text up to and including the last "/"; "" when there is none.
std::string get_directory_from_path(std::string_view path);
// The text with "/" appended unless it already ends in one ("" becomes "/").
std::string add_trailing_backslash(std::string_view text);
// The text up to and including its first ":"; "" when it has none.
std::string get_drive_from_path(std::string_view path);
// The text before its first NUL character.
std::string trim_at_null(std::string_view text);

// Copies letters, digits, ".", "/" and "|"; a blank becomes "+" (plus on) or "%20"; every other
// byte becomes "%" and two upper-case hexadecimal digits, so UTF-8 text is encoded byte by byte.
std::string url_encode(std::string_view text, bool plus);
// "+" becomes a blank; "%" takes the next two characters (fewer at the end) and reads them as
// hexadecimal up to the first other character (none read as 0); everything else is copied.
std::string url_decode(std::string_view text);

// "file://" and the path encoded by url_encode with blanks as "%20" (three slashes in all for an
// absolute path): "/home/u/My Pages/a-1.gif" gives "file:///home/u/My%20Pages/a%2D1.gif".
std::string path_to_file_url(std::string_view path);

// The relative path from `from` (a folder, or a file whose folder counts when `from_is_file`)
// to the file `to`, in the form "./a.gif", "./images/a.gif", "../a.gif". "" when either path
// is not absolute, so a document that was never saved, whose name has no folder, gets "".
std::string get_relative_path(std::string_view from, std::string_view to, bool from_is_file = false);

// A path in URL form, each byte but letters, digits, "-", ".", "_", "~" and "/" percent-encoded:
// "file://" before an absolute path ("file:///home/u/a%20b.gif"), "file:" before a relative one
// ("file:./images/a.gif"); "" for "".
std::string create_url_from_path(std::string_view path);
// create_url_from_path without its leading "file:": "./images/a.gif", "///home/u/a.gif";
// "" for "" (callers fall back to the full path on it).
std::string get_relative_url(std::string_view path);
// An absolute path as the path of an address ("/home/u/a%20b.gif"), so a page shown through the
// previews' own scheme reaches the file through it; a relative path as get_relative_url gives it.
std::string path_address(std::string_view path);

// The canonical address of a path or URL. A path is encoded as by create_url_from_path, an
// absolute one as a file URL and a relative one as a relative address; a URL (a scheme, or
// "//" in front) keeps its escapes and gets only the bytes that may not stand in an address
// encoded. An answer longer than two characters that begins with "///" gets "file:" in front.
std::string canonicalize_url(std::string_view text);

}  // namespace dravik
