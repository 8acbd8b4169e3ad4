#include "editor/undo_menu.h"

#include "platform/menu_bar_model.h"

namespace dravik {

undo_menu_state undo_menu_for(const clscodewindow& document) {
    undo_menu_state state;
    const auto& undo = document.UNDOSTACK;
    for (std::size_t k = 0; k < undo_menu_entries && k < undo.size(); ++k)
        state.undo[k] = "Before " + undo[undo.size() - 1 - k].comcaption;
    if (!document.REDOSTACK.empty()) state.redo = "Redo " + document.REDOSTACK.back().comcaption;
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
