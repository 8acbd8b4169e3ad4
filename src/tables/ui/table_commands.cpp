#include "tables/ui/table_commands.h"

#include "editor/open_documents.h"
#include "shared/hand_over_values.h"
#include "tables/ui/tableins.h"
#include "tables/tabular_database.h"
#include "tables/ui/tabular_data.h"

namespace dravik {

void register_table_dialogs(dialog_interface& dialogs, table_command_services services) {
    // The import dialog's database stays open from one showing of the dialog to the next.
    auto last_database = std::make_shared<std::unique_ptr<tabular_database>>();
    dialogs.register_dialog("tabular_data", [s = services, &dialogs, last_database](QWidget* owner, const dialog_parameters&) -> QWidget* {
        return new tabular_data({s.documents, s.hand_over, s.asker, *last_database, s.look(), s.choose_colour,
                                 [&dialogs] { dialogs.wait_for_dialog().clear(); }},
                                owner);
    });
    dialogs.register_dialog("tableins", [s = std::move(services)](QWidget* owner, const dialog_parameters&) -> QWidget* {
        const clscodewindow* shown = s.documents.shown_document();
        if (!shown) return nullptr;
        return new tableins({s.program_folder, shown->FILENAME, s.hand_over, s.asker, s.editdialog, s.look(),
                             s.documents.text_editor(),
                             [&documents = s.documents](std::size_t first, std::size_t last) {
                                 documents.hooks().set_color_syntax_range(first, last);
                             },
                             s.choose_colour, nullptr, s.image_styles},
                            owner);
    });
}

}  // namespace dravik
