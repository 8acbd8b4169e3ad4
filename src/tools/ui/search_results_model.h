// The result tree of a search as a model for a tree view: the root "Root", one node per
// document ("par_" and its number, its file name, in green) and one per line that holds matches
// ("chl_", the number, "_" and its first match's position; "Line", its number and its text), each
// with a key and a tag as the tree's users read them.
#pragma once

#include <QAbstractItemModel>

#include <cstddef>
#include <span>

#include "tools/search_results.h"

namespace dravik {

class search_results_model : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr int key_role = Qt::UserRole + 1;
    static constexpr int tag_role = Qt::UserRole + 2;

    enum class node_kind { none, root, document, line };

    using QAbstractItemModel::QAbstractItemModel;

    // Puts new results in place of the old ones, in one go.
    void set_results(search_results results);
    search_results& results() { return results_; }
    const search_results& results() const { return results_; }

    node_kind kind_of(const QModelIndex& index) const;
    QModelIndex root_index() const;
    QModelIndex document_index(std::size_t document) const;
    QModelIndex line_index(std::size_t document, std::size_t line) const;
    // The positions of a line node in the results.
    std::size_t document_of(const QModelIndex& line) const;
    std::size_t line_of(const QModelIndex& line) const { return static_cast<std::size_t>(line.row()); }

    // Drops runs of rows given in list order: one run goes in one step; runs spread over the list
    // go in one reset of the model, so the view rebuilds its rows once instead of moving those
    // after each gap again.
    void remove_rows(std::span<const listed_rows> runs);
    // Lines moved within their documents: their keys and tags are new.
    void lines_moved();

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    search_results results_;
    bool has_root_ = false;
};

}  // namespace dravik
