// What showing one document after another needs of the editor, beyond its text and selection:
// the text with its look, to keep while the document is hidden, and the top visible line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/editor.h"

namespace dravik {

// A document's text with its look: one style byte per text byte.
struct rich_text {
    std::string text;
    std::string styles;
    bool operator==(const rich_text&) const = default;
};

class document_view {
public:
    virtual ~document_view() = default;
    virtual rich_text get_rich_text() const = 0;
    // Replaces the whole text and its look; the caret goes to the start.
    virtual void set_rich_text(rich_text value) = 0;
    // Replaces the whole text, all of it plain; the caret goes to the start.
    virtual void set_plain_text(std::string text) = 0;
    // 0-based number of the line at the top of the view.
    virtual std::int32_t first_visible_line() const = 0;
    // Scrolls so that the line is at the top, as far as the text allows.
    virtual void set_first_visible_line(std::int32_t line) = 0;
};

// The view of a memory editor, for tests and for work no window shows: the look is one style
// byte per text byte, kept as long as the text.
class memory_document_view : public document_view {
public:
    explicit memory_document_view(memory_editor& shown) : shown_(shown) {}

    rich_text get_rich_text() const override {
        rich_text value{std::string(shown_.text()), styles_};
        value.styles.resize(value.text.size(), 0);
        return value;
    }
    void set_rich_text(rich_text value) override {
        styles_ = std::move(value.styles);
        shown_.set_text(std::move(value.text));
        top_line_ = 0;
    }
    void set_plain_text(std::string text) override { set_rich_text({std::move(text), {}}); }
    std::int32_t first_visible_line() const override { return top_line_; }
    void set_first_visible_line(std::int32_t line) override {
        const auto last = static_cast<std::int32_t>(std::count(shown_.text().begin(), shown_.text().end(), '\n'));
        top_line_ = std::clamp(line, 0, last);
    }
    // Gives a range of the text one style.
    void set_style(text_range range, char style) {
        styles_.resize(shown_.text().size(), 0);
        std::fill_n(styles_.begin() + range.start, range.length, style);
    }

private:
    memory_editor& shown_;
    std::string styles_;
    std::int32_t top_line_ = 0;
};

}  // namespace dravik
