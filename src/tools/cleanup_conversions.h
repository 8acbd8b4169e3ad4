// The clean-up's case conversions of tag names and attribute names, in place on a page's bytes read
// as a browser reads them, one pass over its tags: text, scripts, styles, comments and values keep
// every byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tools/cleanup_tag_table.h"
#include "tools/cleanup_watch.h"

namespace dravik {

enum class letter_case { upper, lower };

// The case a combo box's text chooses: upper only for exactly "UPPERCASE".
letter_case case_chosen_by(std::string_view combo_text);

// Where a run of in-place replacements left the caret: after its last replacement, or nowhere
// when it replaced nothing. The replacements count as made entry by entry in table order, so the
// last one is the last of the highest slot that had any.
class last_replacement {
public:
    // A replacement of `slot` in its `phase` (start tags before end tags) that ends at `end`.
    void note(int slot, int phase, std::size_t end);
    std::optional<std::size_t> caret() const { return caret_; }

private:
    int order_ = -1;
    std::optional<std::size_t> caret_;
};

// Gives the names of the start and end tags whose name is in the table the chosen case. Answers
// where the caret ends.
std::optional<std::size_t> convert_tag_names_to_upperlower(std::string& text, const cleanup_tag_table& table,
                                                           letter_case chosen, cleanup_watch* watch = nullptr);

// Gives the names of the attributes of the start tags whose name is in the table the chosen case,
// with a value or without. Answers where the caret ends.
std::optional<std::size_t> convert_tag_attributes_to_upperlower(std::string& text, const cleanup_tag_table& table,
                                                                letter_case chosen, cleanup_watch* watch = nullptr);

// The bytes of `text` in the chosen case, ASCII letters only.
void change_case(char* begin, char* end, letter_case chosen);

}  // namespace dravik
