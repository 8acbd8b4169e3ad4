#include "inspector/ui/tag_inspector.h"

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTreeView>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "inspector/tree_positions.h"
#include "inspector/ui/tag_tree_model.h"
#include "shared/ui/waited_work.h"

namespace dravik {

namespace {

// A row named by its way down from the root: at each level its row number and its text. A rebuilt
// tree still has the row when the same texts stand at the same places down to it.
using row_path = std::vector<std::pair<int, QString>>;

row_path path_of(QModelIndex index) {
    row_path path;
    for (; index.isValid(); index = index.parent()) path.emplace_back(index.row(), index.data().toString());
    std::reverse(path.begin(), path.end());
    return path;
}

QModelIndex find_path(const QAbstractItemModel& model, const row_path& path) {
    QModelIndex at;
    for (const auto& [row, text] : path) {
        at = model.index(row, 0, at);
        if (!at.isValid() || at.data().toString() != text) return {};
    }
    return at;
}

// The expanded rows under `top`, parents before their children; only open rows are walked.
std::vector<row_path> expanded_rows(const QTreeView& view, const QModelIndex& top) {
    std::vector<row_path> open;
    std::vector<QModelIndex> waiting{top};
    while (!waiting.empty()) {
        const QModelIndex at = waiting.back();
        waiting.pop_back();
        if (!view.isExpanded(at)) continue;
        open.push_back(path_of(at));
        for (int row = view.model()->rowCount(at) - 1; row >= 0; --row) waiting.push_back(view.model()->index(row, 0, at));
    }
    return open;
}

}  // namespace

tag_inspector::tag_inspector(tag_inspector_services services)
    : QObject(&services.taginspec), services_(std::move(services)), model_(new tag_tree_model(this)) {
    QTreeView& view = services_.taginspec;
    view.setModel(model_);
    view.viewport()->installEventFilter(this);
    connect(&services_.cmdhtrefresh, &QAbstractButton::clicked, this, [this] { cmdhtrefresh_click(); });
    // The view reports a click only when press and release fall on one row, never on an expand arrow.
    connect(&view, &QTreeView::clicked, this, [this] { taginspec_click(); });
    // A keyboard user chooses as a click does: the arrows choose as they move and keep the keyboard
    // in the tree; Enter chooses and goes on to the editor.
    connect(view.selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        QTreeView& tree = services_.taginspec;
        if (choosing_ || mouse_down_ || !tree.hasFocus()) return;
        if (const std::optional<tag_tree::node> n = model_->node_of(index)) choose(*n, false);
    });
    connect(&view, &QTreeView::activated, this, [this](const QModelIndex& index) {
        if (choosing_ || mouse_down_) return;
        if (const std::optional<tag_tree::node> n = model_->node_of(index)) choose(*n, true);
    });
    // Every change of the text, a switch of document included, leaves the tree's offsets behind:
    // the next click rebuilds it first. Only a flag is set, so typing costs nothing more.
    services_.text.add_change_listener([&state = services_.state] { state.tag_tree_outdated = true; });
}

void tag_inspector::cmdhtrefresh_click() { refresh_tree(); }

std::optional<tag_tree> tag_inspector::build_tree() {
    const std::string_view text = services_.text.text();
    // A Cancel is the only end of a long build: the tag pattern never backtracks far.
    regexp_watch watch(std::chrono::steady_clock::duration::max());
    std::optional<tag_tree> built;
    // A build that failed has said why, and leaves the tree as a cancelled one does.
    if (!wait_for_work(&services_.taginspec, QStringLiteral("Building the tag tree…"),
                       {[&] { built = refresh_tag_tree(text, services_.dictionary, &watch); },
                        [&watch] { watch.cancel(); }, [&watch] { return watch.bytes_read(); }, text.size()},
                       services_.text.readers(), services_.prompts))
        return std::nullopt;
    return built;
}

bool tag_inspector::refresh_tree() {
    QTreeView& view = services_.taginspec;
    std::optional<tag_tree> built = build_tree();
    if (!built) return false;
    // The rows the user opened and the chosen one stay so where the new tree still has them.
    const std::vector<row_path> open = expanded_rows(view, model_->index_of(tag_tree::root));
    const row_path chosen = path_of(view.currentIndex());
    model_->show_tree(std::move(*built));
    view.expand(model_->index_of(tag_tree::root));
    for (const row_path& path : open)
        if (const QModelIndex row = find_path(*model_, path); row.isValid()) view.expand(row);
    if (const QModelIndex row = find_path(*model_, chosen); row.isValid() && !chosen.empty()) view.setCurrentIndex(row);
    return true;
}

void tag_inspector::document_switched() {
    model_->show_tree(tag_tree());
    services_.taginspec.expand(model_->index_of(tag_tree::root));
    services_.state.tag_tree_outdated = true;
}

std::optional<tag_tree::node> tag_inspector::node_at(QPoint at) const {
    const QTreeView& view = services_.taginspec;
    const QModelIndex index = view.indexAt(at);
    const std::optional<tag_tree::node> n = model_->node_of(index);
    if (!n) return std::nullopt;
    // The item's rectangle leaves the expand arrow out and reaches across the row beside the text.
    if (!view.visualRect(index).contains(at)) return std::nullopt;
    return n;
}

void tag_inspector::taginspec_click() {
    if (const std::optional<tag_tree::node> n = node_at(press_point_)) choose(*n, true);
}

void tag_inspector::choose(tag_tree::node n, bool then_edit) {
    if (n == tag_tree::root) return;
    // Rebuilding the tree moves its current row, which must not choose again.
    choosing_ = true;
    const bool chosen = choose_in_text(n);
    choosing_ = false;
    if (chosen && then_edit) services_.focus_editor();
}

bool tag_inspector::choose_in_text(tag_tree::node n) {
    if (services_.state.tag_tree_outdated) {
        const std::string key = model_->tree()->key(n);
        // A cancelled build leaves the tree as it was, outdated, and chooses nothing.
        if (!refresh_tree()) return false;
        services_.state.tag_tree_outdated = false;
        // The text may now hold fewer tags: the new tree stays and nothing more happens.
        const std::optional<tag_tree::node> found = model_->tree()->find(key);
        if (!found) return false;
        n = *found;
        services_.taginspec.setCurrentIndex(model_->index_of(n));
    }
    editor& text = services_.text;
    const std::size_t caret = tag_node_caret(text.text(), model_->tree()->offset(n));
    services_.switches.property_tag_position = static_cast<std::int32_t>(caret);
    text.set_selection({caret, 0});
    services_.caret_moved();
    services_.fill_properties_panel();
    return true;
}

bool tag_inspector::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        taginspec_mousedown(static_cast<QMouseEvent*>(event)->position().toPoint());
        // A press moves the current row too, and a click chooses only on the text, never beside it.
        mouse_down_ = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        mouse_down_ = false;
    }
    return false;
}

}  // namespace dravik
