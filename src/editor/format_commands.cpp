#include "editor/format_commands.h"

#include "editor/case_changes.h"
#include "editor/indentation.h"
#include "editor/command_table.h"
#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"

namespace dravik {

namespace {

bool ends_word_for_lower_case(char c) { return c == ' ' || c == '<' || c == '>'; }

// The run that the word lower-case command converts without a selection: the character before
// the caret and its neighbours up to a blank, "<" or ">". Nothing when the caret is at the
// start or just after one of those.
std::optional<text_range> word_around(std::string_view text, std::size_t caret) {
    if (caret == 0 || caret > text.size() || ends_word_for_lower_case(text[caret - 1])) return std::nullopt;
    std::size_t start = caret - 1;
    while (start > 0 && !ends_word_for_lower_case(text[start - 1])) --start;
    std::size_t end = caret;
    while (end < text.size() && !ends_word_for_lower_case(text[end])) ++end;
    return text_range{start, end - start};
}

}  // namespace

void format_commands::mnueditindent_Click() {
    take_macro_snapshot(documents_, "Indent");
    const indent_step step = indent_line(shown().text(), shown().selection().start);
    shown().set_selection({step.line_start, 0});
    shown().replace_selection("\t");
    shown().set_selection({step.caret, 0});
    focus_editor_();
    record_macro_step(documents_);
    push_undo_record(documents_, undo_step(step.line_start, "\t", "", "Indent"));
}

void format_commands::mnueditoutdent_Click() {
    take_macro_snapshot(documents_, "Outdent");
    const std::optional<indent_step> step = outdent_line(shown().text(), shown().selection().start);
    focus_editor_();
    if (step) {
        shown().set_selection({step->line_start, 1});
        shown().replace_selection("");
        shown().set_selection({step->caret, 0});
    }
    record_macro_step(documents_);
    if (step) push_undo_record(documents_, undo_step(step->line_start, "", "\t", "Outdent"));
    documents_.refresh_undo_menu();
}

void format_commands::convert_selection(std::string (*convert)(std::string_view), const std::string& caption) {
    take_macro_snapshot(documents_, caption);
    const std::size_t start = shown().selection().start;
    const std::string selected = shown().selected_text();
    const std::string converted = convert(selected);
    push_undo_record(documents_, undo_step(start, converted, selected, caption));
    if (converted != selected) {
        shown().replace_selection(converted);
    } else {
        shown().set_selection({start + converted.size(), 0});
    }
    record_macro_step(documents_);
}

void format_commands::mnuchangecase_uppercase_click() { convert_selection(to_upper_case, "Make Uppercase"); }
void format_commands::mnuchangecase_lowercase_click() { convert_selection(to_lower_case, "Lowercase"); }
void format_commands::mnuchangecase_propercase_click() { convert_selection(to_title_case, "Make Title Case"); }
void format_commands::mnuchica_upper_click() { convert_selection(to_upper_case, "Make Uppercase"); }

void format_commands::mnuchica_sentence_click() {
    const std::string caption = "Make Sentence Case";
    take_macro_snapshot(documents_, caption);
    const std::size_t start = shown().selection().start;
    const std::string selected = shown().selected_text();
    const std::string converted = to_sentence_case(selected);
    if (converted != selected) shown().replace_selection(converted);
    shown().set_selection({start, converted.size()});
    push_undo_record(documents_, undo_step(start, converted, selected, caption));
    record_macro_step(documents_);
}

void format_commands::mnuchica_toggle_click() {
    const std::string caption = "Toggle Case";
    take_macro_snapshot(documents_, caption);
    const std::size_t start = shown().selection().start;
    const rich_text selected = shown().selected_rich_text();
    const rich_text toggled = toggle_case(selected);
    if (toggled.text != selected.text) shown().replace_selection(toggled);
    shown().set_selection({start, toggled.text.size()});
    record_macro_step(documents_);
    push_undo_record(documents_, undo_step(start, toggled.text, selected.text, caption));
}

void format_commands::mnuchica_lower_click() {
    const text_range selection = shown().selection();
    const std::optional<text_range> run =
        selection.length > 0 ? selection : word_around(shown().text(), selection.start);
    if (!run) return;
    take_macro_snapshot(documents_, "Lowercase");
    shown().set_selection(*run);
    const std::string original = shown().selected_text();
    const std::string lowered = to_lower_case(original);
    if (lowered != original) shown().replace_selection(lowered);
    shown().set_selection({run->start, 0});
    record_macro_step(documents_);
    push_undo_record(documents_, undo_step(run->start, lowered, original, "Lowercase"));
}

void format_commands::register_in(command_registry& commands) {
    static constexpr command_row<format_commands> rows[] = {
        {"mnuindent_click", &format_commands::mnueditindent_Click},
        {"mnuoutdent_click", &format_commands::mnueditoutdent_Click},
        {"mnuchangecase_uppercase_click", &format_commands::mnuchangecase_uppercase_click},
        {"mnuchangecase_lowercase_click", &format_commands::mnuchangecase_lowercase_click},
        {"mnuchangecase_propercase_click", &format_commands::mnuchangecase_propercase_click},
        {"mnuchica_sentence_click", &format_commands::mnuchica_sentence_click},
        {"mnuchica_toggle_click", &format_commands::mnuchica_toggle_click},
        {"mnuchica_upper_click", &format_commands::mnuchica_upper_click},
        {"mnuchica_lower_click", &format_commands::mnuchica_lower_click},
    };
    register_commands<format_commands>(commands, *this, rows);
}

}  // namespace dravik
