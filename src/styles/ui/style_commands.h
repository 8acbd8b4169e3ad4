// The style sheet editor's windows, registered with the dialog interface: "frmcss", which the
// CSS menu's Insert CSS command shows over the shown document, and "frmprecss", the window in front
// of it that the command "mnucssnewtag_click" shows.
#pragma once

#include <functional>
#include <string>

#include "commands/ui/dialog_interface.h"
#include "dialogs/ui/insimg.h"
#include "shared/ui/customize_form.h"

namespace dravik {

class open_documents;
class prompts;
class tag_dictionary;
struct hand_over_values;

struct style_dialog_services {
    open_documents& documents;
    hand_over_values& hand_over;
    prompts& asker;
    const tag_dictionary& tags;
    std::string program_folder;
    std::function<dialog_look()> look;
    // The shared colour chooser: true when a colour was chosen, which it leaves in the hand-over values.
    std::function<bool()> choose_colour;
    // The image dialog's services, for its picker modes.
    std::function<insimg_services()> image_services;
};

// The parameter of "frmcss" that has its OK record its own undo step under the value as caption.
inline constexpr const char* css_undo_caption_parameter = "undo_caption";

void register_style_dialogs(dialog_interface& dialogs, style_dialog_services services);

}  // namespace dravik
