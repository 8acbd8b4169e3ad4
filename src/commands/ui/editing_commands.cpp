/*
 * Builds the editing command groups around one shared recordable_edit and puts their commands in
 * the registry when the main window is set up.
 */
#include "commands/ui/editing_commands.h"

namespace dravik {

// Members are built in the order the class declares them, so edit_ has to stay declared ahead of
// prompted_ and style_sheets_, which take it. The two callbacks moved out of services here are not
// read again afterwards.
editing_commands::editing_commands(editing_command_services services, command_registry& commands)
    : edit_({services.documents, services.hand_over, std::move(services.focus_editor)}),
      prompted_({edit_, services.font_choice, services.prompts, std::move(services.comment_prompt)}),
      style_sheets_(edit_, services.editdialog),
      title_box_(new page_title_box(services.documents, services.title_box_parent)),
      dialog_commands_({services.documents, services.hand_over, services.dialogs, services.prompts,
                        services.bring_editor_forward},
                       commands),
      image_browser_({services.documents, services.hand_over, services.dialogs, services.settings, services.prompts,
                      services.program_folder + "browse_images/browse_images"},
                     commands) {
    register_tag_wrap_commands(commands, edit_);
    register_frameset_commands(commands, edit_);
    prompted_.register_in(commands);
    style_sheets_.register_in(commands);
}

}  // namespace dravik
