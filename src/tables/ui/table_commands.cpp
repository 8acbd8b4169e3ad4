#include "tables/ui/table_commands.h"

#include "editor/open_documents.h"
#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "shared/hand_over_values.h"
#include "shell/command_registry.h"
#include "tables/ui/tableins.h"

namespace dravik {

void mnutable_click(const table_command_services& s) {
    const clscodewindow* shown = s.documents.shown_document();
    if (!shown) return;
    take_macro_snapshot(s.documents, "Insert Table");
    s.hand_over.last_inserted_text.clear();
    editor& text = s.documents.text_editor();
    const std::size_t start = text.selection().start;
    const std::string replaced = text.selected_text();
    {
        tableins wizard({s.program_folder, shown->FILENAME, s.hand_over, s.asker, s.editdialog, s.look(), text,
                         [&documents = s.documents](std::size_t first, std::size_t last) {
                             documents.hooks().set_color_syntax_range(first, last);
                         },
                         s.choose_colour, nullptr, s.image_styles},
                        s.owner);
        wizard.exec();
    }
    record_macro_step(s.documents);
    // Cancel and the close box change nothing, so they leave no step to undo.
    if (!s.hand_over.last_inserted_text.empty())
        push_undo_record(s.documents, undo_step(start, s.hand_over.last_inserted_text, replaced, "Insert Table"));
}

void register_table_commands(command_registry& commands, table_command_services services) {
    commands.add("mnutable_click", [services = std::move(services)] { mnutable_click(services); });
}

}  // namespace dravik
