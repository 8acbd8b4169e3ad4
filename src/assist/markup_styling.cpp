#include "assist/markup_styling.h"

#include <algorithm>
#include <cstring>

#include "shared/attribute_parsing.h"
#include "shared/markup_scan.h"
#include "shared/tag_name_index.h"
#include "shared/tag_recognition.h"

namespace dravik {

namespace {

// Paints styles over byte ranges: inside the recoloured range into a window of style bytes that
// is handed over from the front once a piece has gathered, outside it as runs. A tag paints only
// from its own "<" on, so every byte before the "<" being looked at is final.
class style_painter {
public:
    style_painter(std::size_t first, std::size_t last, std::size_t piece, const styles_sink& deliver)
        : range_{first, last - first}, base_(first), piece_(std::max<std::size_t>(piece, 1)), deliver_(deliver) {}

    void paint(std::size_t start, std::size_t end, style_number style) {
        if (start >= end) return;
        const std::size_t inside_start = std::max(start, base_);
        const std::size_t inside_end = std::min(end, range_.end());
        if (inside_start < inside_end) {
            if (inside_end - base_ > window_.size()) window_.resize(inside_end - base_, text_styles::plain);
            std::memset(window_.data() + (inside_start - base_), style, inside_end - inside_start);
        }
        if (start < range_.start) outside_.push_back({{start, std::min(end, range_.start) - start}, style});
        if (end > range_.end()) {
            const std::size_t from = std::max(start, range_.end());
            outside_.push_back({{from, end - from}, style});
        }
    }

    // Nothing will paint before `position` any more.
    void settled_before(std::size_t position) {
        if (position >= base_ + piece_) hand_over(std::min(position, range_.end()));
    }

    std::vector<style_run> finish() {
        hand_over(range_.end());
        return std::move(outside_);
    }

private:
    void hand_over(std::size_t position) {
        if (position <= base_) return;
        const std::size_t count = position - base_;
        if (window_.size() < count) window_.resize(count, text_styles::plain);
        deliver_(base_, std::span<const style_number>(window_).first(count));
        window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(count));
        base_ = position;
    }

    text_range range_;
    std::size_t base_;  // the position of window_'s first byte; all before it is handed over
    std::size_t piece_;
    const styles_sink& deliver_;
    std::vector<style_number> window_;
    std::vector<style_run> outside_;
};

// Paints the attribute values of the start tag whose "<" is just before `position`, with their
// quotes when they have them.
void paint_attribute_values(style_painter& painter, std::string_view text, std::ptrdiff_t position) {
    for_each_tag_attribute(text, position, [&](const attribute_span& a) {
        const std::size_t after = a.value_at + a.value_length;
        const std::size_t start = a.value_at > 0 && is_quote(text[a.value_at - 1]) ? a.value_at - 1 : a.value_at;
        const std::size_t end = after < text.size() && is_quote(text[after]) ? after + 1 : after;
        painter.paint(start, end, text_styles::attribute_value);
    });
}

// The tag number of the start tag, or else of the end tag, that begins with the "<" at `lt`:
// its name runs to the first byte that ends a tag name and is looked up as a name and then as
// "<" name ">". A name that runs to the end of the text is no tag.
struct tag_found {
    int number = no_tag;
    bool start_tag = false;
};

tag_found tag_beginning_at(std::string_view text, std::size_t lt, const tag_name_index& index) {
    // A name longer than any in the tables is no tag, wherever it ends: the scan stops one byte
    // past the longest, or at the end of the text.
    const std::size_t limit = std::min(text.size(), lt + 2 + index.longest_name());
    std::size_t end = lt + 1;
    while (end < limit && !ends_tag_name(text[end])) ++end;
    if (end == limit) return {};
    const std::string_view name = text.substr(lt + 1, end - lt - 1);
    if (int number = index.findtag(name); number != no_tag) return {number, true};
    return {index.findendtag_of_name(name), false};
}

}  // namespace

std::vector<style_run> deliver_markup_styling(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                                              std::size_t first, std::size_t last, std::size_t piece,
                                              const styles_sink& deliver) {
    const std::string_view text = mirror.editor_text_bytes();
    last = std::min(last, text.size());
    first = std::min(first, last);
    style_painter painter(first, last, piece, deliver);
    const tag_name_index index(dictionary);

    // A "<" at index b is looked at when b + 1 lies below both `last` and the text's length.
    const std::size_t stop = last == 0 ? 0 : last - 1;
    std::size_t b = first == 0 ? 0 : first - 1;
    while (b < stop) {
        const void* found = std::memchr(text.data() + b, '<', stop - b);
        if (!found) break;
        b = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        painter.settled_before(b);
        const tag_found tag = tag_beginning_at(text, b, index);
        if (tag.number != no_tag) {
            const auto position = static_cast<std::ptrdiff_t>(b + 1);
            const auto end = static_cast<std::size_t>(find_line_or_tag_end(mirror, position));
            painter.paint(b, end, text_styles::tag(tag.number));
            if (tag.start_tag) paint_attribute_values(painter, text, position);
        }
        ++b;
    }
    return painter.finish();
}

markup_styling compute_markup_styling(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                                      std::size_t first, std::size_t last) {
    markup_styling result;
    last = std::min(last, mirror.editor_text_length());
    first = std::min(first, last);
    result.range = {first, last - first};
    result.styles.reserve(last - first);
    result.outside = deliver_markup_styling(mirror, dictionary, first, last, last - first,
                                            [&](std::size_t, std::span<const style_number> styles) {
                                                result.styles.insert(result.styles.end(), styles.begin(), styles.end());
                                            });
    return result;
}

}  // namespace dravik
