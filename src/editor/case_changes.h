// Case changes of selected text, character by character: a character of several UTF-8 bytes is
// converted whole, and bytes that form no character pass through as they are. A case form may
// have another byte length than its character ("ı" → "I"), so a result can be shorter or longer
// than its source.
#pragma once

#include <string>
#include <string_view>

#include "platform/editor.h"

namespace dravik {

std::string to_upper_case(std::string_view text);
std::string to_lower_case(std::string_view text);
// The first character of every word in upper case and every other one in lower case. Words are
// split only at the codes 0, 9 to 13 and 32, so "x-ray" is one word.
std::string to_title_case(std::string_view text);
// Lower case, except the first letter of the text and the first letter after every ".", "?" or
// "!", spaces or no spaces between.
std::string to_sentence_case(std::string_view text);
// Every lower-case letter in upper case and every upper-case letter in lower case; each character
// keeps its own style.
rich_text toggle_case(const rich_text& text);

}  // namespace dravik
