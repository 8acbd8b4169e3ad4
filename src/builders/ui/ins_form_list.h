// The option list wizard ("Insert Option List"): a select element's own fields, its options and
// option groups laid out in a two-level tree that the option editor fills, a preview that follows
// each change of the tree, and on OK the element in place of the editor's selection.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "builders/option_list_tree.h"
#include "commands/ui/dialog_interface.h"
#include "shared/ui/customize_form.h"
#include "shared/ui/insert_dialog_frame.h"

class QCheckBox;
class QLineEdit;
class QTabWidget;

namespace dravik {

class common_attribute_pages;
class dialog_preview;
class open_documents;
class option_tree_view;
struct hand_over_values;

struct option_list_services {
    open_documents& documents;  // the shown document, whose selection the element replaces
    hand_over_values& hand_over;
    dialog_look look;
    std::string program_folder;  // ends with "/": the group icon comes from its icons
};

class ins_form_list : public insert_dialog_frame {
    Q_OBJECT
public:
    ins_form_list(option_list_services services, QWidget* owner);
    ~ins_form_list() override;

    const option_list_tree& tree() const { return tree_; }
    dialog_preview& preview() const { return *wbfrmlist_; }
    // The element as the fields and the tree give it now.
    std::string calculate_select_html() const;

protected:
    void load() override {}

private:
    // Asks the option editor for an option or a group and adds what it answers.
    void ask_option_editor(std::string_view mode);
    void remove_node();
    void remove_group();
    void move(list_move direction);
    void drop(list_place dragged, list_place target);
    void show_tree(std::optional<list_place> selected);
    void refresh_list_preview();
    void ok();

    option_list_services services_;
    option_list_tree tree_;
    QTabWidget* tabs_;
    QLineEdit* txtlistname_;
    QLineEdit* txtlistsize_;
    QCheckBox* chklistmultiple_;
    QCheckBox* chklistdisabled_;
    option_tree_view* tvlist_;
    dialog_preview* wbfrmlist_;
    common_attribute_pages* pages_;
};

// Registers the wizard as "ins_form_list", made afresh at each showing.
void register_option_list_wizard(dialog_interface& dialogs, std::function<option_list_services()> services);

}  // namespace dravik
