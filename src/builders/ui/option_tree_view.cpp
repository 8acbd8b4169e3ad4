#include "builders/ui/option_tree_view.h"

#include <QDropEvent>
#include <QSignalBlocker>

namespace dravik {

namespace {

QTreeWidgetItem* node_item(const list_node& node, const QIcon& group_icon) {
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(node.text)});
    item->setData(0, Qt::UserRole, QString::fromStdString(node.tag));
    if (node.is_group()) item->setIcon(0, group_icon);
    return item;
}

}  // namespace

option_tree_view::option_tree_view(QIcon group_icon, QWidget* parent)
    : QTreeWidget(parent), group_icon_(std::move(group_icon)) {
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { emit node_expanded(place_of(*item), true); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { emit node_expanded(place_of(*item), false); });
}

void option_tree_view::show_tree(const option_list_tree& tree, std::optional<list_place> selected) {
    const QSignalBlocker quiet(this);
    clear();
    for (const list_node& node : tree.nodes()) {
        QTreeWidgetItem* item = node_item(node, group_icon_);
        addTopLevelItem(item);
        for (const list_node& child : node.children) item->addChild(node_item(child, group_icon_));
        item->setExpanded(node.expanded);
    }
    QTreeWidgetItem* chosen = selected && tree.contains(*selected) ? item_at(*selected) : nullptr;
    setCurrentItem(chosen);
    if (chosen) {
        // A new option under a collapsed group still shows.
        scrollToItem(chosen);
    } else {
        clearSelection();
    }
}

std::optional<list_place> option_tree_view::selected_place() const {
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    if (chosen.isEmpty()) return std::nullopt;
    return place_of(*chosen.front());
}

QTreeWidgetItem* option_tree_view::item_at(list_place place) const {
    QTreeWidgetItem* top = topLevelItem(static_cast<int>(place.top));
    if (!top || !place.child) return top;
    return top->child(static_cast<int>(*place.child));
}

list_place option_tree_view::place_of(QTreeWidgetItem& item) const {
    QTreeWidgetItem* parent = item.parent();
    if (!parent) return {static_cast<std::size_t>(indexOfTopLevelItem(&item)), std::nullopt};
    return {static_cast<std::size_t>(indexOfTopLevelItem(parent)), static_cast<std::size_t>(parent->indexOfChild(&item))};
}

void option_tree_view::dragMoveEvent(QDragMoveEvent* event) {
    // A node can only be dropped onto another node.
    if (event->source() == this && itemAt(event->position().toPoint())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void option_tree_view::dropEvent(QDropEvent* event) {
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    const std::optional<list_place> dragged = selected_place();
    // The drag ends without a move, so the view removes nothing of its own accord afterwards.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    // Only a drag out of this tree gets this far: an internal-move view refuses any other on entry.
    if (!target || !dragged) return;
    const list_place onto = place_of(*target);
    // The wizard shows the tree again, which may not happen while the drag is still ending.
    QMetaObject::invokeMethod(this, [this, from = *dragged, onto] { emit node_dropped(from, onto); },
                              Qt::QueuedConnection);
}

}  // namespace dravik
