#include "editor/ui/editbox_wiring.h"

#include "editor/editbox_events.h"
#include "platform/ui/code_editor.h"

namespace dravik {

void connect_editbox_events(code_editor& editbox, editbox_events& handlers) {
    editbox.add_key_start_handler([&handlers] { handlers.key_started(); });
    editbox.add_key_down_handler([&handlers](editor_key& key) { handlers.editbox_KeyDown(key); });
    editbox.add_key_press_handler([&handlers](editor_char& typed) { handlers.editbox_KeyPress(typed); });
    editbox.add_key_end_handler([&handlers] { handlers.key_finished(); });
    editbox.add_change_listener([&handlers] { handlers.editbox_Change(); });
    editbox.add_key_up_handler([&handlers](const editor_key& key) { handlers.editbox_KeyUp(key); });
    editbox.add_mouse_up_handler([&handlers] { handlers.editbox_MouseUp(); });
    editbox.add_got_focus_handler([&handlers] { handlers.editbox_GotFocus(); });
}

}  // namespace dravik
