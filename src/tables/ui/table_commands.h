// The table wizard ("tableins"), the import of tabular data ("tabular_data") and the table
// auto-format dialog ("table_autoformat"), registered with the dialog interface; the commands of
// the first two show them over the shown document and record what they inserted as "Insert Table"
// and "Import Tabular Data".
#pragma once

#include <functional>
#include <string>

#include "commands/ui/dialog_interface.h"
#include "shared/ui/customize_form.h"
#include "tables/table_styles.h"

namespace dravik {

class common_file_dialog;
class open_documents;
class prompts;
struct hand_over_values;

struct table_command_services {
    open_documents& documents;
    hand_over_values& hand_over;
    prompts& asker;
    common_file_dialog& editdialog;
    std::string program_folder;
    std::function<dialog_look()> look;
    // The shared colour chooser; true when a colour was chosen.
    std::function<bool()> choose_colour;
    image_table_styles image_styles;
};

// Registers "tableins", the wizard over the document shown when it opens, "tabular_data" and
// "table_autoformat".
void register_table_dialogs(dialog_interface& dialogs, table_command_services services);

}  // namespace dravik
