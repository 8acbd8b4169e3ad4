/*
 * Registers the two form wizards with the dialog interface and holds the insertion step they end
 * with. Each showing calls the services factory afresh and returns a null widget when no document
 * is shown; otherwise the new wizard takes over the services. The insertion changes the document
 * first and shows the code editor after it.
 */
#include "builders/ui/form_builder_dialogs.h"

#include "builders/ui/ins_form.h"
#include "builders/ui/ins_form_obj.h"
#include "commands/recordable_edit.h"
#include "editor/open_documents.h"

namespace dravik {

void register_form_builder_dialogs(dialog_interface& dialogs, std::function<form_builder_services()> services) {
    dialogs.register_dialog("ins_form", [services](QWidget* owner, const dialog_parameters&) -> QWidget* {
        form_builder_services made = services();
        if (!made.documents.shown_document()) return nullptr;
        return new ins_form(std::move(made), owner);
    });
    dialogs.register_dialog("ins_form_obj", [services](QWidget* owner, const dialog_parameters& set) -> QWidget* {
        form_builder_services made = services();
        if (!made.documents.shown_document()) return nullptr;
        auto* dialog = new ins_form_obj(std::move(made), owner);
        // Parameters act in the order given, so tvobj has to come before tvobj_Click for the click
        // to meet the new node.
        for (const dialog_parameter& parameter : set) {
            if (parameter.name == "tvobj") {
                bool number = false;
                const int node = QString::fromStdString(parameter.value).toInt(&number);
                dialog->select_node(number ? node : 0);
            } else if (parameter.name == "tvobj_Click") {
                dialog->tvobj_click();
            }
        }
        return dialog;
    });
}

void insert_form_markup(const form_builder_services& services, const std::string& markup) {
    if (!services.documents.shown_document()) return;
    insert_markup(services.documents, services.hand_over, markup);
    if (services.show_editor) services.show_editor();
}

}  // namespace dravik
