#include "editor/undo_menu.h"

#include "platform/menu_bar_model.h"

namespace dravik {

std::string caption_without_controls(std::string_view caption) {
    std::string shown;
    shown.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') ++i;
            shown += "Enter";
        } else if (c == '\t') {
            shown += "Tab";
        } else if (c == '\x7F') {
            shown += "Delete";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            shown += "Ctrl+";
            shown += static_cast<char>('@' + c);
        } else {
            shown += c;
        }
    }
    return shown;
}

undo_menu_state undo_menu_for(const clscodewindow& document) {
    undo_menu_state state;
    const auto& undo = document.UNDOSTACK;
    for (std::size_t k = 0; k < undo_menu_entries && k < undo.size(); ++k)
        state.undo[k] = "Before " + caption_without_controls(undo[undo.size() - 1 - k].comcaption);
    if (!document.REDOSTACK.empty()) state.redo = "Redo " + caption_without_controls(document.REDOSTACK.back().comcaption);
    return state;
}

void refresh_undo_menu(menu_bar_model& first_bar, const clscodewindow* shown) {
    if (!shown) return;
    const undo_menu_state state = undo_menu_for(*shown);
    const auto show = [&first_bar](const std::string& key, const std::optional<std::string>& caption) {
        if (caption) first_bar.set_caption(key, *caption);
        first_bar.set_visible(key, caption.has_value());
    };
    for (std::size_t k = 0; k < undo_menu_entries; ++k) show("mnuundo" + std::to_string(k + 1), state.undo[k]);
    show("mnuredo", state.redo);
    // A submenu with every entry hidden would open as an empty box.
    first_bar.set_enabled("8mnuundo", state.undo[0].has_value());
}

}  // namespace dravik
