// The tag tree's nodes as an item model: rows are read from the node list as the view asks for
// them, so no object stands per node and a refresh costs no more than the list.
#pragma once

#include <QAbstractItemModel>

#include <optional>

#include "inspector/tag_tree.h"

namespace dravik {

class tag_tree_model : public QAbstractItemModel {
    Q_OBJECT
public:
    // The view lays expanded rows out recursively: a node this deep shows no children, so no
    // chain of expanded rows can outgrow the stack. The node list still holds them all.
    static constexpr std::size_t deepest_expandable = 1000;

    explicit tag_tree_model(QObject* parent = nullptr);

    // Shows `tree` in place of the one before; until the first, the model has no rows at all.
    void show_tree(tag_tree tree);
    const tag_tree* tree() const { return built_ ? &tree_ : nullptr; }

    // The row of node `n`; invalid for a node below the deepest one shown.
    QModelIndex index_of(tag_tree::node n) const;
    std::optional<tag_tree::node> node_of(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::size_t shown_children(tag_tree::node n) const;

    tag_tree tree_;
    bool built_ = false;
};

}  // namespace dravik
