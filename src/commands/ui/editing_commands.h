// The editing commands of the Format, Insert, Table, Form, Frames, CSS and Custom Tags menus and
// the toolbar, the commands that open dialogs and tool windows by name, put together for the main
// window with the page-title box.
#pragma once

#include <functional>
#include <memory>

#include "commands/frameset_layouts.h"
#include "commands/ui/dialog_commands.h"
#include "commands/ui/image_browser_command.h"
#include "commands/prompted_inserts.h"
#include "commands/recordable_edit.h"
#include "commands/style_sheet_commands.h"
#include "commands/tag_wrap_commands.h"
#include "commands/ui/page_title_box.h"

namespace dravik {

struct editing_command_services {
    open_documents& documents;
    hand_over_values& hand_over;
    std::function<void()> focus_editor;
    const menu_font_choice& font_choice;
    dravik::prompts& prompts;
    std::function<void()> comment_prompt;
    common_file_dialog& editdialog;
    QWidget* title_box_parent;
    dialog_interface& dialogs;
    settings_store& settings;
    std::string program_folder;  // ends with "/"
    // The main window in front with the editor shown and focused.
    std::function<void()> bring_editor_forward;
};

class editing_commands {
public:
    // Registers every command in `commands`.
    editing_commands(editing_command_services services, command_registry& commands);
    editing_commands(const editing_commands&) = delete;
    editing_commands& operator=(const editing_commands&) = delete;

    // What the menu dispatch calls for the Tags and Custom Tags items.
    void execute_menu_html_command(const html_wrap& wrap) { edit_.execute_menu_html_command(wrap); }
    recordable_edit& edit() { return edit_; }
    page_title_box& title_box() { return *title_box_; }

private:
    recordable_edit edit_;
    prompted_inserts prompted_;
    style_sheet_commands style_sheets_;
    page_title_box* title_box_;
    dialog_commands dialog_commands_;
    image_browser_command image_browser_;
};

}  // namespace dravik
