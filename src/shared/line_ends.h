// The line ends a page's file is written with. The editor holds every line end as CR LF; a file
// that had LF alone gets LF back when it is saved, so a one-character edit changes one line of
// it and not every line.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

enum class line_end_style { crlf, lf };

// The line end the editor holds and writes into markup.
inline constexpr const char* crlf = "\r\n";

// LF when the text has line ends and every one is an LF alone; CR LF for anything else (CR LF,
// lone CRs, a mix, or no line end at all, where there is nothing to keep).
line_end_style line_ends_of(std::string_view text);

// "LF" or "CR LF", as the user is shown it.
std::string_view line_end_name(line_end_style ends);

// Appends the UTF-8 `text` to `out` with every CR LF written as LF (a lone CR stays) and answers
// text.size(); or, at a byte that is no UTF-8 character, leaves `out` as it was and answers that
// byte's offset.
std::size_t append_utf8_with_lf_line_ends(std::string& out, std::string_view text);

}  // namespace dravik
