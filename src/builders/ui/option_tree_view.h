// The option list wizard's tree of option groups and options: it shows the layout the wizard keeps
// and lets the user drag a node onto another, but moves nothing itself; the wizard decides where
// a dropped node lands and shows the tree again.
#pragma once

#include <QIcon>
#include <QTreeWidget>

#include <optional>

#include "builders/option_list_tree.h"

namespace dravik {

class option_tree_view : public QTreeWidget {
    Q_OBJECT
public:
    option_tree_view(QIcon group_icon, QWidget* parent);

    // Shows `tree` afresh, each node as the tree says it is expanded, and selects `selected`.
    void show_tree(const option_list_tree& tree, std::optional<list_place> selected);
    std::optional<list_place> selected_place() const;
    QTreeWidgetItem* item_at(list_place place) const;
    list_place place_of(QTreeWidgetItem& item) const;
    // The end of a drag over the viewport; public, so that a drop can be delivered without a drag
    // of the platform's.
    void dropEvent(QDropEvent* event) override;

signals:
    // A node was dropped onto another; sent once the drag has ended.
    void node_dropped(dravik::list_place dragged, dravik::list_place target);
    // The user opened or closed a group.
    void node_expanded(dravik::list_place place, bool expanded);

protected:
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    QIcon group_icon_;
};

}  // namespace dravik
