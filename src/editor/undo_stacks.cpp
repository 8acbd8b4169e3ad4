#include "editor/undo_stacks.h"

#include <string_view>
#include <utility>

namespace dravik {

namespace {

std::uint64_t new_position(clscodewindow& document) { return ++document.positions_handed_out; }

void forget_edit_history(clscodewindow& document) {
    document.UNDOSTACK.clear();
    document.REDOSTACK.clear();
    document.typing_run_open = false;
    // The text is no longer at any place the history knew, the saved one included.
    document.undo_floor = new_position(document);
}

bool holds_line_break(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// The caption of a run of typing: its first characters, as the menu has room for them.
std::string typing_caption(const std::string& typed) {
    constexpr std::size_t shown_bytes = 24;
    if (typed.size() <= shown_bytes) return "Keypress " + typed;
    std::size_t cut = shown_bytes;
    // Never half a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(typed[cut]) & 0xC0) == 0x80) --cut;
    return "Keypress " + typed.substr(0, cut) + "...";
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
    document.typing_run_open = false;
    clsundo record = std::move(from.back());
    from.pop_back();
    const auto start = static_cast<std::size_t>(record.ebStart);
    if (record.*present == record.*restored) {
        // A step that changed nothing (a recording around no edit) is no change to make again.
        shown.set_selection({start + (record.*restored).size(), 0});
    } else {
        shown.set_selection({start, (record.*present).size()});
        shown.restore_selection(record.*restored);
        // The text brought back takes its colours as it comes into view, as a page just opened
        // does: undoing a Replace All over a whole page would otherwise leave it in one colour.
        shown.defer_styles({start, (record.*restored).size()});
    }
    to.push_back(std::move(record));
    return history_step::applied;
}

}  // namespace

void push_undo_record(clscodewindow& document, clsundo record) {
    auto& stack = document.UNDOSTACK;
    if (stack.size() >= undo_stack_limit) {
        const auto dropped_end = stack.end() - (undo_stack_limit - 1);
        document.undo_floor = (dropped_end - 1)->position;
        stack.erase(stack.begin(), dropped_end);
    }
    record.position = new_position(document);
    stack.push_back(std::move(record));
    document.REDOSTACK.clear();
    document.typing_run_open = false;
}

void push_typed_step(clscodewindow& document, clsundo record, std::chrono::steady_clock::time_point now) {
    auto& stack = document.UNDOSTACK;
    const bool joins = document.typing_run_open && !stack.empty() && now - document.last_typed < typing_pause &&
                       record.DelText.empty() && !holds_line_break(record.Addtext) &&
                       stack.back().ebStart >= 0 &&
                       static_cast<std::size_t>(stack.back().ebStart) + stack.back().Addtext.size() ==
                           static_cast<std::size_t>(record.ebStart);
    if (joins) {
        clsundo& run = stack.back();
        run.Addtext += record.Addtext;
        run.comcaption = typing_caption(run.Addtext);
        // The text is at a new place: undoing to the saved text must not count this as there.
        run.position = new_position(document);
        document.REDOSTACK.clear();
    } else {
        push_undo_record(document, std::move(record));
    }
    document.typing_run_open = !holds_line_break(stack.back().Addtext);
    document.last_typed = now;
}

void end_typing_run(clscodewindow& document) { document.typing_run_open = false; }

std::uint64_t undo_position(const clscodewindow& document) {
    return document.UNDOSTACK.empty() ? document.undo_floor : document.UNDOSTACK.back().position;
}

bool at_saved_position(const clscodewindow& document) { return undo_position(document) == document.saved_position; }

void mark_saved_position(clscodewindow& document) { document.saved_position = undo_position(document); }

history_step undo_last_action(clscodewindow& document, editor& shown) {
    return move_step(document, document.UNDOSTACK, document.REDOSTACK, shown, &clsundo::Addtext, &clsundo::DelText);
}

history_step redo_last_action(clscodewindow& document, editor& shown) {
    return move_step(document, document.REDOSTACK, document.UNDOSTACK, shown, &clsundo::DelText, &clsundo::Addtext);
}

}  // namespace dravik
