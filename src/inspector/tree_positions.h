// Where a click on a node of the side panel's trees puts the caret, from the position the node
// stored when its tree was built; the text may have changed since.
#pragma once

#include <cstddef>
#include <string_view>

namespace dravik {

// `position` in `text`: past the end, the end; inside a character, that character's first byte.
std::size_t caret_for_stored_position(std::string_view text, std::size_t position);

// A tag node: two bytes after its "<", inside the tag's name (or just after "</").
std::size_t tag_node_caret(std::string_view text, std::size_t offset);

// A style node: the byte after its stored position, then past every tab, LF and CR (blanks stay).
std::size_t style_node_caret(std::string_view text, std::size_t stored);

}  // namespace dravik
