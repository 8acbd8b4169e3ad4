// Marks the page scheme gives the addresses it has judged fit to show a page: a file outside the
// page's folder, and a frame's document from there. Each is a keyed digest of what it marks, with
// a key made anew for each run of the program, so a page can neither make one up nor carry one
// over from an earlier run; a mark names one file for one purpose and no other.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

enum class shown_purpose { picture_or_sheet, frame_document };

// Hexadecimal digits, lower case.
std::string shown_mark(shown_purpose purpose, std::string_view path);

}  // namespace dravik
