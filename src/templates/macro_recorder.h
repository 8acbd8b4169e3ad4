// The one recorded macro of the session: the recording switch, the three step lists, the snapshot
// a command step is measured against, and the replay of the steps into the shown document.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "editor/open_documents.h"

namespace dravik {

// How far a step moved the caret: a number when recorded, the text as read when it came from a
// macro file (written back unchanged, turned into a number only when replayed).
using macro_caret_change = std::variant<std::int32_t, std::string>;

// The three lists of a macro, step i being item i of each; the three always have one length.
struct macro_steps {
    std::vector<std::string> macro_command_names;
    std::vector<std::string> macro_pasted_strings;
    std::vector<macro_caret_change> macro_caret_changes;
    bool operator==(const macro_steps&) const = default;
};

// The caption of a typing step.
inline constexpr std::string_view keypress_step_name = "Keypress";

// The characters that turn `old_text` into `new_text` where the two differ, never split inside a
// UTF-8 character.
std::string calculate_inserted_text(std::string_view old_text, std::string_view new_text);

// A replay stopped at `step` (counted from 1): its caret change or a key code is not a number, a
// key code is no character, or the caret would land before the text.
class macro_replay_error : public std::runtime_error {
public:
    explicit macro_replay_error(std::size_t step);
    std::size_t step() const { return step_; }

private:
    std::size_t step_;
};

// What a replay needs beyond the document: the typing steps' keys go through the editor's whole
// key handling, after the window is brought forward and the editor given the focus.
struct macro_keyboard {
    std::function<void()> focus_editor;
    std::function<void(char32_t code)> send_key;
};

class macro_recorder : public macro_steps {
public:
    explicit macro_recorder(open_documents& documents) : documents_(documents) {}

    bool macro_recording = false;
    std::string macro_text_before;
    std::int32_t macro_selstart_before = 0;

    // A recordable command's first step: its caption and the editor's text and caret, while
    // recording. The step is added by record_macro_step, so a command that fails in between
    // leaves the lists as they were.
    void begin_macro_step(const std::string& caption);
    // After the command: what it inserted and how far it moved the caret.
    void record_macro_step();
    // A typed character (UTF-8; "\r", "\t", "\b" for Enter, Tab, Backspace), while recording:
    // joins the typing step at the end of the macro or starts one.
    void record_macro_keypress(std::string_view typed);

    void clear_macro() { steps() = {}; }
    macro_steps& steps() { return *this; }
    void remove_step(std::size_t index);  // 0-based; an index past the end changes nothing
    std::size_t step_count() const { return macro_command_names.size(); }

    // Replays every step into the shown document; throws macro_replay_error at a bad step, with
    // the steps before it applied and the bad one not at all.
    void play_macro(const macro_keyboard& keyboard);

private:
    void play_command_step(std::size_t index, std::int32_t caret_change);

    open_documents& documents_;
    std::optional<std::string> pending_caption_;
};

// The key codes of a typing step's text ("|||97|||13"): the number after each "|||", up to the
// next one or the end. Nothing when one of them is not a number or not a character (0 stands for
// an indented Enter and is kept).
std::optional<std::vector<char32_t>> macro_key_codes(std::string_view keys);

// A caret change as a 32-bit number: a text read from a file may carry blanks around it.
std::optional<std::int32_t> macro_caret_number(const macro_caret_change& change);

}  // namespace dravik
