#include "tools/cleanup_tag_table.h"

#include <algorithm>

namespace dravik {

cleanup_tag_table::cleanup_tag_table(const tag_dictionary& tags) : tags_(tags), index_(tags) {
    while (walked_ < tag_slot_count && !tags_.tag_names[static_cast<std::size_t>(walked_)].empty()) {
        longest_ = std::max(longest_, tags_.tag_names[static_cast<std::size_t>(walked_)].size());
        ++walked_;
    }
}

int cleanup_tag_table::find(std::string_view name) const {
    if (name.size() > longest_) return no_tag;
    const int slot = index_.findtag(name);
    return slot < walked_ ? slot : no_tag;
}

}  // namespace dravik
