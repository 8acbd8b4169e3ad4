// Test helpers for code that works on an editor: a text with the caret marked by "|", an editor
// whose buffer is exactly as long as its text, and readable output for selections.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/editor.h"

namespace dravik {

inline void PrintTo(const text_range& range, std::ostream* out) {
    *out << "{start " << range.start << ", length " << range.length << "}";
}

namespace testing {

// A page with a title and an empty body, as a new document starts.
inline const std::string titled_page = "<html>\r\n<head>\r\n<title>t</title>\r\n</head>\r\n<body></body>\r\n</html>";

// "<p|>" is the text "<p>" with the caret at offset 2.
struct marked_text {
    std::string text;
    std::ptrdiff_t caret = 0;
};

inline marked_text doc(std::string_view with_caret) {
    std::size_t bar = with_caret.find('|');
    if (bar == std::string_view::npos) return {std::string(with_caret), 0};
    std::string text(with_caret.substr(0, bar));
    text += with_caret.substr(bar + 1);
    return {text, static_cast<std::ptrdiff_t>(bar)};
}

// An editor that keeps its text in a buffer of exactly the text's size, reallocated on every
// change, so the address sanitizer reports a read one byte past the end.
class exact_editor : public memory_editor {
public:
    explicit exact_editor(std::string_view text = {}) : memory_editor(std::string(text)) { store(); }

    std::string_view text() const override { return {bytes_.get(), size_}; }

protected:
    void text_changed() override {
        store();
        memory_editor::text_changed();
    }

private:
    void store() {
        std::string_view text = memory_editor::text();
        size_ = text.size();
        bytes_ = std::make_unique<char[]>(size_);
        std::copy(text.begin(), text.end(), bytes_.get());
    }

    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
};

}  // namespace testing
}  // namespace dravik
