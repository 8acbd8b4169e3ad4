#include "shared/page_title.h"

#include <optional>

#include "shared/ascii_case.h"
#include "shared/head_insertion.h"
#include "shared/line_ends.h"

namespace dravik {

namespace {

constexpr std::string_view title_start = "<title>";
constexpr std::string_view title_end = "</title>";

// The title's text as a byte range. The end tag is looked for after the start tag, so a
// stray "</title>" in front of it cannot give a range that ends before it begins.
std::optional<text_range> find_title(std::string_view text) {
    std::size_t start = ascii_ifind(text, title_start);
    if (start == std::string_view::npos) return std::nullopt;
    std::size_t inner = start + title_start.size();
    std::size_t end = ascii_ifind(text, title_end, inner);
    if (end == std::string_view::npos) return std::nullopt;
    return text_range{inner, end - inner};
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
    std::string_view text = ed.text();
    const std::string element = std::string(title_start) + std::string(title) + std::string(title_end);
    if (auto old = find_title(text)) {
        ed.set_selection(*old);
        ed.replace_selection(title);
    } else if (const std::optional<std::size_t> head = head_insertion_point(text)) {
        insert_at(ed, *head, element);
    } else if (std::size_t html = ascii_ifind(text, "<html>"); html != std::string_view::npos) {
        insert_at(ed, html + 6, "<head>" + std::string(crlf) + element + std::string(crlf) + "</head> ");
    } else {
        insert_at(ed, 0, "<html>" + std::string(crlf) + "<head>" + element + std::string(crlf) + "</head>");
        insert_at(ed, ed.length(), "</html>");
        ed.set_selection({0, 0});
    }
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
