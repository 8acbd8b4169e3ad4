/*
 * Answers tag lookups from two hash tables filled once in the constructor, one from the
 * dictionary's names and one from its closing texts. Keys are stored in lower case, and each query
 * is lowered the same way before it is hashed, so matching ignores ASCII case. Later changes to
 * the dictionary are not seen.
 */
#include "shared/tag_name_index.h"

#include <algorithm>
#include <array>

#include "shared/ascii_case.h"

namespace dravik {

namespace {

std::size_t hash_of(std::string_view key) {
    std::size_t h = 14695981039346656037ull;
    // The unsigned loop variable keeps bytes from 0x80 up from being sign-extended into the high
    // bits.
    for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
    return h;
}

// A key in lower case, put together without allocating unless it is unusually long.
class lower_key {
public:
    explicit lower_key(std::string_view before, std::string_view text = {}, std::string_view after = {}) {
        const std::size_t size = before.size() + text.size() + after.size();
        char* out = room_.data();
        if (size > room_.size()) {
            spill_.resize(size);
            out = spill_.data();
        }
        char* end = std::transform(before.begin(), before.end(), out, ascii_lower);
        end = std::transform(text.begin(), text.end(), end, ascii_lower);
        std::transform(after.begin(), after.end(), end, ascii_lower);
        view_ = {out, size};
    }
    // view_ points into this object's own room_ or spill_, so a copied view would still refer to
    // the source's buffer.
    lower_key(const lower_key&) = delete;
    lower_key& operator=(const lower_key&) = delete;
    std::string_view view() const { return view_; }

private:
    std::array<char, 64> room_;
    std::string spill_;
    std::string_view view_;
};

}  // namespace

void tag_name_index::table::build(const std::array<std::string, tag_slot_count>& slots) {
    // A power of two, so that size - 1 works as a mask. With 200 searched slots the loop stops at
    // 1024, leaving free places that end every probe.
    std::size_t size = 8;
    while (size < 4 * static_cast<std::size_t>(searched_tag_slot_count)) size *= 2;
    places_.assign(size, {});
    for (int slot = 0; slot < searched_tag_slot_count; ++slot) {
        const std::string& name = slots[static_cast<std::size_t>(slot)];
        // An empty key marks a free place, so an empty name cannot be stored.
        if (name.empty()) continue;
        std::string key = to_ascii_lower(name);
        std::size_t at = hash_of(key) & (size - 1);
        while (!places_[at].key.empty() && places_[at].key != key) at = (at + 1) & (size - 1);
        if (!places_[at].key.empty()) continue;  // an earlier slot holds the same name
        places_[at] = {std::move(key), slot};
        longest_key_ = std::max(longest_key_, name.size());
    }
}

int tag_name_index::table::find(std::string_view key) const {
    if (key.empty()) return no_tag;
    const std::size_t mask = places_.size() - 1;
    for (std::size_t at = hash_of(key) & mask; !places_[at].key.empty(); at = (at + 1) & mask)
        if (places_[at].key == key) return places_[at].slot;
    return no_tag;
}

tag_name_index::tag_name_index(const tag_dictionary& dictionary) {
    names_.build(dictionary.tag_names);
    closing_tags_.build(dictionary.closing_tags);
    // The 2 stands for "<" and ">". The test keeps the unsigned subtraction from wrapping when no
    // closing text was stored.
    longest_name_ = std::max(names_.longest_key(), closing_tags_.longest_key() >= 2 ? closing_tags_.longest_key() - 2 : 0);
}

// Each lookup turns away a name too long for its table before it lowers the name's case.
int tag_name_index::findtag(std::string_view name) const {
    // The temporary lower_key lives until find has returned, so its view stays valid.
    return name.size() > names_.longest_key() ? no_tag : names_.find(lower_key(name).view());
}

int tag_name_index::findendtag(std::string_view closing_tag) const {
    return closing_tag.size() > closing_tags_.longest_key() ? no_tag
                                                              : closing_tags_.find(lower_key(closing_tag).view());
}

int tag_name_index::findendtag_of_name(std::string_view name) const {
    // The name carries its own slash: "/table" is looked up as "</table>", 6 + 2 bytes.
    return name.size() + 2 > closing_tags_.longest_key() ? no_tag
                                                           : closing_tags_.find(lower_key("<", name, ">").view());
}

}  // namespace dravik
