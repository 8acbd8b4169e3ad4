// Where text written into a page's head goes: a meta line, a style block, a link. Browsers look
// for the page's charset declaration in its first 1,024 bytes only, so everything the program
// adds to a head goes behind that declaration instead of in front of it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace dravik {

// Just after the ">" that ends the head's charset declaration (a meta element with a charset
// attribute, or one whose Content-Type names a charset) when the head holds one; else just after
// the ">" of the head start tag (any case, attributes allowed); nothing when the page has no head
// start tag, or that tag never ends.
std::optional<std::size_t> head_insertion_point(std::string_view text);

}  // namespace dravik
