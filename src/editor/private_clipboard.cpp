#include "editor/private_clipboard.h"

#include <utility>

namespace dravik {

namespace {
bool is_slot(int number) { return number >= 1 && number <= private_clipboard::slot_count; }
}  // namespace

const rich_text& private_clipboard::slot(int number) const { return clipboard_slots_.at(is_slot(number) ? number : 0); }

void private_clipboard::store(int number, rich_text content) {
    if (is_slot(number)) clipboard_slots_[number] = std::move(content);
}

void private_clipboard::select_tab(int number) {
    if (is_slot(number)) selected_tab_ = number;
}

std::string private_clipboard::begin_showing() {
    if (!loaded_) {
        selected_tab_ = 1;
        loaded_ = true;
    }
    PASTED_TEXT.clear();
    return CLIPBOARD_MODE == 0 ? "Copy to Clipboard" : "Paste from Clipboard";
}

}  // namespace dravik
