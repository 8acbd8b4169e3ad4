/*
 * Registers two window factories with the dialog interface, each run when its dialog is asked for
 * by name. The "frmcss" factory needs a shown document and takes an optional undo caption from the
 * parameters; the "frmprecss" factory hands its window a callback that opens "frmcss" with such a
 * caption. The services hold references, so the objects behind them must outlive the registered
 * factories.
 */
#include "styles/ui/style_commands.h"

#include "editor/open_documents.h"
#include "styles/ui/frmcss.h"
#include "styles/ui/frmprecss.h"

namespace dravik {

void register_style_dialogs(dialog_interface& dialogs, style_dialog_services services) {
    // This factory copies the services because the second one moves them; swapping the two
    // registrations would leave this one with moved-from values.
    dialogs.register_dialog("frmcss", [s = services](QWidget* owner, const dialog_parameters& set) -> QWidget* {
        if (!s.documents.shown_document()) return nullptr;
        std::string undo_caption;
        // A later parameter of the same name wins, and without one the caption stays empty, which
        // leaves the recording to the command that opened the dialog.
        for (const dialog_parameter& parameter : set)
            if (parameter.name == css_undo_caption_parameter) undo_caption = parameter.value;
        // Answers nullopt both when no image services were supplied and when the picker returns no
        // picture. The services are fetched anew at each pick.
        auto pick_image = [image_services = s.image_services](QWidget* picker_owner,
                                                              std::int16_t form_mode) -> std::optional<std::string> {
            if (!image_services) return std::nullopt;
            const std::optional<picked_image> picked = image_picker(image_services(), picker_owner, form_mode);
            if (!picked) return std::nullopt;
            return picked->address;
        };
        // look() is called each time the dialog is made, so a new window gets the look of that
        // moment rather than that of registration.
        return new frmcss({s.documents, s.hand_over, s.asker, s.tags, s.program_folder, s.look(), s.choose_colour,
                           std::move(pick_image), undo_caption},
                          owner);
    });
    dialogs.register_dialog("frmprecss", [s = std::move(services), &dialogs](QWidget* owner, const dialog_parameters&) -> QWidget* {
        // The style editor opened from here has no command around it to record its insertion.
        return new frmprecss({s.tags, s.look(),
                              [&dialogs] {
                                  dialogs.show("frmcss", "Insert CSS", dialog_showing::modeless,
                                               {{css_undo_caption_parameter, "Insert CSS Style"}});
                              }},
                             owner);
    });
}

}  // namespace dravik
