// The side panel beside the editor: four pages, of which start-up leaves only the tag tree. The
// other three (images, site buttons, style rules) keep working controls that no user reaches.
#pragma once

#include <QTabWidget>

class QLabel;
class QPushButton;
class QTreeView;
class QTreeWidget;

namespace dravik {

class side_panel : public QTabWidget {
    Q_OBJECT
public:
    explicit side_panel(QWidget* parent = nullptr);

    // Page 0 "Tag Inspector".
    QTreeView& tag_tree() const { return *taginspec_; }
    QPushButton& refresh_button() const { return *cmdhtrefresh_; }
    // Page 1 "Elements": a press on the picture box refills the image tree.
    QLabel& picrefresh2() const { return *picrefresh2_; }
    QTreeWidget& tvw_elements() const { return *tvw_elements_; }
    // Page 2 "Site".
    QPushButton& cmd_site_new() const { return *cmd_site_new_; }
    QPushButton& cmd_site_edit() const { return *cmd_site_edit_; }
    QPushButton& cmd_site_delete() const { return *cmd_site_delete_; }
    // Page 3 "Style".
    QPushButton& cmd_style_refresh() const { return *cmd_style_refresh_; }
    QTreeWidget& tvw_style() const { return *tvw_style_; }

    // Hides the tabs of the "Elements", "Site" and "Style" pages; nothing shows them again.
    void reduce_to_tag_tree_page();

private:
    QWidget* tag_page();
    QWidget* elements_page();
    QWidget* site_page();
    QWidget* style_page();

    QTreeView* taginspec_ = nullptr;
    QPushButton* cmdhtrefresh_ = nullptr;
    QLabel* picrefresh2_ = nullptr;
    QTreeWidget* tvw_elements_ = nullptr;
    QPushButton* cmd_site_new_ = nullptr;
    QPushButton* cmd_site_edit_ = nullptr;
    QPushButton* cmd_site_delete_ = nullptr;
    QPushButton* cmd_style_refresh_ = nullptr;
    QTreeWidget* tvw_style_ = nullptr;
};

}  // namespace dravik
