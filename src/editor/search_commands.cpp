#include "editor/search_commands.h"

#include "shell/not_available.h"

namespace dravik {

void mnufind_Click(find_query_dialog& dialog) {
    dialog.set_show_replace(false);
    dialog.show_modal();
}

void mnueditreplace_click(find_query_dialog& dialog) {
    dialog.set_show_replace(true);
    dialog.show_modal();
}

void mnueditfindnext_Click(find_query_dialog& dialog) {
    dialog.load();
    const std::string query = dialog.previous_query();
    if (query.empty()) return;
    dialog.select_current_document();
    dialog.set_direction("Down");
    dialog.set_search_text(query);
    dialog.set_go_to_first_match(true);
    dialog.find_next_Click();
}

void register_search_commands(command_registry& commands, find_dialog_source dialog, prompts& asker) {
    const auto with_dialog = [dialog, &asker](void (*command)(find_query_dialog&), const char* caption) {
        return [dialog, command, caption, &asker] {
            if (find_query_dialog* shown = dialog()) command(*shown);
            else tell_not_available(asker, caption);
        };
    };
    commands.add("mnufind_click", with_dialog(mnufind_Click, "Find"));
    commands.add("mnueditreplace_click", with_dialog(mnueditreplace_click, "Replace"));
    commands.add("mnueditfindnext_click", with_dialog(mnueditfindnext_Click, "Find Next"));
}

}  // namespace dravik
