// What the named-anchor, meta-data and image-placeholder dialogs write, and where the meta
// element goes. Every attribute value is quoted safely.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dravik {

// An anchor named `name` around the selected markup, which stays as it is.
std::string build_named_anchor(std::string_view name, std::string_view selection);

// The names the meta-data dialog offers, in its order.
inline constexpr std::array<std::string_view, 17> meta_names{
    "title",    "creator",  "subject",  "description", "contributor", "date",   "type",      "format",  "identifier",
    "source",   "language", "relation", "coverage",    "rights",      "author", "copyright", "keywords"};

// The meta element and CR LF.
std::string build_meta_element(std::string_view name, std::string_view content);

// Where a meta element goes in `text` and exactly what goes in there.
struct meta_insertion {
    std::optional<std::size_t> at;
    std::string inserted;
};
// At the head insertion point: behind the charset declaration, never in front of the doctype.
meta_insertion plan_meta_insertion(std::string_view text, std::string_view meta_element);

struct placeholder_fields {
    std::string name;
    std::string width;
    std::string height;
    std::string alt;
    std::string bgcolor;
};

// An image without a source: width, height and name always, alt and a background colour style
// when they are filled.
std::string build_image_placeholder(const placeholder_fields& fields);

}  // namespace dravik
