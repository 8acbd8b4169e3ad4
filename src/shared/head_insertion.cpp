#include "shared/head_insertion.h"

#include <optional>

#include "shared/ascii_case.h"
#include "shared/markup_scan.h"

namespace dravik {
namespace {

bool is_html_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// "charset", blanks, then "=": the charset attribute or the charset parameter of a Content-Type.
bool declares_charset(std::string_view tag) {
    for (std::size_t at = ascii_ifind(tag, "charset"); at != std::string_view::npos;
         at = ascii_ifind(tag, "charset", at + 1)) {
        std::size_t p = at + 7;
        while (p < tag.size() && is_html_space(tag[p])) ++p;
        if (p < tag.size() && tag[p] == '=') return true;
    }
    return false;
}

// The offset just after the first charset declaration in `region` (which starts at `offset` in
// the page).
std::optional<std::size_t> after_charset_declaration(std::string_view region, std::size_t offset) {
    for (std::size_t meta = find_start_tag(region, "meta"); meta != no_index;) {
        const std::size_t close = region.find('>', meta);
        if (close == std::string_view::npos) break;
        if (declares_charset(region.substr(meta, close - meta))) return offset + close + 1;
        const std::size_t next = find_start_tag(region.substr(close), "meta");
        meta = next == no_index ? no_index : close + next;
    }
    return std::nullopt;
}

// Just after the ">" of the start tag named `name`, when the page has one that ends.
std::optional<std::size_t> after_start_tag(std::string_view text, std::string_view name) {
    const std::size_t tag = find_start_tag(text, name);
    if (tag == no_index) return std::nullopt;
    const std::size_t close = tag_close_outside_quotes(text, tag);
    if (close == no_index) return std::nullopt;
    return close + 1;
}

std::size_t implied_head_insertion_point(std::string_view text) {
    const std::string_view before_body = text.substr(0, find_start_tag(text, "body"));
    if (const std::optional<std::size_t> charset = after_charset_declaration(before_body, 0)) return *charset;
    if (const std::optional<std::size_t> html = after_start_tag(text, "html")) return *html;
    if (const std::size_t doctype = ascii_ifind(before_body, "<!doctype"); doctype != std::string_view::npos) {
        const std::size_t close = text.find('>', doctype);
        if (close != std::string_view::npos) return close + 1;
    }
    return 0;
}

}  // namespace

std::size_t head_insertion_point(std::string_view text) {
    const std::optional<std::size_t> content = after_start_tag(text, "head");
    if (!content) return implied_head_insertion_point(text);
    // Only the head's own meta elements count; a page without "</head>" is searched to its end.
    const std::string_view rest = text.substr(*content);
    return after_charset_declaration(rest.substr(0, ascii_ifind(rest, "</head")), *content).value_or(*content);
}

}  // namespace dravik
