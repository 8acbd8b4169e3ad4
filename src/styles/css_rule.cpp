#include "styles/css_rule.h"

#include <array>
#include <cstring>
#include <utility>

#include "shared/ascii_case.h"
#include "shared/css_escape.h"
#include "shared/head_insertion.h"

namespace dravik {

std::string css_translate_length(std::string_view description) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> units{{
        {"%", "%"},
        {"pixels", "px"},
        {"centimeters", "cm"},
        {"millimeters", "mm"},
        {"picas", "pc"},
        {"points", "pt"},
        {"em-font size", "em"},
        {"ex-font x-height", "ex"},
        {"inches", "in"},
    }};
    for (const auto& [caption, unit] : units)
        if (caption == description) return std::string(unit);
    return "";
}

std::string css_class_selector(std::string_view text) {
    if (!text.empty() && text.front() == '.') return std::string(text);
    // Appended piece by piece: GCC 12 at -O2 takes a literal put in front of a string for a possible overflow.
    std::string selector(1, '.');
    selector += text;
    return selector;
}

std::optional<std::string> css_rule_selector(const css_rule_type& type) {
    if (type.custom_class_ticked) return escape_css_selector(css_class_selector(type.custom_class));
    if (type.selector_ticked) return escape_css_selector(type.selector);
    if (type.tag_ticked) return escape_css_selector(type.tag);
    return std::nullopt;
}

css_rule_place find_css_rule_place(std::string_view text) {
    constexpr std::string_view head = "<head>";
    constexpr std::string_view html = "<html>";
    std::optional<std::size_t> first_head;
    std::optional<std::size_t> first_html;
    const char* data = text.data();
    for (std::size_t at = 0; at < text.size();) {
        const auto* lt = static_cast<const char*>(std::memchr(data + at, '<', text.size() - at));
        if (!lt) break;
        at = static_cast<std::size_t>(lt - data);
        // A block found anywhere wins over any head or html before it.
        if (ascii_istarts_at(text, at, css_block_search_text)) return {at + css_block_search_text.size(), css_block::existing};
        if (!first_head && ascii_istarts_at(text, at, head)) first_head = at;
        if (!first_html && ascii_istarts_at(text, at, html)) first_html = at;
        ++at;
    }
    if (first_head) return {head_insertion_point(text).value_or(*first_head + head.size()), css_block::new_style};
    if (first_html) return {*first_html + html.size(), css_block::new_head};
    return {0, css_block::new_head};
}

std::string assemble_css_rule(css_block block, std::string_view selector,
                              const std::function<std::string(std::string)>& add_declarations) {
    std::string text;
    if (block == css_block::new_head) text += "<head>";
    if (block != css_block::existing) text.append(css_style_opener).append("\r<!--\r");
    text.append(selector).append(" {\r");
    text = add_declarations(std::move(text));
    text += "\r}\r";
    if (block == css_block::new_style) text += "-->\r</style>";
    if (block == css_block::new_head) text += "-->\r</style></head>";
    return text;
}

}  // namespace dravik
