// The side panel beside the editor: four pages, of which start-up leaves only the tag tree.
#pragma once

#include <QTabWidget>

class QPushButton;
class QTreeWidget;

namespace dravik {

class side_panel : public QTabWidget {
    Q_OBJECT
public:
    explicit side_panel(QWidget* parent = nullptr);

    QTreeWidget& tag_tree() const { return *taginspec_; }
    QPushButton& refresh_button() const { return *cmdhtrefresh_; }

    // Hides the tabs of the "Elements", "Site" and "Style" pages; nothing shows them again.
    void reduce_to_tag_tree_page();

private:
    QTreeWidget* taginspec_;
    QPushButton* cmdhtrefresh_;
};

}  // namespace dravik
