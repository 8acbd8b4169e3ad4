#include "tools/search_results.h"

#include <algorithm>

namespace dravik {

void search_results::add(std::int32_t document, std::string_view filename, listed_match match,
                         std::shared_ptr<const std::string> line, std::size_t line_number) {
    if (documents.empty() || documents.back().document != document)
        documents.push_back({document, std::string(filename), {}});
    std::vector<result_line>& lines = documents.back().lines;
    if (lines.empty() || lines.back().line_number != line_number) {
        lines.push_back({{}, std::move(line), line_number});
        ++line_count;
    }
    lines.back().matches.push_back(std::move(match));
    ++match_count;
}

void search_results::remove_lines(std::size_t document_index, std::size_t first, std::size_t count) {
    std::vector<result_line>& lines = documents.at(document_index).lines;
    const auto from = lines.begin() + static_cast<std::ptrdiff_t>(first);
    const auto to = from + static_cast<std::ptrdiff_t>(count);
    for (auto row = from; row != to; ++row) match_count -= row->matches.size();
    lines.erase(from, to);
    line_count -= count;
}

namespace {

struct line_bounds {
    std::size_t start, end;
};

line_bounds line_around(std::string_view text, std::size_t position) {
    position = std::min(position, text.size());
    const std::size_t cr_before = position == 0 ? std::string_view::npos : text.rfind('\r', position - 1);
    return {cr_before == std::string_view::npos ? 0 : cr_before + 1, std::min(text.find('\r', position), text.size())};
}

std::string without_line_feeds(std::string_view line) {
    std::string kept;
    kept.reserve(line.size());
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t feed = std::min(line.find('\n', at), line.size());
        kept.append(line.substr(at, feed - at));
        at = feed + 1;
    }
    return kept;
}

}  // namespace

std::shared_ptr<const std::string> match_lines::line_at(std::size_t position) {
    if (line_ && position >= start_ && position <= end_) return line_;
    const line_bounds line = line_around(text_, position);
    if (line.start < counted_to_) {  // an earlier line: count afresh
        counted_to_ = 0;
        number_ = 1;
    }
    number_ += static_cast<std::size_t>(
        std::count(text_.begin() + static_cast<std::ptrdiff_t>(counted_to_), text_.begin() + static_cast<std::ptrdiff_t>(line.start), '\r'));
    counted_to_ = line.start;
    start_ = line.start;
    end_ = line.end;
    line_ = std::make_shared<const std::string>(without_line_feeds(text_.substr(start_, end_ - start_)));
    return line_;
}

std::string document_node_key(std::int32_t document) { return "par_" + std::to_string(document); }

std::string line_node_key(std::int32_t document, const result_line& line) {
    return "chl_" + std::to_string(document) + "_" + std::to_string(line.first().position);
}

std::string line_node_tag(const result_line& line) {
    return std::to_string(line.first().position) + "|" + line.first().matched;
}

}  // namespace dravik
