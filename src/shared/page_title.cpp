#include "shared/page_title.h"

#include <optional>

#include "shared/ascii_case.h"
#include "shared/head_insertion.h"
#include "shared/markup_scan.h"

namespace dravik {

namespace {

// The title's text as a byte range, found as a browser finds the element: the first title start
// tag in any case, with attributes or white space before its ">", up to the first end tag after
// it ("</title", then white space, "/" or ">"), so a stray "</title>" in front of it cannot give
// a range that ends before it begins.
std::optional<text_range> find_title(std::string_view text) {
    const std::size_t start = find_start_tag(text, "title");
    if (start == no_index) return std::nullopt;
    const std::size_t start_close = tag_close_outside_quotes(text, start);
    if (start_close == no_index) return std::nullopt;
    const std::size_t inner = start_close + 1;
    for (std::size_t end = ascii_ifind(text, "</title", inner); end != std::string_view::npos;
         end = ascii_ifind(text, "</title", end + 1)) {
        const std::size_t after = end + 7;
        if (after == text.size()) break;
        const char c = text[after];
        if (c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f')
            return text_range{inner, end - inner};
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
    if (std::size_t end = ascii_ifind(text, "</head>"); end != std::string_view::npos) {
        return {static_cast<std::int32_t>(end + 1 + 7), true};
    }
    if (std::size_t html = text.find("<html>"); html != std::string_view::npos) {
        return {static_cast<std::int32_t>(html + 1 + 6), true};
    }
    return {static_cast<std::int32_t>(ed.selection().start), false};
}

std::size_t insertion_offset_after_head(const editor& ed) {
    const position_after_head found = get_position_after_head(ed);
    return static_cast<std::size_t>(found.after_tag ? found.position - 1 : found.position);
}

}  // namespace dravik
