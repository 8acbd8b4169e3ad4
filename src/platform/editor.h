// What the system's code needs of a text editor: its bytes, the selection, replacing the
// selection, and word of every change. The code editor widget implements it over QScintilla;
// memory_editor implements it for tests and for work on text that no window shows.
#pragma once

#include <cstddef>
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour_value.h"

namespace dravik {

// A run of bytes in the text: the unit selections, highlights and edits travel in.
struct text_range {
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t end() const { return start + length; }
    bool operator==(const text_range&) const = default;
};

class editor {
public:
    virtual ~editor() = default;

    // The whole text as bytes (UTF-8, CR LF). The view is valid until the next change.
    virtual std::string_view text() const = 0;
    virtual std::size_t length() const { return text().size(); }

    virtual text_range selection() const = 0;
    // Selects [start, start + length), cut to the text; the caret goes to the end of the range.
    virtual void set_selection(text_range range) = 0;
    std::string selected_text() const {
        text_range s = selection();
        return std::string(text().substr(s.start, s.length));
    }
    // Replaces the selection by `replacement` and leaves the caret after it, nothing selected.
    virtual void replace_selection(std::string_view replacement) = 0;

    // Paints the background of a range that lies inside the text, apart from the colouring styles
    // and leaving the selection alone; the mark moves with the text as it is edited.
    virtual void set_range_background(text_range range, colour_value colour) = 0;

    // Listeners run after every change of the text, whoever makes it.
    void add_change_listener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

protected:
    void notify_changed() {
        for (auto& listener : listeners_) listener();
    }

private:
    std::vector<std::function<void()>> listeners_;
};

// An editor over a plain string.
class memory_editor : public editor {
public:
    explicit memory_editor(std::string text = "") : text_(std::move(text)) {}

    std::string_view text() const override { return text_; }
    text_range selection() const override { return selection_; }
    void set_selection(text_range range) override {
        range.start = std::min(range.start, text_.size());
        range.length = std::min(range.length, text_.size() - range.start);
        selection_ = range;
    }
    void replace_selection(std::string_view replacement) override {
        text_.replace(selection_.start, selection_.length, replacement);
        selection_ = {selection_.start + replacement.size(), 0};
        notify_changed();
    }
    // Replaces the whole text, caret at the start.
    void set_text(std::string text) {
        text_ = std::move(text);
        selection_ = {};
        notify_changed();
    }

    // Backgrounds are recorded as given, in order, so a test sees exactly what was asked for.
    struct range_background {
        text_range range;
        colour_value colour = 0;
        bool operator==(const range_background&) const = default;
    };
    void set_range_background(text_range range, colour_value colour) override {
        backgrounds_.push_back({range, colour});
    }
    const std::vector<range_background>& range_backgrounds() const { return backgrounds_; }

private:
    std::string text_;
    text_range selection_;
    std::vector<range_background> backgrounds_;
};

}  // namespace dravik
