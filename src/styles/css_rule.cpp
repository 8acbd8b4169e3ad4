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

namespace {

// The length of the line end at `at`: CR LF, CR or LF; 0 for anything else.
std::size_t line_end_at(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    if (text[at] == '\n') return 1;
    if (text[at] != '\r') return 0;
    return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// Where a rule goes inside a style block opening at `at`; nothing when no block opens there.
std::optional<std::size_t> inside_style_block(std::string_view text, std::size_t at) {
    constexpr std::string_view bare_opener = "<style>";
    constexpr std::string_view comment_opener = "<!--";
    std::size_t after;
    if (ascii_istarts_at(text, at, css_style_opener))
        after = at + css_style_opener.size();
    else if (ascii_istarts_at(text, at, bare_opener))
        after = at + bare_opener.size();
    else
        return std::nullopt;
    after += line_end_at(text, after);
    if (text.substr(after, comment_opener.size()) == comment_opener) {
        after += comment_opener.size();
        after += line_end_at(text, after);
    }
    return after;
}

}  // namespace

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
        if (const std::optional<std::size_t> inside = inside_style_block(text, at)) return {*inside, css_block::existing};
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
    if (block != css_block::existing) text.append(css_style_opener).append("\r\n<!--\r\n");
    text.append(selector).append(" {\r\n");
    text = add_declarations(std::move(text));
    text += "\r\n}\r\n";
    if (block == css_block::new_style) text += "-->\r\n</style>";
    if (block == css_block::new_head) text += "-->\r\n</style></head>";
    return text;
}

}  // namespace dravik
