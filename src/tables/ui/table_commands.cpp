/*
 * Supplies the dialog interface with a factory for each of three table dialogs, which builds a new
 * dialog whenever it is called. Each factory keeps its own copy of the services, whose reference
 * members still reach the same documents, hand-over values and prompts. The look is asked for at
 * each opening, not at registration.
 */
#include "tables/ui/table_commands.h"

#include "editor/open_documents.h"
#include "shared/hand_over_values.h"
#include "tables/ui/table_autoformat.h"
#include "tables/ui/tableins.h"
#include "tables/tabular_database.h"
#include "tables/ui/tabular_data.h"

namespace dravik {

void register_table_dialogs(dialog_interface& dialogs, table_command_services services) {
    // The import dialog's database stays open from one showing of the dialog to the next.
    auto last_database = std::make_shared<std::unique_ptr<tabular_database>>();
    // The shared pointer keeps one database slot alive across calls; the dialog gets the slot
    // itself, since a unique_ptr cannot be copied.
    dialogs.register_dialog("tabular_data", [s = services, &dialogs, last_database](QWidget* owner, const dialog_parameters&) -> QWidget* {
        return new tabular_data({s.documents, s.hand_over, s.asker, *last_database, s.look(), s.choose_colour,
                                 [&dialogs] { dialogs.wait_for_dialog().clear(); }},
                                owner);
    });
    dialogs.register_dialog("table_autoformat", [s = services](QWidget* owner, const dialog_parameters&) -> QWidget* {
        return new table_autoformat({s.documents, s.hand_over, s.asker, s.program_folder, s.look(), s.choose_colour}, owner);
    });
    // Moves from the services, so this registration has to stay last.
    dialogs.register_dialog("tableins", [s = std::move(services), &dialogs](QWidget* owner, const dialog_parameters&) -> QWidget* {
        const clscodewindow* shown = s.documents.shown_document();
        if (!shown) return nullptr;
        // The picture frame's Browse opens the image picker in its own mode, all tabs showing.
        const auto image_picker = [&dialogs, &hand_over = s.hand_over]() -> std::optional<std::string> {
            // Cleared first, so that an answer left by an earlier showing is not taken for a
            // choice after a cancel.
            hand_over.image_picker_answer.reset();
            dialogs.show("insimg", "Insert Image", dialog_showing::modal, {{"FORM_MODE", "7"}});
            if (!hand_over.image_picker_answer) return std::nullopt;
            return hand_over.image_picker_answer->address;
        };
        return new tableins({s.program_folder, shown->FILENAME, s.hand_over, s.asker, s.editdialog, s.look(),
                             s.documents.text_editor(),
                             [&documents = s.documents](std::size_t first, std::size_t last) {
                                 // With 40 characters inserted and the caret then at 100, the
                                 // wizard passes 60 and 100.
                                 documents.hooks().set_color_syntax_range(first, last);
                             },
                             s.choose_colour, image_picker, s.image_styles},
                            owner);
    });
}

}  // namespace dravik
