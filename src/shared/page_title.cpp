#include "shared/page_title.h"

#include <algorithm>
#include <optional>

#include "shared/ascii_case.h"
#include "shared/head_insertion.h"
#include "shared/markup_scan.h"
#include "shared/page_tokens.h"

namespace dravik {

namespace {

// The title's text as a byte range, found as a browser finds the element: the first title start
// tag read as an HTML tag (never one in a comment, a script, a text area, a template or an svg or
// math element), up to the end tag that ends its text; nothing when no end tag does.
std::optional<text_range> find_title(std::string_view text) {
    page_scanner scanner(text);
    page_token token;
    // What a template holds is no part of the page until a script puts it there.
    int templates = 0;
    while (scanner.next(token)) {
        if ((token.kind != token_kind::start_tag && token.kind != token_kind::end_tag) || token.foreign) continue;
        const std::string_view name = text.substr(token.name_begin, token.name_end - token.name_begin);
        if (equals_ignoring_case(name, "template")) {
            templates = token.kind == token_kind::start_tag ? templates + 1 : std::max(templates - 1, 0);
            continue;
        }
        if (token.kind != token_kind::start_tag || templates > 0 || !equals_ignoring_case(name, "title")) continue;
        const std::size_t inner = token.end;
        const std::optional<std::size_t> end = read_to_end_tag(scanner, token);
        if (!end) return std::nullopt;
        return text_range{inner, *end - inner};
    }
    return std::nullopt;
}

std::string read_title(std::string_view text) {
    auto title = find_title(text);
    return title ? std::string(text.substr(title->start, title->length)) : std::string();
}

void insert_at(editor& ed, std::size_t offset, std::string_view markup) {
    ed.set_selection({offset, 0});
    ed.replace_selection(markup);
}

}  // namespace

std::string get_document_title(std::string_view text) { return read_title(text); }

std::string get_title_from_html(std::string_view text) { return read_title(text); }

void set_title_in_html(editor& ed, std::string_view title) {
    const std::string_view text = ed.text();
    if (const std::optional<text_range> old = find_title(text)) {
        ed.set_selection(*old);
        ed.replace_selection(title);
        return;
    }
    insert_at(ed, head_insertion_point(text), "<title>" + std::string(title) + "</title>");
}

position_after_head get_position_after_head(const editor& ed) {
    std::string_view text = ed.text();
    // Only tags a browser reads count: a "</head>" in a comment or a script string is no end.
    page_scanner scanner(text);
    std::optional<std::size_t> html;
    for (page_token token; scanner.next(token);) {
        const std::string_view bytes = text.substr(token.begin, token.end - token.begin);
        if (token.kind == token_kind::end_tag && equals_ignoring_case(bytes, "</head>"))
            return {static_cast<std::int32_t>(token.end + 1), true};
        if (!html && token.kind == token_kind::start_tag && bytes == "<html>") html = token.end;
    }
    if (html) return {static_cast<std::int32_t>(*html + 1), true};
    return {static_cast<std::int32_t>(ed.selection().start), false};
}

std::size_t insertion_offset_after_head(const editor& ed) {
    const position_after_head found = get_position_after_head(ed);
    return static_cast<std::size_t>(found.after_tag ? found.position - 1 : found.position);
}

}  // namespace dravik
