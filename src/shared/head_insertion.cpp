#include "shared/head_insertion.h"

#include <optional>

#include "shared/charset_sniffing.h"
#include "shared/markup_scan.h"

namespace dravik {
namespace {

// Just after the page's charset declaration, as browsers find it, when it ends after `from` and
// by `to`.
std::optional<std::size_t> after_charset_declaration(std::string_view text, std::size_t from, std::size_t to) {
    const std::optional<charset_declaration> declaration = find_charset_meta(text);
    if (!declaration || declaration->end <= from || (to != std::string_view::npos && declaration->end > to)) return std::nullopt;
    return declaration->end;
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
    if (const std::optional<std::size_t> charset = after_charset_declaration(text, 0, before_body.size())) return *charset;
    if (const std::optional<std::size_t> html = after_start_tag(text, "html")) return *html;
    if (const std::optional<text_range> doctype = find_doctype(text);
        doctype && doctype->start < before_body.size() && text[doctype->end() - 1] == '>')
        return doctype->end();
    return 0;
}

}  // namespace

std::size_t head_insertion_point(std::string_view text) {
    const std::optional<std::size_t> content = after_start_tag(text, "head");
    if (!content) return implied_head_insertion_point(text);
    // Only the head's own meta elements count; a page without "</head>" is searched to its end.
    const std::optional<text_range> head_end_tag = find_html_tag(text, "head", true, *content);
    const std::size_t head_end = head_end_tag ? head_end_tag->start : std::string_view::npos;
    return after_charset_declaration(text, *content, head_end).value_or(*content);
}

}  // namespace dravik
