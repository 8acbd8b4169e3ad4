/*
 * Turns a position stored when a tree was built into a caret offset for the text as it stands now.
 * Each way ends in one clamp to the text's end and a step back to a character's first byte.
 */
#include "inspector/tree_positions.h"

#include <algorithm>

#include "platform/utf8.h"

namespace dravik {

std::size_t caret_for_stored_position(std::string_view text, std::size_t position) {
    return utf8_character_start(text, std::min(position, text.size()));
}

std::size_t tag_node_caret(std::string_view text, std::size_t offset) {
    return caret_for_stored_position(text, offset + 2);
}

std::size_t style_node_caret(std::string_view text, std::size_t stored) {
    std::size_t at = std::min(stored + 1, text.size());
    while (at < text.size() && (text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    return caret_for_stored_position(text, at);
}

}  // namespace dravik
