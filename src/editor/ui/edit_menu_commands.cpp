#include "editor/ui/edit_menu_commands.h"

#include "editor/ui/frmzbookcom.h"

namespace dravik {

edit_menu_commands::edit_menu_commands(edit_menu_services services, command_registry& commands)
    : services_(std::move(services)),
      private_clipboard_window_(services_.owner, services_.documents.text_editor(), services_.look),
      clipboard_commands_({services_.documents, clipboard_, private_clipboard_, private_clipboard_window_}),
      format_commands_(services_.documents, services_.focus_editor),
      bookmark_commands_(services_.documents, services_.prompts) {
    clipboard_commands_.register_in(commands);
    format_commands_.register_in(commands);
    bookmark_commands_.register_in(commands);
    register_search_commands(commands, services_.find_dialog, services_.prompts);
}

void edit_menu_commands::comment_prompt(hand_over_values& hand_over) {
    dravik::comment_prompt(bookmark_comments_, hand_over, services_.look(), services_.owner);
}

void edit_menu_commands::show_bookmark_comment(std::int16_t key, hand_over_values& hand_over) {
    dravik::show_bookmark_comment(key, bookmark_comments_, hand_over, services_.look(), services_.owner);
}

}  // namespace dravik
