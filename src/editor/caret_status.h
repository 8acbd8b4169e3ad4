// The caret status beside the document tabs: the caret's line and column.
#pragma once

#include <string>

#include "platform/editor.h"

namespace dravik {

// " Ln:<line> Col:<column>" for the selection start, both counted from 1; the column counts
// characters, not bytes, from the start of the line.
std::string caret_status_text(const editor& e);

}  // namespace dravik
