/*
 * Records editor commands and typed keys as macro steps and plays them back. A step is one index
 * across three parallel lists: its name, its text and its caret change. A command is bracketed by
 * two calls, the first taking a snapshot of text and caret and the second storing the difference,
 * while keys go straight into a step of their own. Playing inserts a command's text at the current
 * selection and sends a key step's codes through the keyboard.
 */
#include "templates/macro_recorder.h"

#include <charconv>
#include <limits>

#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "platform/utf8.h"
#include "shared/ascii_case.h"
#include "shared/text_difference.h"

namespace dravik {

namespace {

constexpr std::string_view key_separator = "|||";
constexpr char32_t last_code_point = 0x10FFFF;

std::int32_t caret_of(const editor& shown) { return static_cast<std::int32_t>(shown.selection().start); }

// A whole decimal number with an optional sign, with blanks allowed around it.
template <typename Number>
std::optional<Number> whole_number(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    // std::from_chars takes a minus sign but no plus, so the plus is removed first.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the first catches an empty or overflowing number, the second
    // leftovers as in "12x".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string calculate_inserted_text(std::string_view old_text, std::string_view new_text) {
    return change_between(old_text, new_text).inserted;
}

macro_replay_error::macro_replay_error(std::size_t step)
    : std::runtime_error("Error while playing the macro, step " + std::to_string(step) + "."), step_(step) {}

// Takes the snapshot that record_macro_step compares with. A second call before that one replaces
// the pending caption and snapshot, so the earlier command leaves no step.
void macro_recorder::begin_macro_step(const std::string& caption) {
    if (!macro_recording) return;
    const editor& shown = documents_.text_editor();
    pending_caption_ = caption;
    macro_text_before = std::string(shown.text());
    macro_selstart_before = caret_of(shown);
}

void macro_recorder::record_macro_step() {
    if (!macro_recording || !pending_caption_) return;
    const editor& shown = documents_.text_editor();
    macro_command_names.push_back(std::move(*pending_caption_));
    // A moved-from optional still holds a value; without the reset a second call would record
    // another step.
    pending_caption_.reset();
    macro_pasted_strings.push_back(calculate_inserted_text(macro_text_before, shown.text()));
    // The change is relative: a caret going from 10 to 13 is stored as 3, so the step can be
    // played at another position.
    macro_caret_changes.emplace_back(caret_of(shown) - macro_selstart_before);
}

void macro_recorder::record_macro_keypress(std::string_view typed) {
    if (!macro_recording) return;
    const std::string code = std::to_string(static_cast<std::uint32_t>(utf8_decode(typed, 0).value_or(0)));
    // Successive keys share one step: typing "a" and then "b" gives "|||97|||98". A command
    // recorded between them starts a new step.
    if (!macro_command_names.empty() && macro_command_names.back() == keypress_step_name) {
        // In place: a long typing run costs one append per key.
        std::string& keys = macro_pasted_strings.back();
        keys += key_separator;
        keys += code;
        return;
    }
    macro_command_names.emplace_back(keypress_step_name);
    macro_pasted_strings.push_back(std::string(key_separator) + code);
    // Key steps are played without reading their caret change; the 0 keeps the three lists at one
    // length.
    macro_caret_changes.emplace_back(0);
}

// Erases the same index from all three lists, since they are matched by position alone. An index
// past the end is ignored.
void macro_recorder::remove_step(std::size_t index) {
    if (index >= step_count()) return;
    const auto at = static_cast<std::ptrdiff_t>(index);
    macro_command_names.erase(macro_command_names.begin() + at);
    macro_pasted_strings.erase(macro_pasted_strings.begin() + at);
    macro_caret_changes.erase(macro_caret_changes.begin() + at);
}

void macro_recorder::play_macro(const macro_keyboard& keyboard) {
    // The steps as they stood at the start: replayed keys recorded again may add one at the end,
    // and the Macro Editor may remove one while a key is being handled.
    const std::size_t count = step_count();
    for (std::size_t i = 0; i < count && i < step_count(); ++i) {
        const std::size_t step = i + 1;
        if (!equals_ignoring_case(macro_command_names[i], keypress_step_name)) {
            const std::optional<std::int32_t> change = macro_caret_number(macro_caret_changes[i]);
            if (!change) throw macro_replay_error(step);
            play_command_step(i, *change);
            continue;
        }
        // The codes are all read before the first key is sent, so a malformed step sends none.
        // Steps played before it stay applied.
        const std::optional<std::vector<char32_t>> codes = macro_key_codes(macro_pasted_strings[i]);
        if (!codes) throw macro_replay_error(step);
        keyboard.focus_editor();
        // The list is taken first: a replayed key that is recorded again may grow the macro.
        for (char32_t code : *codes) keyboard.send_key(code);
    }
}

void macro_recorder::play_command_step(std::size_t index, std::int32_t caret_change) {
    editor& shown = documents_.text_editor();
    const std::string& pasted = macro_pasted_strings[index];
    // The start is read before the replacement, because the recorded change counts from the caret
    // as it was before the command.
    const std::size_t start = shown.selection().start;
    // The sum is formed in 64 bits, so a large change read from a file cannot overflow it. From
    // caret 2 a change of -3 gives -1, which fails the step before the text is touched.
    const std::int64_t target = static_cast<std::int64_t>(start) + caret_change;
    if (target < 0) throw macro_replay_error(index + 1);
    const std::string before(shown.text());
    shown.replace_selection(pasted);
    shown.set_selection({static_cast<std::size_t>(target), 0});
    push_undo_record(documents_, undo_step(change_between(before, shown.text()), macro_command_names[index]));
}

// For "|||97|||98" the first separator is at 0 and the next at 5, so the digits between them are
// "97"; the last code runs to the end. Text without a separator gives an empty list, while an
// empty piece between separators fails the whole step.
std::optional<std::vector<char32_t>> macro_key_codes(std::string_view keys) {
    std::vector<char32_t> codes;
    std::size_t at = keys.find(key_separator);
    while (at != std::string_view::npos) {
        const std::size_t from = at + key_separator.size();
        const std::size_t next = keys.find(key_separator, from);
        const std::string_view digits = keys.substr(from, next == std::string_view::npos ? next : next - from);
        const std::optional<std::int64_t> code = whole_number<std::int64_t>(digits);
        // Surrogates are refused along with numbers past the last code point, as neither stands
        // for a character.
        if (!code || *code < 0 || *code > last_code_point || (*code >= 0xD800 && *code <= 0xDFFF)) return std::nullopt;
        codes.push_back(static_cast<char32_t>(*code));
        at = next;
    }
    return codes;
}

// A recorded change is already a number; one read from a file stays text until here, so a bad one
// lets the macro load and fails only when its step is played.
std::optional<std::int32_t> macro_caret_number(const macro_caret_change& change) {
    if (const auto* number = std::get_if<std::int32_t>(&change)) return *number;
    return whole_number<std::int32_t>(std::get<std::string>(change));
}

}  // namespace dravik
