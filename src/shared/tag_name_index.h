// The tag dictionary's lookups by name in a time that does not depend on the size of its tables,
// for a pass that looks up every tag of a page. Built from the dictionary as it stands, it answers
// exactly as findtag and findendtag did then: the first slot below 200 equal to the name without
// regard to ASCII case, or no_tag.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "shared/tag_dictionary.h"

namespace dravik {

class tag_name_index {
public:
    explicit tag_name_index(const tag_dictionary& dictionary);

    int findtag(std::string_view name) const;
    int findendtag(std::string_view closing_tag) const;
    // findendtag of "<", `name` and ">", without building that text.
    int findendtag_of_name(std::string_view name) const;

    // No name longer than this can be found by either lookup (as `name` of findendtag_of_name).
    std::size_t longest_name() const { return longest_name_; }

private:
    struct entry {
        std::string key;  // lower case; empty in a free place
        int slot = no_tag;
    };
    // A table of keys with open addressing: a few times as many places as keys, so a probe
    // sequence stays short.
    class table {
    public:
        void build(const std::array<std::string, tag_slot_count>& slots);
        // `key` must be in lower case.
        int find(std::string_view key) const;
        std::size_t longest_key() const { return longest_key_; }

    private:
        std::vector<entry> places_;
        std::size_t longest_key_ = 0;
    };

    table names_;
    table closing_tags_;
    std::size_t longest_name_ = 0;
};

}  // namespace dravik
