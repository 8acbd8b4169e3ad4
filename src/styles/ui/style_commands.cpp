#include "styles/ui/style_commands.h"

#include "editor/open_documents.h"
#include "styles/ui/frmcss.h"

namespace dravik {

void register_style_dialogs(dialog_interface& dialogs, style_dialog_services services) {
    dialogs.register_dialog("frmcss", [s = std::move(services)](QWidget* owner, const dialog_parameters&) -> QWidget* {
        if (!s.documents.shown_document()) return nullptr;
        auto pick_image = [image_services = s.image_services](QWidget* picker_owner,
                                                              std::int16_t form_mode) -> std::optional<std::string> {
            if (!image_services) return std::nullopt;
            const std::optional<picked_image> picked = image_picker(image_services(), picker_owner, form_mode);
            if (!picked) return std::nullopt;
            return picked->address;
        };
        return new frmcss({s.documents, s.hand_over, s.asker, s.tags, s.program_folder, s.look(), s.choose_colour,
                           std::move(pick_image)},
                          owner);
    });
}

}  // namespace dravik
