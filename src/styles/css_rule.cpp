#include "styles/css_rule.h"

#include <array>
#include <optional>
#include <utility>

#include "shared/ascii_case.h"
#include "shared/css_escape.h"
#include "shared/attribute_parsing.h"
#include "shared/head_insertion.h"
#include "shared/markup_scan.h"
#include "shared/page_tokens.h"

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
    if (type.custom_class_ticked) {
        const std::string_view name = type.custom_class.starts_with('.') ? std::string_view(type.custom_class).substr(1)
                                                                         : std::string_view(type.custom_class);
        return css_class_selector(escape_css_identifier(name));
    }
    if (type.selector_ticked) return escape_css_selector(type.selector);
    if (type.tag_ticked) return escape_css_selector(type.tag);
    return std::nullopt;
}

namespace {

bool is_css_rule_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// The value of attribute `name` in the start tag `tag` ("" when it has none), lower-cased.
std::string lower_attribute_value(std::string_view tag, std::string_view name) {
    std::string value;
    bool found = false;
    for_each_tag_attribute(tag, 1, [&](const attribute_span& a) {
        if (found || !equals_ignoring_case(tag.substr(a.name_at, a.name_length), name)) return;
        found = true;
        value = to_ascii_lower(tag.substr(a.value_at, a.value_length));
    });
    return value;
}

// Whether a browser applies the sheet of the style element with start tag `tag` to the screen.
bool applies_to_the_screen(std::string_view tag) {
    const std::string type = lower_attribute_value(tag, "type");
    if (!type.empty() && type != "text/css") return false;
    const std::string media = lower_attribute_value(tag, "media");
    return media.find_first_not_of(" \t\r\n\f") == std::string::npos || media.find("all") != std::string::npos ||
           media.find("screen") != std::string::npos;
}

// Where a rule goes at the end of the style sheet text[content, end): after its last rule, and
// in front of the "-->" that closes an old comment around the sheet, so the lines after it stay.
std::size_t end_of_sheet(std::string_view text, std::size_t content, std::size_t end) {
    std::size_t at = end;
    while (at > content && is_css_rule_space(text[at - 1])) --at;
    if (at - content >= 3 && text.substr(at - 3, 3) == "-->") {
        at -= 3;
        while (at > content && is_css_rule_space(text[at - 1])) --at;
    }
    return at;
}

}  // namespace

css_rule_place find_css_rule_place(std::string_view text) {
    std::optional<std::size_t> last_sheet_end;
    // The head's sheets as a browser reads them: comments, scripts, titles, text areas and svg hold
    // none, and the head ends where the body or its end tag begins.
    page_scanner scanner(text);
    page_token token;
    while (scanner.next(token)) {
        if ((token.kind != token_kind::start_tag && token.kind != token_kind::end_tag) || token.foreign) continue;
        const std::string_view name = text.substr(token.name_begin, token.name_end - token.name_begin);
        const bool start = token.kind == token_kind::start_tag;
        if ((!start && equals_ignoring_case(name, "head")) || (start && equals_ignoring_case(name, "body"))) break;
        if (!start || !equals_ignoring_case(name, "style")) continue;
        const std::string_view tag = text.substr(token.begin, token.end - token.begin);
        const std::size_t content = token.end;
        // A sheet never closed is no place.
        const std::optional<std::size_t> end = read_to_end_tag(scanner, token);
        if (!end) break;
        if (applies_to_the_screen(tag)) last_sheet_end = end_of_sheet(text, content, *end);
    }
    if (last_sheet_end) return {*last_sheet_end, css_block::existing};
    return {head_insertion_point(text), css_block::new_style};
}

std::string assemble_css_rule(css_block block, std::string_view selector,
                              const std::function<std::string(std::string)>& add_declarations) {
    std::string text = "\r\n";
    if (block == css_block::new_style) text.append(css_style_opener).append("\r\n<!--\r\n");
    text.append(selector).append(" {\r\n");
    text = add_declarations(std::move(text));
    text += "\r\n}";
    if (block == css_block::new_style) text += "\r\n-->\r\n</style>";
    return text;
}

}  // namespace dravik
