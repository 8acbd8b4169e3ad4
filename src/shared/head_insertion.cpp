#include "shared/head_insertion.h"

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

}  // namespace

std::optional<std::size_t> head_insertion_point(std::string_view text) {
    const std::size_t head = find_start_tag(text, "head");
    if (head == no_index) return std::nullopt;
    const std::size_t head_end = text.find('>', head);
    if (head_end == std::string_view::npos) return std::nullopt;
    const std::size_t content = head_end + 1;
    // Only the head's own meta elements count; a page without "</head>" is searched to its end.
    const std::string_view rest = text.substr(content);
    const std::string_view head_content = rest.substr(0, ascii_ifind(rest, "</head"));
    for (std::size_t meta = find_start_tag(head_content, "meta"); meta != no_index;) {
        const std::size_t close = head_content.find('>', meta);
        if (close == std::string_view::npos) break;
        if (declares_charset(head_content.substr(meta, close - meta))) return content + close + 1;
        const std::size_t next = find_start_tag(head_content.substr(close), "meta");
        meta = next == no_index ? no_index : close + next;
    }
    return content;
}

}  // namespace dravik
