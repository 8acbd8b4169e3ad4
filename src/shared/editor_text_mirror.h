// The editor text mirror: the bytes of the code editor's text as the recognisers and the
// colouring read them. It is a read-only view of the editor's own buffer, so it follows every
// change of the text at once, whoever makes it and whether or not editor events are suppressed,
// and no keystroke copies the document.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/editor.h"

namespace dravik {

class editor_text_mirror {
public:
    explicit editor_text_mirror(const editor& source) : source_(&source) {}

    // The editor's current bytes (UTF-8, CR LF). Valid until the next change of the text.
    std::string_view editor_text_bytes() const { return source_->text(); }
    // The number of bytes held; every read of the mirror stays below it.
    std::size_t editor_text_length() const { return source_->text().size(); }

private:
    const editor* source_;
};

}  // namespace dravik
