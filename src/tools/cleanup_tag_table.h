// The tag-name table as the clean-up's conversions and quoting walk it: the names whose tags they
// change, looked up in one step per tag of a page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shared/tag_dictionary.h"
#include "shared/tag_name_index.h"

namespace dravik {

// The table from slot 0 up to, not including, its first empty slot. Names are looked up through
// the dictionary's index, so a page's tags cost one lookup each however long the table is.
class cleanup_tag_table {
public:
    explicit cleanup_tag_table(const tag_dictionary& tags);

    // The walked slot that holds `name`, ASCII case ignored; no_tag when none does.
    int find(std::string_view name) const;
    const std::string& entry(int slot) const { return tags_.tag_names[static_cast<std::size_t>(slot)]; }

private:
    const tag_dictionary& tags_;
    tag_name_index index_;
    int walked_ = 0;
    std::size_t longest_ = 0;
};

}  // namespace dravik
