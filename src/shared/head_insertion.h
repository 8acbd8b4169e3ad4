// Where text written into a page's head goes: a meta line, a title, a style block, a link.
// Browsers look for the page's charset declaration in its first 1,024 bytes only, so everything
// the program adds to a head goes behind that declaration instead of in front of it; and
// nothing goes in front of the doctype, which would put the page into quirks mode.
#pragma once

#include <cstddef>
#include <string_view>

namespace dravik {

// Just after the ">" that ends the head's charset declaration (a meta element with a charset
// attribute, or one whose Content-Type names a charset) when the head holds one; else just after
// the ">" of the head start tag (any case, attributes allowed). On a page without a head start
// tag, the head a browser implies is used: after a charset declaration before the body, else
// after the html start tag, else after the doctype, else the start of the text.
std::size_t head_insertion_point(std::string_view text);

}  // namespace dravik
