// The document's elements as tag nodes: every known start tag with the end tag that closes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/editor.h"
#include "shared/tag_dictionary.h"

namespace dravik {

// One element of the document. Positions are 1-based.
struct clshtnode {
    std::int32_t spos = 0;    // the start tag's "<"
    std::int32_t sepos = 0;   // the first ">" at or after spos; 0 when there is none
    std::int32_t epos = -1;   // the matching end tag's "<"; -1 when the tag has no closing text or no end tag closes it
    std::int32_t eepos = 0;   // the first ">" at or after epos; 0 when epos is -1 or no ">" follows
    std::int16_t tnum = 0;    // tag number
    std::string tstr;         // the tag's name as the dictionary spells it
    bool operator==(const clshtnode&) const = default;
};

// A node for every known start tag, in text order, each paired as find_matching_end_tag pairs
// it, in one pass over the text.
std::vector<clshtnode> build_tag_node_list(const editor& ed, const tag_dictionary& dictionary);

// The nodes of the elements called `name` (any case).
std::vector<clshtnode> find_tag_nodes(const editor& ed, const tag_dictionary& dictionary, std::string_view name);

}  // namespace dravik
