/*
 * Fills the side panel's image and style trees from the editor's text and moves the caret when a
 * node is clicked. Each node carries its offset as item data, written by node_item and read back
 * by the click handlers. The offsets date from the last refresh, so a click passes them through a
 * helper together with the current text before the caret is placed.
 */
#include "inspector/ui/side_panel_pages.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <optional>

#include "inspector/style_rule_tree.h"
#include "inspector/tree_positions.h"
#include "shared/image_list.h"
#include "shell/ui/side_panel.h"

namespace dravik {

namespace {

// Without a position the role stays unset, so its QVariant is invalid; that is how the click
// handlers tell a root from a node stored at offset 0.
QTreeWidgetItem* node_item(const std::string& key, const std::string& text, std::optional<std::size_t> position) {
    auto* item = new QTreeWidgetItem(QStringList{QString::fromUtf8(text)});
    item->setData(0, node_key_role, QString::fromUtf8(key));
    if (position) item->setData(0, node_position_role, static_cast<qulonglong>(*position));
    return item;
}

// A rule's node with its declarations, opened as the style tree marks them.
QTreeWidgetItem* style_item(const style_tree_node& node) {
    QTreeWidgetItem* item = node_item(node.key, node.text, node.offset);
    for (const style_tree_node& child : node.children) item->addChild(style_item(child));
    return item;
}

// Must run after the root is in the tree widget, since QTreeWidgetItem::setExpanded does nothing
// on an item without a view. Children are matched by index, so the items must stand in the same
// order as the nodes they were built from.
void open_as_marked(QTreeWidgetItem& item, const style_tree_node& node) {
    item.setExpanded(node.expanded);
    for (std::size_t i = 0; i < node.children.size(); ++i)
        open_as_marked(*item.child(static_cast<int>(i)), node.children[i]);
}

}  // namespace

side_panel_pages::side_panel_pages(side_panel_page_services services)
    : QObject(&services.panel), services_(std::move(services)) {
    side_panel& panel = services_.panel;
    // The filter does not check which object it watches, so installing it on a second widget would
    // make a press there refresh the images too.
    panel.picrefresh2().installEventFilter(this);
    connect(&panel.tvw_elements(), &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { tvw_elements_nodeclick(*item); });
    connect(&panel.cmd_style_refresh(), &QPushButton::clicked, this, [this] { cmd_style_refresh_click(); });
    connect(&panel.tvw_style(), &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { tvw_style_nodeclick(*item); });
    connect(&panel.cmd_site_new(), &QPushButton::clicked, this, [this] { cmd_site_new_click(); });
}

void side_panel_pages::picrefresh2_mousedown() {
    const image_list images = list_document_images(services_.text.text());
    QTreeWidget& tree = services_.panel.tvw_elements();
    // Clearing deletes the old items, so no item pointer may be kept across a refresh.
    tree.clear();
    QTreeWidgetItem* root = node_item(images.root_key, images.root_text, std::nullopt);
    for (const image_list_entry& image : images.images)
        root->addChild(node_item(image.key, image.text, static_cast<std::size_t>(image.offset)));
    tree.addTopLevelItem(root);
}

void side_panel_pages::tvw_elements_nodeclick(const QTreeWidgetItem& node) {
    const QVariant position = node.data(0, node_position_role);
    place_caret(caret_for_stored_position(services_.text.text(), position.isValid() ? position.toULongLong() : 0));
    services_.focus_editor();
}

void side_panel_pages::cmd_style_refresh_click() {
    // Held until the function returns, so the clearing, filling and expanding all happen under the
    // lock.
    scoped_window_update_lock locked(services_.redraw_lock, services_.window);
    const style_tree_node rules = refresh_style_tree(services_.text.text());
    QTreeWidget& tree = services_.panel.tvw_style();
    tree.clear();
    QTreeWidgetItem* root = style_item(rules);
    tree.addTopLevelItem(root);
    open_as_marked(*root, rules);
}

void side_panel_pages::tvw_style_nodeclick(const QTreeWidgetItem& node) {
    const QVariant position = node.data(0, node_position_role);
    // Leaves before the focus call, so a click on the root moves neither the focus nor the caret.
    if (!position.isValid()) return;
    services_.focus_editor();
    place_caret(style_node_caret(services_.text.text(), position.toULongLong()));
}

void side_panel_pages::cmd_site_new_click() {
    // Looked up at click time, so a function given later through set_site_new takes effect without
    // reconnecting; while it is empty the click does nothing.
    if (services_.site_new) services_.site_new();
}

void side_panel_pages::place_caret(std::size_t at) {
    services_.text.set_selection({at, 0});
    services_.caret_moved();
}

// Returning false lets the press go on to the widget as usual.
bool side_panel_pages::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) picrefresh2_mousedown();
    return false;
}

}  // namespace dravik
