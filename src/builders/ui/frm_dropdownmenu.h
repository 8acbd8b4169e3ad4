// The drop-down menu builder ("Insert Dropdown Menu"): a tree of menu items and submenus, five
// colours and the two output names, a preview rebuilt at every change, and on OK the style sheet's
// link in the page's head, the menu in place of the selection and the style sheet with the hover
// file beside the page.
#pragma once

#include <QIcon>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "builders/dropdown_menu_markup.h"
#include "builders/dropdown_menu_tree.h"
#include "commands/ui/dialog_interface.h"
#include "shared/ui/insert_dialog_frame.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dravik {

class dialog_preview;
class open_documents;

struct frm_dropdownmenu_services {
    open_documents& documents;  // the shown document, saved at least once
    hand_over_values& hand_over;
    prompts& asker;
    std::string program_folder;  // ending with "/"
    dialog_look look;
    std::function<bool()> choose_colour;  // the colour chooser; true when a colour was chosen
};

class frm_dropdownmenu : public insert_dialog_frame {
    Q_OBJECT
public:
    frm_dropdownmenu(frm_dropdownmenu_services services, QWidget* owner);

    const dropdown_menu_tree& tree() const { return tree_; }
    dialog_preview& preview() const { return *wb_preview_; }
    // How many previews were written since the window opened.
    int previews_written() const { return previews_written_; }

protected:
    void load() override;

private:
    struct colour_row {
        QLineEdit* field;
        QPushButton* button;
    };

    QWidget* build_item_page();
    QWidget* build_colour_page();
    QWidget* build_output_page();

    void cmd_additem_Click();
    void cmd_addsubmenu_Click();
    void cmd_delete_Click();
    void move(move_direction direction);
    void tvlist_NodeClick();
    void item_field_changed(bool text_field);
    void take_colour(const colour_row& row);
    void cmd_ok_Click();
    void show_dropdownmenu_preview();

    // Shows the tree again from its data, with `selected` chosen.
    void rebuild_tree(const std::optional<node_path>& selected);
    node_path path_of(QTreeWidgetItem* item) const;
    std::optional<node_path> selected_path() const;
    dropdown_colours colours() const;

    frm_dropdownmenu_services services_;
    dropdown_menu_tree tree_;
    QIcon item_icon_;
    QIcon submenu_icon_;
    bool filling_fields_ = false;
    bool preview_failure_told_ = false;
    int previews_written_ = 0;
    QTreeWidget* tvlist_;
    QLineEdit* txt_nodetext_;
    QLineEdit* txt_nodeurl_;
    std::array<colour_row, 5> colour_rows_{};
    QLabel* lbl_directory_;
    QLineEdit* txt_hover_file_;
    QLineEdit* txt_style_file_;
    dialog_preview* wb_preview_;
};

// Registers the builder as "frm_dropdownmenu", made afresh at each showing.
void register_dropdown_menu_dialog(dialog_interface& dialogs, std::function<frm_dropdownmenu_services()> services);

}  // namespace dravik
