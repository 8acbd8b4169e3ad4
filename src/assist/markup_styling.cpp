#include "assist/markup_styling.h"

#include <algorithm>
#include <cstring>

#include "shared/attribute_parsing.h"
#include "shared/markup_scan.h"
#include "shared/tag_recognition.h"

namespace dravik {

namespace {

bool is_quote(char c) { return c == '"' || c == '\''; }

// Paints styles over byte ranges: inside the recoloured range into its style bytes, outside it
// as runs.
class style_painter {
public:
    style_painter(std::size_t first, std::size_t last) {
        result_.range = {first, last - first};
        result_.styles.assign(last - first, text_styles::plain);
    }

    void paint(std::size_t start, std::size_t end, style_number style) {
        const text_range r = result_.range;
        if (start >= end) return;
        const std::size_t inside_start = std::max(start, r.start);
        const std::size_t inside_end = std::min(end, r.end());
        if (inside_start < inside_end)
            std::memset(result_.styles.data() + (inside_start - r.start), style, inside_end - inside_start);
        if (start < r.start) result_.outside.push_back({{start, std::min(end, r.start) - start}, style});
        if (end > r.end()) {
            const std::size_t from = std::max(start, r.end());
            result_.outside.push_back({{from, end - from}, style});
        }
    }

    markup_styling take() { return std::move(result_); }

private:
    markup_styling result_;
};

// Paints each attribute value of the tag parsed last, with its quotes when it has them.
void paint_attribute_values(style_painter& painter, std::string_view text, const tag_attribute_lists& attributes) {
    for (std::size_t i = 0; i < attributes.tag_attr_values.size(); ++i) {
        const auto at = static_cast<std::size_t>(attributes.tag_attr_value_positions[i]);
        const std::size_t after = at + attributes.tag_attr_values[i].size();
        const std::size_t start = at > 0 && is_quote(text[at - 1]) ? at - 1 : at;
        const std::size_t end = after < text.size() && is_quote(text[after]) ? after + 1 : after;
        painter.paint(start, end, text_styles::attribute_value);
    }
}

}  // namespace

markup_styling compute_markup_styling(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                                      std::size_t first, std::size_t last) {
    const std::string_view text = mirror.editor_text_bytes();
    last = std::min(last, text.size());
    first = std::min(first, last);
    style_painter painter(first, last);
    tag_attribute_lists attributes;

    // A "<" at index b is looked at when b + 1 lies below both `last` and the text's length.
    const std::size_t stop = last == 0 ? 0 : last - 1;
    std::size_t b = first == 0 ? 0 : first - 1;
    while (b < stop) {
        const void* found = std::memchr(text.data() + b, '<', stop - b);
        if (!found) break;
        b = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        const auto position = static_cast<std::ptrdiff_t>(b + 1);
        int number = start_tag_number_at(mirror, dictionary, position);
        const bool start_tag = number != no_tag;
        if (!start_tag) number = find_endtag_number_at(mirror, dictionary, position);
        if (number != no_tag) {
            const auto end = static_cast<std::size_t>(find_line_or_tag_end(mirror, position));
            painter.paint(b, end, text_styles::tag(number));
            if (start_tag) {
                parse_tag_attributes_at(attributes, mirror, dictionary, position, true);
                paint_attribute_values(painter, text, attributes);
            }
        }
        ++b;
    }
    return painter.take();
}

}  // namespace dravik
