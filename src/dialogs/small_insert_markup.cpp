#include "dialogs/small_insert_markup.h"

#include "shared/attribute_escape.h"
#include "shared/head_insertion.h"
#include "shared/markup_scan.h"

namespace dravik {

namespace {

std::string attribute(std::string_view name, std::string_view value) {
    // Appended piece by piece: GCC 12 at -O2 takes a literal put in front of a string for a possible overflow.
    std::string text(1, ' ');
    text.append(name).append("=\"").append(escape_attribute_value(value)).append("\"");
    return text;
}

// The offset just after the first ">" after `tag`; the start of the text when there is none.
std::size_t after_tag_end(std::string_view text, std::size_t tag) {
    const std::size_t end = text.find('>', tag);
    return end == std::string_view::npos ? 0 : end + 1;
}

}  // namespace

std::string build_named_anchor(std::string_view name) { return "<a" + attribute("name", name) + "></a>"; }

std::string build_meta_element(std::string_view name, std::string_view content) {
    return "<meta" + attribute("name", name) + attribute("content", content) + ">\r\n";
}

meta_insertion plan_meta_insertion(std::string_view text, std::string_view meta_element) {
    if (const std::optional<std::size_t> head = head_insertion_point(text)) return {*head, std::string(meta_element)};
    if (const std::size_t html = find_start_tag(text, "html"); html != no_index)
        return {after_tag_end(text, html), "<head>\r\n" + std::string(meta_element) + "</head>"};
    return {std::nullopt, std::string(meta_element)};
}

std::string build_image_placeholder(const placeholder_fields& fields) {
    std::string markup = "<img src=\"\"" + attribute("width", fields.width) + attribute("height", fields.height) +
                         attribute("name", fields.name);
    if (!fields.alt.empty()) markup += attribute("alt", fields.alt);
    if (!fields.bgcolor.empty()) markup += " style=\"background-color: " + escape_attribute_value(fields.bgcolor) + "\"";
    markup += ">";
    return markup;
}

}  // namespace dravik
