#include "editor/undo_stacks.h"

#include <string_view>
#include <utility>

namespace dravik {

namespace {

void forget_edit_history(clscodewindow& document) {
    document.UNDOSTACK.clear();
    document.REDOSTACK.clear();
}

// Whether the editor holds `expected` at the record's place.
bool text_matches(const editor& shown, std::int32_t start, const std::string& expected) {
    if (start < 0) return false;
    const std::string_view text = shown.text();
    const auto at = static_cast<std::size_t>(start);
    return at <= text.size() && text.substr(at, expected.size()) == expected;
}

// Moves the newest record of `from` onto `to` after replacing the text the record says stands
// at its place (`present`) by the text it brings back (`restored`).
history_step move_step(clscodewindow& document, std::vector<clsundo>& from, std::vector<clsundo>& to,
                       editor& shown, std::string clsundo::*present, std::string clsundo::*restored) {
    if (from.empty()) return history_step::none;
    if (!text_matches(shown, from.back().ebStart, from.back().*present)) {
        forget_edit_history(document);
        return history_step::stale;
    }
    clsundo record = std::move(from.back());
    from.pop_back();
    const auto start = static_cast<std::size_t>(record.ebStart);
    if (record.*present == record.*restored) {
        // A step that changed nothing (a recording around no edit) is no change to make again.
        shown.set_selection({start + (record.*restored).size(), 0});
    } else {
        shown.set_selection({start, (record.*present).size()});
        shown.replace_selection(record.*restored);
    }
    to.push_back(std::move(record));
    return history_step::applied;
}

}  // namespace

void push_undo_record(clscodewindow& document, clsundo record) {
    auto& stack = document.UNDOSTACK;
    if (stack.size() >= undo_stack_limit) stack.erase(stack.begin(), stack.end() - (undo_stack_limit - 1));
    stack.push_back(std::move(record));
    document.REDOSTACK.clear();
}

history_step undo_last_action(clscodewindow& document, editor& shown) {
    return move_step(document, document.UNDOSTACK, document.REDOSTACK, shown, &clsundo::Addtext, &clsundo::DelText);
}

history_step redo_last_action(clscodewindow& document, editor& shown) {
    return move_step(document, document.REDOSTACK, document.UNDOSTACK, shown, &clsundo::DelText, &clsundo::Addtext);
}

}  // namespace dravik
