// Putting one replacement text in place of several runs of a document, shown in the editor or
// kept in its record, as one step that Undo takes back: the bytes between the runs keep their
// styles, and in the editor the caret and the first visible line stay with the text around them.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "editor/open_documents.h"
#include "platform/editor.h"

namespace dravik {

// The caption of the step in the Undo menu.
inline constexpr const char* replace_step_caption = "Replace";

// The run from the first span's start to the last span's end after each span became
// `replacement`. `text` and `styles` are that run before the change; `start` is where it stands.
// The replacement takes the style of the first byte it replaces, or of the byte before it. With no
// styles given, only the text is made.
rich_text replaced_run(std::string_view text, std::span<const style_number> styles, std::size_t start,
                       std::span<const text_range> spans, std::string_view replacement);

// Where positions stand after spans (in text order, none overlapping) became a replacement of
// `replacement_length` bytes; a position inside a span goes to the end of its replacement.
// Positions are asked in text order, each not before the one asked last: a whole list of them
// then costs one walk over the spans, with no table as long as the spans.
class replacement_shifts {
public:
    replacement_shifts(std::span<const text_range> spans, std::size_t replacement_length)
        : spans_(spans), length_(replacement_length) {}
    std::size_t after(std::size_t position);

private:
    std::span<const text_range> spans_;
    std::size_t length_;
    std::size_t passed_ = 0;    // the spans that start before the position asked last
    std::ptrdiff_t shift_ = 0;  // how far those spans move the text after them
};

// Replaces the spans of `document`, which is the shown document or another open one, cut to its
// text, pushes one undo record and marks it modified. Spans come in text order and do not
// overlap; none changes nothing.
void replace_in_document(open_documents& documents, clscodewindow& document, std::span<const text_range> spans,
                         std::string_view replacement);

}  // namespace dravik
