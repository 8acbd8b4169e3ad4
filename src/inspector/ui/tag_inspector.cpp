#include "inspector/ui/tag_inspector.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeView>

#include "inspector/tree_positions.h"
#include "inspector/ui/tag_tree_model.h"

namespace dravik {

tag_inspector::tag_inspector(tag_inspector_services services)
    : QObject(&services.taginspec), services_(std::move(services)), model_(new tag_tree_model(this)) {
    QTreeView& view = services_.taginspec;
    view.setModel(model_);
    view.viewport()->installEventFilter(this);
    connect(&services_.cmdhtrefresh, &QAbstractButton::clicked, this, [this] { cmdhtrefresh_click(); });
    // The view reports a click only when press and release fall on one row, never on an expand arrow.
    connect(&view, &QTreeView::clicked, this, [this] { taginspec_click(); });
    // Every change of the text, a switch of document included, leaves the tree's offsets behind:
    // the next click rebuilds it first. Only a flag is set, so typing costs nothing more.
    services_.text.add_change_listener([&state = services_.state] { state.tag_tree_outdated = true; });
}

void tag_inspector::cmdhtrefresh_click() {
    model_->show_tree(refresh_tag_tree(services_.text.text(), services_.dictionary));
    services_.taginspec.expand(model_->index_of(tag_tree::root));
}

std::optional<tag_tree::node> tag_inspector::node_at(QPoint at) const {
    const QTreeView& view = services_.taginspec;
    const QModelIndex index = view.indexAt(at);
    const std::optional<tag_tree::node> n = model_->node_of(index);
    if (!n) return std::nullopt;
    // The item's rectangle leaves the expand arrow out; its text takes what its letters take.
    const QRect item = view.visualRect(index);
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int text_width = view.fontMetrics().horizontalAdvance(index.data().toString()) + 2 * margin;
    if (!item.contains(at) || at.x() >= item.left() + text_width) return std::nullopt;
    return n;
}

void tag_inspector::taginspec_click() {
    std::optional<tag_tree::node> n = node_at(press_point_);
    if (!n || *n == tag_tree::root) return;
    if (services_.state.tag_tree_outdated) {
        const std::string key = model_->tree()->key(*n);
        cmdhtrefresh_click();
        services_.state.tag_tree_outdated = false;
        // The text may now hold fewer tags: the new tree stays and nothing more happens.
        n = model_->tree()->find(key);
        if (!n) return;
        services_.taginspec.setCurrentIndex(model_->index_of(*n));
    }
    editor& text = services_.text;
    const std::size_t caret = tag_node_caret(text.text(), model_->tree()->offset(*n));
    services_.switches.property_tag_position = static_cast<std::int32_t>(caret);
    text.set_selection({caret, 0});
    services_.caret_moved();
    services_.fill_properties_panel();
    services_.focus_editor();
}

bool tag_inspector::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        taginspec_mousedown(static_cast<QMouseEvent*>(event)->position().toPoint());
    return false;
}

}  // namespace dravik
