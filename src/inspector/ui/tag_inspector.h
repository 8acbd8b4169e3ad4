// The side panel's tag tree at work: Refresh builds it from the editor's text, and a click on a
// node's text puts the caret into that tag, refills the property panel and focuses the editor; the
// keys that move the tree's current row choose its tag the same way.
#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

#include "editor/editor_switches.h"
#include "inspector/inspector_state.h"
#include "inspector/tag_tree.h"
#include "platform/editor.h"
#include "platform/prompts.h"

class QAbstractButton;
class QTreeView;

namespace dravik {

class tag_tree_model;

struct tag_inspector_services {
    QTreeView& taginspec;
    QAbstractButton& cmdhtrefresh;
    editor& text;
    const tag_dictionary& dictionary;
    inspector_state& state;
    editor_switches& switches;
    // Where a build that failed says why.
    dravik::prompts& prompts;
    std::function<void()> fill_properties_panel;
    std::function<void()> focus_editor;
    // The caret moved without a key or a click in the editor: the caret label follows.
    std::function<void()> caret_moved;
};

class tag_inspector : public QObject {
    Q_OBJECT
public:
    // Takes over the tree view and the button; lives as long as the view.
    explicit tag_inspector(tag_inspector_services services);

    // Rebuilds the tree from the editor's whole text; only the root is expanded. A build that takes
    // long shows its progress with Cancel, which leaves the tree as it was.
    void cmdhtrefresh_click();
    // Another document is in the editor: the tree of the old one goes, leaving the root, until
    // Refresh (or a click, which rebuilds first) reads the new one.
    void document_switched();
    // Keeps the point of the last mouse-button press on the tree, in the view's own pixels.
    void taginspec_mousedown(QPoint at) { press_point_ = at; }
    // Acts on the node whose text lies under the press point.
    void taginspec_click();

    const tag_tree_model& model() const { return *model_; }
    // The node whose text (not its expand arrow or the blank beside it) lies under `at`.
    std::optional<tag_tree::node> node_at(QPoint at) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the caret into the tag of `n` and refills the panel; `then_edit` sends the keyboard on
    // to the editor.
    void choose(tag_tree::node n, bool then_edit);
    // False when the rebuilt tree no longer has the node, or its build was cancelled.
    bool choose_in_text(tag_tree::node n);
    // The tree of the editor's text, built off the window's thread; nothing when cancelled or failed.
    std::optional<tag_tree> build_tree();
    // Shows a new tree, keeping the open rows and the chosen one; false when the build was cancelled.
    bool refresh_tree();

    tag_inspector_services services_;
    tag_tree_model* model_;
    QPoint press_point_{-1, -1};
    bool choosing_ = false;
    bool mouse_down_ = false;
};

}  // namespace dravik
