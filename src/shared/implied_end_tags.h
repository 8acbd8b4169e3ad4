// Where HTML ends an element that the page leaves open: the start tags that close an open "p",
// "li", "dt", "dd", "option", table row, cell or row group without an end tag being written.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace dravik {

// The elements open where a reading of the page stands, outermost first, with how many of each
// name that HTML may end by itself are among them: a page nested thousands deep costs a search
// for such an element only while one is open.
class open_elements {
public:
    void push(std::string_view name);
    void pop(std::size_t count);
    std::size_t size() const { return names_.size(); }
    const std::vector<std::string_view>& names() const { return names_; }
    bool any_open(std::string_view name) const;

private:
    std::vector<std::string_view> names_;
    std::array<std::size_t, 11> counts_{};
};

// How many of the innermost open elements the start tag `name` closes before it opens, as a
// browser reads the page. Names are compared without regard to ASCII case.
std::size_t closed_by_start_tag(const open_elements& open, std::string_view name);

}  // namespace dravik
