// The copy of a document that Print Code prints: every line led by its number.
#pragma once

#include "platform/editor.h"

namespace dravik {

// The text with "1 : ", "2 : " … in front of its lines, as the editor counts them (CR LF, a lone
// CR and a lone LF each end a line, so a text ending with a line end has an empty numbered last
// line). The numbers are plain; every other byte keeps its style.
rich_text line_numbered_copy(const rich_text& text);

}  // namespace dravik
