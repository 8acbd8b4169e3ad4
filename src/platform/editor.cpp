/*
 * Carries out a text editor's edits, style changes and lookups on top of a few primitives that an
 * implementation supplies, and provides one such implementation over a plain string. A replacement
 * of text runs in a fixed order: edit listeners see the old bytes, the deferred style ranges are
 * shifted, the bytes are swapped, styles are set, and finish_edit places the caret and reports the
 * change. Ranges from callers are cut to the text before they reach the primitives, which do not
 * check them. Reading styles first runs the styler over what is still deferred there. In the
 * string version, text and styles keep equal lengths through each edit.
 */
#include "platform/editor.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/utf8.h"

namespace dravik {

// The start is cut first, so that size - start cannot wrap below zero. In a text of 10 bytes, {8,
// 5} becomes {8, 2} and {12, 3} becomes {10, 0}.
text_range editor::cut_to_text(text_range range) const {
    std::size_t size = length();
    range.start = std::min(range.start, size);
    range.length = std::min(range.length, size - range.start);
    return range;
}

void editor::set_selection(text_range range) {
    forget_typing_style();
    select(cut_to_text(range));
}

std::string_view editor::bytes_in(text_range range) const {
    range = cut_to_text(range);
    return text().substr(range.start, range.length);
}

// With `before` 1000 and `floor` 0 and no bracket found, it reads [744, 1000), then [232, 744),
// then [0, 232). The pieces do not overlap, so no byte is read twice.
std::size_t editor::last_tag_bracket_before(std::size_t before, std::size_t floor) const {
    // Back in growing steps, so a near bracket costs only the bytes up to it.
    std::size_t to = std::min(before, length());
    for (std::size_t step = 256; to > floor; step *= 2) {
        // Comparing the distance to the floor with the step, rather than subtracting first, keeps
        // the unsigned offset from wrapping near the start of the text.
        const std::size_t from = to - floor > step ? to - step : floor;
        const std::string_view bytes = bytes_in({from, to - from});
        std::size_t last = std::string_view::npos;
        for (const char bracket : {'<', '>'}) {
            const auto* found = static_cast<const char*>(memrchr(bytes.data(), bracket, bytes.size()));
            // Both brackets are looked for in the same piece and the later one wins, as only the
            // nearest tells whether a tag is open.
            if (found && (last == std::string_view::npos || static_cast<std::size_t>(found - bytes.data()) > last))
                last = static_cast<std::size_t>(found - bytes.data());
        }
        if (last != std::string_view::npos) return from + last;
        to = from;
    }
    return std::string_view::npos;
}

std::string editor::selected_text() const { return std::string(bytes_in(selection())); }

// The styler has to run before the read, or the deferred bytes would come back with the styles
// they had before it.
std::vector<style_number> editor::styles_in(text_range range) const {
    range = cut_to_text(range);
    style_deferred(range);
    return range.length == 0 ? std::vector<style_number>{} : read_styles(range);
}

// Reads at most 32768 styles at a time and stops at the first piece that differs: a range of 70000
// bytes takes pieces of 32768, 32768 and 4464. The empty range returns early because front() needs
// one style.
std::optional<style_number> editor::one_style_in(text_range range) const {
    range = cut_to_text(range);
    if (range.length == 0) return std::nullopt;
    style_deferred(range);
    constexpr std::size_t piece = std::size_t{1} << 15;
    const style_number first = read_styles({range.start, 1}).front();
    for (std::size_t done = 0; done < range.length; done += piece) {
        const std::vector<style_number> styles =
            read_styles({range.start + done, std::min(piece, range.length - done)});
        if (std::any_of(styles.begin(), styles.end(), [first](style_number style) { return style != first; }))
            return std::nullopt;
    }
    return first;
}

style_number editor::style_at(std::size_t position) const {
    std::vector<style_number> one = styles_in({position, 1});
    return one.empty() ? text_styles::plain : one.front();
}

style_number editor::style_for_insertion() const {
    if (typing_style_) return *typing_style_;
    return style_next_to(selection());
}

// A caret at 5 takes the style of byte 4, while a range starting at 5 takes that of byte 5.
// Callers must ask before the edit, while those bytes still stand.
style_number editor::style_next_to(text_range range) const {
    if (range.length > 0 || range.start == 0) return style_at(range.start);
    return style_at(range.start - 1);
}

// `range` must lie within the text already. The announcement comes first because its view of the
// removed bytes ends with the replacement.
void editor::replace_and_place(text_range range, std::string_view text, const std::vector<style_number>& styles,
                               std::optional<std::size_t> caret, style_number fill) {
    announce_edit(range, text);
    move_deferred(range, text.size());
    replace_range(range, text);
    // The new text is plain already: only the styles given are set, so a whole page put in
    // plain costs no second copy of its size.
    set_styles(range.start, std::span(styles).first(std::min(styles.size(), text.size())));
    // The fill covers all of the new text and would overwrite the listed styles, so callers pass
    // one or the other.
    if (fill != text_styles::plain) fill_styles({range.start, text.size()}, fill);
    finish_edit(caret);
}

// Whatever needs the contents or size of `text` runs before take_range, which may leave the string
// in any state.
void editor::take_text(std::string text) {
    const text_range all{0, length()};
    announce_edit(all, text);
    move_deferred(all, text.size());
    take_range(all, text);
    finish_edit(0);
}

void editor::announce_edit(text_range range, std::string_view text) {
    if (edit_listeners_.empty()) return;
    const text_edit edit{range.start, bytes_in(range), text};
    for (auto& listener : edit_listeners_) listener(edit);
}

// With [10, 30) deferred, replacing [15, 20) by 2 bytes leaves [10, 15) and [17, 27): the new
// bytes 15 and 16 fall between them. An insertion inside a deferred range splits it in the same
// way.
void editor::move_deferred(text_range range, std::size_t inserted) {
    if (deferred_.empty()) return;
    std::vector<text_range> moved;
    const auto keep = [&](std::size_t start, std::size_t end) {
        if (end > start) moved.push_back({start, end - start});
    };
    for (const text_range& d : deferred_) {
        // The part before the edit stays; the part after it moves by what the edit adds or takes.
        keep(d.start, std::min(d.end(), range.start));
        const std::size_t after = std::max(d.start, range.end());
        // `after` is at least range.end(), so taking off range.length before adding `inserted`
        // cannot wrap below zero.
        if (d.end() > after) keep(after - range.length + inserted, d.end() - range.length + inserted);
    }
    // No word of it: an editor that keeps a point up to which its text counts as styled moves
    // that point back to the edit itself, which is not after the first deferred byte.
    deferred_ = std::move(moved);
}

void editor::defer_styles(text_range range) {
    range = cut_to_text(range);
    if (range.length == 0) return;
    // Joined with the ranges it touches.
    std::vector<text_range> merged;
    for (const text_range& d : deferred_) {
        // Strict comparisons let ranges that merely touch be joined: [0, 5) deferred and [5, 15)
        // added give [0, 15).
        if (d.end() < range.start || d.start > range.end()) {
            merged.push_back(d);
            continue;
        }
        const std::size_t start = std::min(d.start, range.start);
        range = {start, std::max(d.end(), range.end()) - start};
    }
    // Inserting by start keeps the list in order, which first_deferred relies on when it takes the
    // front.
    merged.insert(std::upper_bound(merged.begin(), merged.end(), range,
                                   [](const text_range& a, const text_range& b) { return a.start < b.start; }),
                  range);
    deferred_ = std::move(merged);
    deferred_styles_changed();
}

// Taking [15, 20) out of a deferred [10, 30) returns that piece and leaves [10, 15) and [20, 30)
// deferred. When nothing overlaps, the list stays as it is and no change is reported.
std::vector<text_range> editor::take_deferred(text_range range) {
    std::vector<text_range> taken;
    std::vector<text_range> left;
    for (const text_range& d : deferred_) {
        const std::size_t start = std::max(d.start, range.start);
        const std::size_t end = std::min(d.end(), range.end());
        if (end <= start) {
            left.push_back(d);
            continue;
        }
        taken.push_back({start, end - start});
        if (d.start < start) left.push_back({d.start, start - d.start});
        if (d.end() > end) left.push_back({end, d.end() - end});
    }
    if (taken.empty()) return taken;
    deferred_ = std::move(left);
    deferred_styles_changed();
    return taken;
}

bool editor::has_deferred_styles_in(text_range range) const {
    return styler_ && range.length > 0 && std::any_of(deferred_.begin(), deferred_.end(), [&](const text_range& d) {
               return d.start < range.end() && range.start < d.end();
           });
}

// A styler that reads styles comes back here; the flag makes that inner call return at once
// instead of starting the styler again.
void editor::style_deferred(text_range range) const {
    if (styling_ || !has_deferred_styles_in(range)) return;
    styling_ = true;
    // The destructor clears the flag even when the styler throws; otherwise no deferred range
    // would be styled again.
    struct styled {
        bool& flag;
        ~styled() { flag = false; }
    } done{styling_};
    styler_(range);
}

// The caret is placed before the change is reported, so listeners find the new selection. Without
// a caret, both the selection and a pending typing style are left alone.
void editor::finish_edit(std::optional<std::size_t> caret) {
    if (caret) {
        forget_typing_style();
        select({*caret, 0});
    }
    text_changed();
}

// An empty string from the filter is still an answer: the range is removed and nothing put in. A
// plain deletion never reaches the filter.
std::optional<std::string> editor::filtered(text_range range, std::string_view text) const {
    if (!insertion_filter_ || text.empty()) return std::nullopt;
    return insertion_filter_(bytes_in(range), text);
}

void editor::replace_selection_with(std::string_view text, const std::vector<style_number>& styles) {
    const text_range s = selection();
    if (const std::optional<std::string> admitted = filtered(s, text)) {
        // Its bytes no longer line up with the styles: it takes the first one throughout.
        replace_and_place(s, *admitted, {}, s.start + admitted->size(),
                          styles.empty() ? text_styles::plain : styles.front());
        return;
    }
    replace_and_place(s, text, styles, s.start + text.size());
}

// The style is worked out here, before the selected bytes that may supply it are gone.
void editor::replace_selection(std::string_view replacement) {
    replace_selection(replacement, style_for_insertion());
}

void editor::replace_selection(std::string_view replacement, style_number style) {
    // One style over the whole run, not a list as long as the text: a page-sized replacement
    // would otherwise allocate and copy a second page.
    const text_range s = selection();
    const std::optional<std::string> admitted = filtered(s, replacement);
    // `text` may point into `admitted`, which therefore has to live until the replacement is done.
    const std::string_view text = admitted ? std::string_view(*admitted) : replacement;
    replace_and_place(s, text, {}, s.start + text.size(), style);
}

void editor::replace_selection(const rich_text& replacement) {
    replace_selection_with(replacement.text, replacement.styles);
}

void editor::restore_selection(std::string_view earlier) {
    const text_range s = selection();
    replace_and_place(s, earlier, {}, s.start + earlier.size(), style_for_insertion());
}

// Asks style_next_to directly, so a pending typing style is neither used nor dropped.
void editor::replace_in_place(text_range range, std::string_view text) {
    range = cut_to_text(range);
    const std::optional<std::string> admitted = filtered(range, text);
    replace_and_place(range, admitted ? std::string_view(*admitted) : text, {}, std::nullopt, style_next_to(range));
}

void editor::set_text(std::string_view text) { replace_and_place({0, length()}, text, {}, 0); }

void editor::set_rich_text(const rich_text& text) {
    replace_and_place({0, length()}, text.text, text.styles, 0);
}

void editor::set_style(text_range range, style_number style) {
    range = cut_to_text(range);
    if (range.length > 0) fill_styles(range, style);
}

// In a text of 10 bytes, five styles given from position 8 are cut to the first two.
void editor::set_styles_from(std::size_t position, std::span<const style_number> styles) {
    const text_range range = cut_to_text({position, styles.size()});
    set_styles(range.start, styles.first(range.length));
}

void editor::set_selection_style(style_number style) {
    text_range s = selection();
    if (s.length > 0) {
        set_style(s, style);
    } else {
        typing_style_ = style;
    }
}

// The range is cut once for both parts, so the text and its styles come out equally long.
rich_text editor::rich_text_in(text_range range) const {
    range = cut_to_text(range);
    return {std::string(bytes_in(range)), styles_in(range)};
}

std::ptrdiff_t editor::line_index(std::ptrdiff_t line) const {
    if (line < 0) return static_cast<std::ptrdiff_t>(line_start(line_from_position(selection().start)));
    if (static_cast<std::size_t>(line) >= line_count()) return -1;
    return static_cast<std::ptrdiff_t>(line_start(static_cast<std::size_t>(line)));
}

std::size_t editor::line_length(std::size_t position) const {
    std::size_t line = line_from_position(position);
    return line_end(line) - line_start(line);
}

// The count starts at the line's first byte: after a two-byte character and an "a", position 3
// gives 2.
std::size_t editor::characters_before(std::size_t position) const {
    const std::size_t start = line_start(line_from_position(position));
    const std::string_view before = bytes_in({start, position - start});
    return utf8_count(before, before.size());
}

void editor::notify_changed() {
    for (auto& listener : listeners_) listener();
}

// memory_editor

memory_editor::memory_editor(std::string text) : text_(std::move(text)) {
    // Room for edits, as the code editor keeps a gap in its buffers: the first insertion into a
    // large page then moves the text after it, not the whole page into a new buffer.
    const std::size_t room = text_.size() + text_.size() / 4 + 4096;
    // A text of 8192 bytes gets room for 14336. The styles get the same room, as they grow with
    // the text byte for byte.
    text_.reserve(room);
    styles_.reserve(room);
    styles_.assign(text_.size(), text_styles::plain);
}

namespace {
// The elements of a per-byte vector that a range cut to the text covers.
template <typename Vector>
auto span_of(Vector& bytes, text_range range) {
    auto first = bytes.begin() + static_cast<std::ptrdiff_t>(range.start);
    return std::pair{first, first + static_cast<std::ptrdiff_t>(range.length)};
}
}  // namespace

std::vector<style_number> memory_editor::read_styles(text_range range) const {
    auto [first, last] = span_of(styles_, range);
    return {first, last};
}

void memory_editor::fill_styles(text_range range, style_number style) {
    auto [first, last] = span_of(styles_, range);
    std::fill(first, last, style);
}

void memory_editor::set_styles(std::size_t position, std::span<const style_number> styles) {
    std::copy(styles.begin(), styles.end(), styles_.begin() + static_cast<std::ptrdiff_t>(position));
}

void memory_editor::replace_range(text_range range, std::string_view text) {
    text_.replace(range.start, range.length, text);
    auto [style_first, style_last] = span_of(styles_, range);
    // erase returns the place where the old styles stood, and the new plain ones go in there, so
    // each later byte keeps its own style. The backgrounds below are treated alike.
    styles_.insert(styles_.erase(style_first, style_last), text.size(), text_styles::plain);
    if (!backgrounds_.empty()) {
        auto [background_first, background_last] = span_of(backgrounds_, range);
        backgrounds_.insert(backgrounds_.erase(background_first, background_last), text.size(), std::nullopt);
    }
    // An edit can remove lines, so the first visible line is held to the last one left. At 0 it is
    // valid anyway, which saves scanning the text for lines.
    if (first_visible_line_ > 0) first_visible_line_ = std::min(first_visible_line_, line_count() - 1);
}

// "a\r\nb\n" gives 0, 3 and 5: CR LF counts once, and the final line end opens an empty line. Each
// call scans the whole text, so callers keep the result in a local.
std::vector<std::size_t> memory_editor::line_starts() const {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
        if (text_[i] == '\r' || text_[i] == '\n') starts.push_back(i + 1);
    }
    return starts;
}

std::size_t memory_editor::line_count() const { return line_starts().size(); }

std::size_t memory_editor::line_from_position(std::size_t position) const {
    std::vector<std::size_t> starts = line_starts();
    return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), position) - starts.begin()) - 1;
}

std::size_t memory_editor::line_start(std::size_t line) const {
    std::vector<std::size_t> starts = line_starts();
    return starts[std::min(line, starts.size() - 1)];
}

std::size_t memory_editor::line_end(std::size_t line) const {
    std::vector<std::size_t> starts = line_starts();
    if (line + 1 >= starts.size()) return text_.size();
    std::size_t end = starts[line + 1] - 1;  // the last byte of the line end
    if (text_[end] == '\n' && end > starts[line] && text_[end - 1] == '\r') --end;
    return end;
}

void memory_editor::set_first_visible_line(std::size_t line) {
    first_visible_line_ = std::min(line, line_count() - 1);
}

void memory_editor::set_range_background(text_range range, colour_value color) {
    // The first background makes one empty entry per byte; from then on replace_range keeps that
    // list in step with the text.
    if (backgrounds_.empty()) backgrounds_.resize(text_.size());
    auto [first, last] = span_of(backgrounds_, cut_to_text(range));
    std::fill(first, last, color);
}

void memory_editor::clear_range_background(text_range range) {
    if (backgrounds_.empty()) return;
    auto [first, last] = span_of(backgrounds_, cut_to_text(range));
    std::fill(first, last, std::nullopt);
}

std::optional<colour_value> memory_editor::range_background_at(std::size_t position) const {
    return position < backgrounds_.size() ? backgrounds_[position] : std::nullopt;
}

}  // namespace dravik
