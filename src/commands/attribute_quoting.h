// Putting every attribute value of a page's tags into one kind of quote, reading the tags as a
// browser does.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// The page with each attribute value of its tags in `quote` (a double quote or an apostrophe):
// bare values get a pair, values in the other quote change theirs, unless the value holds
// `quote` itself. Only "<" followed by a letter opens a tag; comments and the contents of script
// and style elements are passed over. A tag whose quote never closes is left as it stands, and
// the scan goes on after its first ">"; a "<" without a ">" after it changes nothing. Every
// other byte is copied as it is.
std::string quote_attribute_values(std::string_view page, char quote);

}  // namespace dravik
