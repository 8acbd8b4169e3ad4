/*
 * Answers a view's questions about the tag tree straight from the stored node list. Each index
 * carries its node's number as internal id, so an index leads to its node, and a node back to its
 * index, without a lookup table. Until show_tree first hands over a tree there are no rows.
 */
#include "inspector/ui/tag_tree_model.h"

namespace dravik {

tag_tree_model::tag_tree_model(QObject* parent) : QAbstractItemModel(parent) {}

void tag_tree_model::show_tree(tag_tree tree) {
    // Old indexes hold node numbers of the old list, so the swap must stay between begin and end
    // of the reset, which makes views drop them.
    beginResetModel();
    tree_ = std::move(tree);
    built_ = true;
    endResetModel();
}

std::size_t tag_tree_model::shown_children(tag_tree::node n) const {
    // A node at depth 1000 is shown as a leaf even when the list gives it children; index_of still
    // accepts that node and refuses those below it.
    return tree_.depth(n) >= deepest_expandable ? 0 : tree_.children(n).size();
}

QModelIndex tag_tree_model::index_of(tag_tree::node n) const {
    if (!built_ || n >= tree_.size() || tree_.depth(n) > deepest_expandable) return {};
    return createIndex(static_cast<int>(tree_.row(n)), 0, static_cast<quintptr>(n));
}

std::optional<tag_tree::node> tag_tree_model::node_of(const QModelIndex& index) const {
    // Another model's internal id would mean something else here, so a foreign index names no
    // node.
    if (!built_ || !index.isValid() || index.model() != this) return std::nullopt;
    return static_cast<tag_tree::node>(index.internalId());
}

QModelIndex tag_tree_model::index(int row, int column, const QModelIndex& parent) const {
    if (!built_ || row < 0 || column != 0) return {};
    if (!parent.isValid()) return row == 0 ? index_of(tag_tree::root) : QModelIndex();
    const auto n = static_cast<tag_tree::node>(parent.internalId());
    if (static_cast<std::size_t>(row) >= shown_children(n)) return {};
    return createIndex(row, 0, static_cast<quintptr>(tree_.children(n)[static_cast<std::size_t>(row)]));
}

QModelIndex tag_tree_model::parent(const QModelIndex& child) const {
    const std::optional<tag_tree::node> n = node_of(child);
    if (!n || *n == tag_tree::root) return {};
    return index_of(tree_.parent(*n));
}

int tag_tree_model::rowCount(const QModelIndex& parent) const {
    if (!built_) return 0;
    if (!parent.isValid()) return 1;
    if (parent.column() != 0) return 0;
    return static_cast<int>(shown_children(static_cast<tag_tree::node>(parent.internalId())));
}

int tag_tree_model::columnCount(const QModelIndex&) const { return 1; }

bool tag_tree_model::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant tag_tree_model::data(const QModelIndex& index, int role) const {
    const std::optional<tag_tree::node> n = node_of(index);
    if (!n || role != Qt::DisplayRole) return {};
    return QString::fromUtf8(tree_.text(*n));
}

}  // namespace dravik
