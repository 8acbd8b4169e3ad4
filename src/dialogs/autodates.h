// Self-updating dates in a page: the marker the Insert Date dialog writes around a date, and the
// refresh every save runs first, which rewrites each marker's date for the moment of the save in
// the renderings its three digits name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/date_renderings.h"
#include "platform/editor.h"

namespace dravik {

inline constexpr std::string_view autodate_begin = "<!--#AUTODATE#BEGIN#";
inline constexpr std::string_view autodate_close = "#-->";
inline constexpr std::string_view autodate_end = "<!--#AUTODATE#END#-->";

// Positions in the three lists of the Insert Date dialog.
struct date_entries {
    int weekday = 0;
    int date = 0;
    int time = 0;
};

// The begin text, the three positions as one digit each, "#-->", the date text and the end text.
std::string build_autodate_marker(const date_entries& entries, std::string_view date_text);

// One marker's date text and the text that now belongs there.
struct autodate_refresh {
    text_range date;
    std::string text;
};

// Every marker whose date text is not already what `lists` render for its digits, in text order,
// found in one pass. A marker counts only when its begin text is followed by three digits that
// name list entries, then a "-->", then its end text with no other begin text before it, and when
// what stands between them has the shape of a date the dialog writes from its listed entries (or
// is empty); any other begin text, the text after it and its end text are left as they are, and
// the search goes on after it.
std::vector<autodate_refresh> find_autodate_refreshes(std::string_view text, const date_lists& lists);

// Puts each refreshed date in place of the old one alone, so the rest of the text keeps its
// colours, and the caret, the selection and the first visible line stay with the text around
// them. Answers whether any date changed; a text without a marker is not touched.
bool refresh_autodates(editor& shown, const date_reading& now);

}  // namespace dravik
