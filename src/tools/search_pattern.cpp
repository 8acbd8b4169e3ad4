#include "tools/search_pattern.h"

#include "platform/utf8.h"

namespace dravik {

std::string escape_search_pattern(std::string_view query) {
    std::string pattern;
    pattern.reserve(query.size() * 2);
    for (const char c : query) {
        if (std::string_view(".$()*+[]?^{}|\\").find(c) != std::string_view::npos) pattern += '\\';
        pattern += c;
    }
    return pattern;
}

std::string search_pattern(std::string_view query, const query_options& options) {
    std::string pattern = options.regular_expression ? std::string(query) : escape_search_pattern(query);
    // The frame is any non-word character. Naming the line feed in it keeps a word at the start
    // of a line findable: where CR LF is a line end, a search that names neither CR nor LF never
    // starts a match on the LF. The group keeps an alternation of the query inside the frame.
    if (options.whole_word) pattern = "[\\n\\W]{1}(?:" + pattern + ")[\\n\\W]{1}";
    return pattern;
}

regexp search_regexp(std::string_view query, const query_options& options, bool global) {
    regexp expression(search_pattern(query, options), global, !options.match_case, true);
    expression.set_any_line_end(true);
    return expression;
}

text_range query_part(std::string_view text, text_range match, bool whole_word) {
    if (!whole_word || match.length == 0) return match;
    // Each frame is one character, which may take several bytes.
    const std::size_t start = utf8_next(text, match.start);
    const std::size_t end = utf8_previous(text, match.end());
    return end > start ? text_range{start, end - start} : text_range{start, 0};
}

}  // namespace dravik
