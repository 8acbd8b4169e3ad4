// A box filled from a selection of the page's markup (a link's words): it shows the text a reader
// of the page sees, and writes the selected markup back only while it still shows that text.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// What a reader sees of `markup`: tags, comments and the content of script and style elements
// left out, every character reference read, each run of white space one blank, none at the ends.
std::string reading_text(std::string_view markup);

// The content a box filled from `selection` writes: the selection itself while the box shows
// `reading_text(selection)` unchanged, else `shown` as element content.
std::string content_from_selection_box(std::string_view shown, std::string_view selection);

// True when writing `shown` drops formatting the selection held: the box was changed and the
// selection was more than its text (tags or references).
bool selection_formatting_lost(std::string_view shown, std::string_view selection);

}  // namespace dravik
