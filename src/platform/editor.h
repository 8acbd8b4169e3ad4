// What the system's code needs of a text editor: its bytes, the selection, replacing the
// selection, the styles the text carries, line arithmetic, a range background, and word of every
// change. The code editor widget implements it over QScintilla; memory_editor implements it for
// tests and for work on text that no window shows.
//
// Every position is a byte offset into the UTF-8 text; CR LF counts as two bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour_value.h"
#include "platform/text_readers.h"

namespace dravik {

// A run of bytes in the text: the unit selections, highlights and edits travel in.
struct text_range {
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t end() const { return start + length; }
    bool operator==(const text_range&) const = default;
};

// One replacement of bytes as it is about to happen: `removed` stands at `start` and gives way
// to `inserted`. Both views are valid only while the listener runs.
struct text_edit {
    std::size_t start = 0;
    std::string_view removed;
    std::string_view inserted;
};

// Which look a byte of text has. The code editor gives each number its own Scintilla style.
using style_number = std::uint8_t;

// The style numbers the colouring gives the text. They are stored in rich text, so they stay
// fixed. 32 to 39 are left out: Scintilla keeps those styles for its own uses.
struct text_styles {
    static constexpr style_number plain = 0;
    static constexpr style_number attribute_value = 1;
    static constexpr int last_tag = 200;
    // The style of tag number `tag_number`, 0 to last_tag.
    static constexpr style_number tag(int tag_number) {
        return static_cast<style_number>(tag_number < 30 ? tag_number + 2 : tag_number + 10);
    }
    // The credit banner a template save writes into the page.
    static constexpr style_number credit_banner = last_tag + 11;  // after tag(last_tag)
};

// How the text of one style number looks.
struct text_look {
    colour_value color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const text_look&) const = default;
};

// Text with its look: one style number per byte. What a document keeps while another one is
// shown, and what the private clipboard holds.
struct rich_text {
    std::string text;
    std::vector<style_number> styles;  // styles.size() == text.size()
    bool operator==(const rich_text&) const = default;
};

class editor {
public:
    virtual ~editor() = default;

    // The whole text as bytes (UTF-8, CR LF). The view is valid until the next change. The code
    // editor keeps its text in two parts around the place of the last edit and must join them
    // for this, moving everything after that place: what a key or a single replacement reads
    // goes through bytes_in instead.
    virtual std::string_view text() const = 0;
    // The bytes of `range`, cut to the text; valid until the next change. Only a range that
    // crosses the place of the last edit is joined, at the cost of its own length.
    virtual std::string_view bytes_in(text_range range) const;
    virtual std::size_t length() const { return text().size(); }

    virtual text_range selection() const = 0;
    // Selects [start, start + length), cut to the text; the caret goes to the end of the range.
    void set_selection(text_range range);
    std::string selected_text() const;

    // Replaces the selection by `replacement` and leaves the caret after it, nothing selected.
    // The new text takes the pending typing style (set_selection_style with nothing selected), else
    // its neighbour's style: that of the first selected byte, or with nothing selected that of
    // the byte before the caret (at the start of the text, the byte after it; plain in an empty
    // text).
    void replace_selection(std::string_view replacement);
    // The same, the new text taking `style`.
    void replace_selection(std::string_view replacement, style_number style);
    // The same with text that brings its own styles.
    void replace_selection(const rich_text& replacement);
    // Puts back text the page held before, in place of the selection, as replace_selection does,
    // but past the insertion filter: for an undo or redo step, whose texts the page held.
    void restore_selection(std::string_view earlier);
    // Replaces `range` (cut to the text), the new text styled as replace_selection styles it, but
    // places no caret: the selection stays where the editor's own bookkeeping puts it, so nothing
    // scrolls. For rewrites of many places at once, which set the selection themselves afterwards.
    void replace_in_place(text_range range, std::string_view text);
    // Replaces the whole text, caret at the start.
    void set_text(std::string_view text);  // all plain
    // The same, the editor taking `text` over: it is freed as soon as the editor holds its copy,
    // so a large page is not held twice while it is coloured.
    void take_text(std::string text);
    void set_rich_text(const rich_text& text);

    // Styles. Setting them moves no selection and is no change of the text.
    style_number style_at(std::size_t position) const;  // plain past the end
    std::vector<style_number> styles_in(text_range range) const;  // cut to the text
    // The style every byte of the range (cut to the text) has; nothing when they differ or the
    // range is empty. Costs no list of styles as long as the range.
    std::optional<style_number> one_style_in(text_range range) const;
    void set_style(text_range range, style_number style);  // cut to the text
    // Gives the bytes from `position` on the styles in `styles`, one each, as far as the text goes.
    void set_styles_from(std::size_t position, std::span<const style_number> styles);
    // Gives the selection `style`; with nothing selected, the text next typed or inserted at the
    // caret takes it, until the caret moves.
    void set_selection_style(style_number style);
    virtual void set_look(style_number style, const text_look& look) = 0;
    virtual text_look look(style_number style) const = 0;

    rich_text rich_text_in(text_range range) const;
    rich_text selected_rich_text() const { return rich_text_in(selection()); }

    // Styles given when they are needed, so a large page costs only the styling of what is seen
    // of it: the bytes of a deferred range get theirs from the styler once the editor is about to
    // show them or their styles are read (style_at, styles_in, rich_text_in). Edits carry the
    // deferred ranges along with their bytes; new text is never deferred.
    void defer_styles(text_range range);  // cut to the text
    // Called with what is wanted when deferred bytes lie within it; it styles them and takes them
    // out of the deferred ones with take_deferred, and may style more around them.
    void set_styler(std::function<void(text_range wanted)> styler) { styler_ = std::move(styler); }
    // The deferred bytes within `range`, which are deferred no longer: for the styler.
    std::vector<text_range> take_deferred(text_range range);
    // Has the styler style what is deferred within `range`.
    void style_deferred(text_range range) const;
    bool has_deferred_styles() const { return !deferred_.empty(); }
    // Whether the styler is yet to style any byte of `range`: never without a styler, as then no
    // deferred byte is ever styled.
    bool has_deferred_styles_in(text_range range) const;

    // Lines. CR LF, a lone CR and a lone LF each end a line; an empty text has one line and a text
    // that ends with a line end has an empty last line.
    virtual std::size_t line_count() const = 0;
    virtual std::size_t line_from_position(std::size_t position) const = 0;  // the last line past the end
    virtual std::size_t line_start(std::size_t line) const = 0;               // line < line_count()
    virtual std::size_t line_end(std::size_t line) const = 0;                 // before its line end
    // The start of line `line`; -1 past the last line; for a negative line, the start of the line
    // that holds the caret.
    std::ptrdiff_t line_index(std::ptrdiff_t line) const;
    // The length of the line that holds `position`, without its line end.
    std::size_t line_length(std::size_t position) const;
    // The characters (not bytes) from the start of the line that holds `position` to `position`.
    virtual std::size_t characters_before(std::size_t position) const;
    // The offset of the last "<" or ">" in [floor, before) (`before` cut to the text), or npos when
    // there is none: a tag is open at `before` when it is a "<". Its cost is the bytes it reads
    // back; the code editor remembers its last answer while the text it read stays, so a key typed
    // in a value of megabytes does not read the value again.
    virtual std::size_t last_tag_bracket_before(std::size_t before, std::size_t floor = 0) const;
    virtual std::size_t first_visible_line() const = 0;
    virtual void set_first_visible_line(std::size_t line) = 0;
    // The height of the control and of one line of its text, in pixels.
    virtual int view_height() const = 0;
    virtual int line_height() const = 0;

    // A background colour over a range of bytes, kept as the text around it changes. Inserted text
    // has none.
    virtual void set_range_background(text_range range, colour_value color) = 0;  // cut to the text
    virtual void clear_range_background(text_range range) = 0;
    virtual std::optional<colour_value> range_background_at(std::size_t position) const = 0;

    // What text coming into the page passes first: given the bytes it replaces and the text, the
    // text to put in instead, or nothing to put it in as it is. The replace_selection and
    // replace_in_place calls pass it, and so do an assistive technology's edits, which are
    // mended just after they are made; the whole-text calls (set_text, take_text,
    // set_rich_text), which load a page's own text, and restore_selection do not.
    using insertion_filter =
        std::function<std::optional<std::string>(std::string_view removed, std::string_view inserted)>;
    void set_insertion_filter(insertion_filter filter) { insertion_filter_ = std::move(filter); }

    // Who reads this text, and the texts of the pages it shows in turn, away from the window's
    // thread: what changes them from anything but a key asks here first.
    text_readers& readers() { return readers_; }

    // Listeners run after every change of the text, whoever makes it.
    void add_change_listener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // Edit listeners see each replacement of bytes just before it is made, with the text still as
    // it was: what a record of the change needs. Changes of style are no edits.
    void add_edit_listener(std::function<void(const text_edit&)> listener) {
        edit_listeners_.push_back(std::move(listener));
    }

protected:
    // What an implementation provides. `range` is within the text. No listener runs.
    virtual void select(text_range range) = 0;                               // caret at range.end()
    virtual void replace_range(text_range range, std::string_view text) = 0;  // new text plain, no background
    // As replace_range; `text` may be left in any state.
    virtual void take_range(text_range range, std::string& text) { replace_range(range, text); }
    virtual void set_styles(std::size_t position, std::span<const style_number> styles) = 0;  // within the text
    virtual void fill_styles(text_range range, style_number style) = 0;                       // within the text
    virtual std::vector<style_number> read_styles(text_range range) const = 0;                // within the text
    // The deferred ranges changed; the first deferred byte is now first_deferred().
    virtual void deferred_styles_changed() {}
    // The first deferred byte, or the length when none is.
    std::size_t first_deferred() const { return deferred_.empty() ? length() : deferred_.front().start; }

    text_range cut_to_text(text_range range) const;
    // The text to put in place of `range` instead of `text`, or nothing: see set_insertion_filter.
    std::optional<std::string> filtered(text_range range, std::string_view text) const;
    // The user moved the caret: a pending typing style no longer applies.
    void forget_typing_style() { typing_style_.reset(); }
    // A change of the text is complete; runs the listeners. An implementation may hold the
    // listeners back and run them later with notify_changed (once per key, say).
    virtual void text_changed() { notify_changed(); }
    void notify_changed();

private:
    style_number style_for_insertion() const;
    // The style text put in place of `range` takes: that of its first byte, or with an empty range
    // that of the byte before it.
    style_number style_next_to(text_range range) const;
    // The new text takes `styles` byte by byte as far as they go, or `fill` throughout; without a
    // caret the selection is left to the editor.
    void replace_and_place(text_range range, std::string_view text, const std::vector<style_number>& styles,
                           std::optional<std::size_t> caret, style_number fill = text_styles::plain);
    void replace_selection_with(std::string_view text, const std::vector<style_number>& styles);
    void announce_edit(text_range range, std::string_view text);
    // `range` is about to give way to `inserted` bytes: the deferred ranges follow their bytes.
    void move_deferred(text_range range, std::size_t inserted);
    void finish_edit(std::optional<std::size_t> caret);

    text_readers readers_;
    std::vector<std::function<void()>> listeners_;
    std::vector<std::function<void(const text_edit&)>> edit_listeners_;
    std::optional<style_number> typing_style_;
    std::vector<text_range> deferred_;  // in order, none overlapping or empty
    std::function<void(text_range)> styler_;
    insertion_filter insertion_filter_;
    mutable bool styling_ = false;  // the styler runs
};

// An editor over a plain string.
class memory_editor : public editor {
public:
    explicit memory_editor(std::string text = "");

    std::string_view text() const override { return text_; }
    text_range selection() const override { return selection_; }

    void set_look(style_number style, const text_look& look) override { looks_[style] = look; }
    text_look look(style_number style) const override { return looks_[style]; }

    std::size_t line_count() const override;
    std::size_t line_from_position(std::size_t position) const override;
    std::size_t line_start(std::size_t line) const override;
    std::size_t line_end(std::size_t line) const override;
    std::size_t first_visible_line() const override { return first_visible_line_; }
    void set_first_visible_line(std::size_t line) override;
    int view_height() const override { return view_height_; }
    int line_height() const override { return line_height_; }
    // The size a window showing this text would have.
    void set_view_metrics(int view_height, int line_height) {
        view_height_ = view_height;
        line_height_ = line_height;
    }

    void set_range_background(text_range range, colour_value color) override;
    void clear_range_background(text_range range) override;
    std::optional<colour_value> range_background_at(std::size_t position) const override;

protected:
    void select(text_range range) override { selection_ = range; }
    void replace_range(text_range range, std::string_view text) override;
    void set_styles(std::size_t position, std::span<const style_number> styles) override;
    void fill_styles(text_range range, style_number style) override;
    std::vector<style_number> read_styles(text_range range) const override;

private:
    // Offsets where lines start, after each line end.
    std::vector<std::size_t> line_starts() const;

    std::string text_;
    std::vector<style_number> styles_;
    // One per byte once a background is set; empty until then, so that editors that never show
    // one carry no second copy of the text's size.
    std::vector<std::optional<colour_value>> backgrounds_;
    std::array<text_look, 256> looks_{};
    text_range selection_;
    std::size_t first_visible_line_ = 0;
    int view_height_ = 0;
    int line_height_ = 1;
};

}  // namespace dravik
