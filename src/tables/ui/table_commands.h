// The Table command: the table wizard over the shown document, recorded as "Insert Table".
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shared/ui/customize_form.h"
#include "tables/table_styles.h"

class QWidget;

namespace dravik {

class command_registry;
class common_file_dialog;
class open_documents;
class prompts;
struct hand_over_values;

struct table_command_services {
    QWidget* owner;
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

// Registers "mnutable_click".
void register_table_commands(command_registry& commands, table_command_services services);

// Shows the wizard modally over the shown document and records what it inserted; nothing
// without a shown document.
void mnutable_click(const table_command_services& services);

}  // namespace dravik
