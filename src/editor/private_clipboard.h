// The private clipboard: nine slots that keep selections with their look for the rest of the run,
// and what its dialog remembers between showings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/editor.h"

namespace dravik {

class private_clipboard {
public:
    static constexpr int slot_count = 9;

    // 0: the dialog copies the editor's selection into a slot; any other value: it pastes a slot.
    std::uint8_t CLIPBOARD_MODE = 0;
    // The plain text that the last paste put into the editor.
    std::string PASTED_TEXT;

    // Slots 1 to 9; a slot never filled is empty. Another number names no slot.
    const rich_text& slot(int number) const;
    void store(int number, rich_text content);

    // The tab the dialog shows. It stays from one showing to the next, unless the dialog was
    // closed by its close box: the next showing starts again at tab 1.
    int selected_tab() const { return selected_tab_; }
    void select_tab(int number);
    // The Tab key: the next tab, and tab 1 after tab 9.
    void select_next_tab() { selected_tab_ = selected_tab_ % slot_count + 1; }

    // What every showing of the dialog begins with; it answers the dialog's caption.
    std::string begin_showing();
    // The dialog's close box.
    void unload() { loaded_ = false; }

private:
    std::array<rich_text, slot_count + 1> clipboard_slots_;  // entry 0 unused
    int selected_tab_ = 1;
    bool loaded_ = false;
};

// The dialog that lets the user pick a slot: modal, owned by the main window. It answers the
// selected tab after OK or Enter, and nothing after Cancel or the close box.
class private_clipboard_dialog {
public:
    virtual ~private_clipboard_dialog() = default;
    virtual std::optional<int> choose_slot(private_clipboard& clipboard) = 0;
};

}  // namespace dravik
