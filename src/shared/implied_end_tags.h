// Where HTML ends an element that the page leaves open: the start tags that close an open "p",
// "li", "dt", "dd", "option", table row, cell or row group without an end tag being written, and
// the open element an end tag ends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dravik {

// HTML's rules for a tag name, ASCII case aside: the start tags that end an open paragraph, and
// the elements that the search for an open paragraph, list item or table part does not look past.
bool closes_paragraph(std::string_view name);
bool bounds_paragraph_search(std::string_view name);
bool bounds_item_search(std::string_view name);
bool bounds_table_search(std::string_view name);

// The elements open where a reading of the page stands, outermost first. Beside them it keeps where
// the open elements of each name stand, and where those stand that bound each kind of search HTML
// makes for an element to end: so that every question below costs the same at depth 100,000 as at
// depth 3, and a page nested deep costs what its size costs.
class open_elements {
public:
    open_elements();
    open_elements(const open_elements&) = delete;
    open_elements& operator=(const open_elements&) = delete;

    void push(std::string_view name);
    // Ends the `count` innermost elements (all there are, at most).
    void pop(std::size_t count);
    std::size_t size() const { return open_.size(); }
    // How many elements are open inside the nearest open element named `name`; nothing when no
    // element of that name is open.
    std::optional<std::size_t> inside_nearest(std::string_view name) const;

    // The searches HTML makes, each bounded by its own elements.
    enum class search : std::uint8_t { paragraph, item, table };
    static constexpr std::size_t search_count = 3;
    // The names a search looks for, by their places in `ended_names`.
    enum ended : std::uint8_t { p, li, dt, dd, option, optgroup, tr, td, th, tbody, thead, tfoot };
    static constexpr std::size_t ended_count = 12;
    // Through how many of the innermost elements the search closes: from the `skip` innermost on,
    // the nearest element with one of the `wanted` names, unless an element that bounds the search
    // stands nearer. 0 when none is found.
    std::size_t close_nearest(std::initializer_list<ended> wanted, search bounded_by, std::size_t skip = 0) const;
    // Whether the innermost element, `skip` elements out, has the name `wanted`.
    bool innermost_is(ended wanted, std::size_t skip) const;

private:
    struct element {
        std::vector<std::size_t>* same_name;  // the places of the open elements of its name
        std::uint8_t bounds;                  // one bit per search it bounds
    };
    // The places of the open elements named like the lower-cased `key_`, made when first asked for.
    std::vector<std::size_t>& places_of_key();

    std::vector<element> open_;
    // By lower-cased name. A map's values stay where they are when it grows, so the open elements
    // keep pointers to them.
    std::unordered_map<std::string, std::vector<std::size_t>> places_;
    std::array<std::vector<std::size_t>*, ended_count> ended_places_{};
    std::array<std::vector<std::size_t>, search_count> bounds_;
    mutable std::string key_;  // room for a lower-cased name, kept from one tag to the next
};

// How many of the innermost open elements the start tag `name` closes before it opens, as a
// browser reads the page. Names are compared without regard to ASCII case.
std::size_t closed_by_start_tag(const open_elements& open, std::string_view name);

}  // namespace dravik
