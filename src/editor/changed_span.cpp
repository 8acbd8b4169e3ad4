#include "editor/changed_span.h"

namespace dravik {

text_change replace_changed_span(editor& shown, std::string_view after) {
    text_change change = change_between(shown.text(), after);
    if (!change.removed.empty() || !change.inserted.empty()) {
        shown.set_selection({change.start, change.removed.size()});
        shown.replace_selection(change.inserted);
    }
    return change;
}

}  // namespace dravik
