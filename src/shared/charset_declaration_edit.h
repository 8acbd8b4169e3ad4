// Making a page's text declare the charset it is saved in: its declaration's label replaced, or
// a declaration added where a head's first line goes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shared/file_content.h"

namespace dravik {

struct declaration_edit {
    std::size_t start = 0;
    std::size_t length = 0;  // of the text replaced
    std::string replacement;
};

// The edit that makes the text declare `charset` ("utf-8", "koi8-r") as browsers find a
// declaration: the label of the meta element (or, failing one, the XML declaration) that declares
// one replaced, else `<meta charset="…">` added behind the head's start tag. A file that is no
// page (`content`) is given its own kind of declaration at its start, never markup: an XML
// declaration, or a stylesheet's "@charset" rule; a script or text none (an empty edit).
declaration_edit charset_declaration_edit(std::string_view text, std::string_view charset,
                                          file_content content = file_content::page);

}  // namespace dravik
