// The grid a table's markup shows, read back through the editor's own tag-node list: each row's
// cells in order, their text with the three references an escaped cell carries read back. A cell
// whose text opened a tag or ended the table would change the grid.
#pragma once

#include <string>
#include <vector>

#include "platform/editor.h"
#include "shared/tag_dictionary.h"
#include "shared/tag_nodes.h"
#include "shared/text_replace.h"

namespace dravik::testing {

inline std::vector<std::vector<std::string>> table_grid(const std::string& markup) {
    const memory_editor page(markup);
    const std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    const std::vector<clshtnode> nodes = build_tag_node_list(page, *dictionary);
    std::vector<std::vector<std::string>> grid;
    for (const clshtnode& node : nodes) {
        if (node.tstr == "tr") {
            grid.emplace_back();
        } else if (node.tstr == "td" && !grid.empty() && node.epos > 0) {
            std::string text = markup.substr(static_cast<std::size_t>(node.sepos),
                                             static_cast<std::size_t>(node.epos - 1 - node.sepos));
            for (const auto& [reference, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
                text = replace_all(text, reference, character);
            grid.back().push_back(text);
        }
    }
    return grid;
}

}  // namespace dravik::testing
