// The editor text mirror: the bytes of the code editor's text as the recognisers and the
// colouring read them. It is a read-only view of the editor's own buffer, so it follows every
// change of the text at once, whoever makes it and whether or not editor events are suppressed,
// and no keystroke copies the document.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/editor.h"

namespace dravik {

// A run of the text: `bytes` stand at offset `start`.
struct text_window {
    std::string_view bytes;
    std::size_t start = 0;
};

class editor_text_mirror {
public:
    explicit editor_text_mirror(const editor& source) : source_(&source) {}

    // The editor's current bytes (UTF-8, CR LF). Valid until the next change of the text. The
    // code editor joins its whole text for this: what runs on every key reads a window instead.
    std::string_view editor_text_bytes() const { return source_->text(); }
    // The number of bytes held; every read of the mirror stays below it.
    std::size_t editor_text_length() const { return source_->length(); }
    // All a tag recogniser reads around `offset` (at most the length): from the last "<" before
    // it (the text's start when there is none) through the first "<" at or after it, the first
    // ">" and the first blank, "=", CR or LF at or after the byte before it (the text's end when
    // one is missing). Its cost is its length, wherever the editor's last edit was.
    text_window tag_window(std::size_t offset) const;
    // The tag open at `offset` (at most the length): `start` is its "<", the last "<" or ">" before
    // the offset when that is a "<" (npos otherwise), and `name` what follows up to the first
    // blank, "=", ">", CR or LF, or to the text's end, which `name_runs_to_text_end` then says.
    // Reads back only as far as the editor has not read already, and forward the name's length.
    struct open_tag {
        std::size_t start = std::string_view::npos;
        std::string_view name;
        bool name_runs_to_text_end = false;
    };
    open_tag open_tag_at(std::size_t offset) const;

private:
    const editor* source_;
};

}  // namespace dravik
