// Enter in the page-title box: the box's text becomes the shown page's title.
#pragma once

#include <string>
#include <string_view>

#include "editor/open_documents.h"

namespace dravik {

// Writes `title`, plain text, into the shown page as its title, escaped as element content. A control's edit, not a command: no macro step
// and no colouring, but like every change of the text one undo step, "Page Title", when the text
// changed. Nothing happens without a shown document.
void enter_page_title(open_documents& documents, std::string_view title);

// The title as one line: a line break the box was handed becomes a blank.
std::string single_line_title(std::string_view typed);

}  // namespace dravik
