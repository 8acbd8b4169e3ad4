// Wrapping the selection in an opening and a closing text, as the tag items of the menus do.
#pragma once

#include <string>

#include "platform/editor.h"

namespace dravik {

struct html_wrap {
    std::string caption;  // names the change, e.g. "Insert td"
    std::string opening;
    std::string closing;  // may be empty
    bool operator==(const html_wrap&) const = default;
};

// Replaces the selection by the opening text, the selection and the closing text, and leaves
// the caret before the closing text.
void execute_menu_html_command(editor& target, const html_wrap& wrap);

}  // namespace dravik
