// The hidden pages of the side panel at work: the image tree ("Elements"), the site buttons and
// the style-rule tree ("Style").
#pragma once

#include <QObject>

#include <functional>

#include "platform/editor.h"
#include "shared/window_update_lock.h"

class QTreeWidgetItem;

namespace dravik {

class side_panel;

struct side_panel_page_services {
    side_panel& panel;
    editor& text;
    std::function<void()> focus_editor;
    // The caret moved without a key or a click in the editor: the caret label follows.
    std::function<void()> caret_moved;
    // The main window's redrawing lock, held while the style tree fills.
    window_update_lock& redraw_lock;
    QObject* window;
    // "New" on the site page: shows the new-site dialog. Empty until that dialog exists.
    std::function<void()> site_new;
};

class side_panel_pages : public QObject {
    Q_OBJECT
public:
    explicit side_panel_pages(side_panel_page_services services);

    // Fills the image tree: the root "Images" (collapsed) and one node per image address.
    void picrefresh2_mousedown();
    // The caret to the image tag's "<"; the root has no position and sends it to 0.
    void tvw_elements_nodeclick(const QTreeWidgetItem& node);
    // Fills the style tree, under the redrawing lock.
    void cmd_style_refresh_click();
    // The caret near the rule or declaration; the root does nothing.
    void tvw_style_nodeclick(const QTreeWidgetItem& node);
    void cmd_site_new_click();

    void set_site_new(std::function<void()> show) { services_.site_new = std::move(show); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place_caret(std::size_t at);

    side_panel_page_services services_;
};

// Where a node of either tree keeps its key and its stored position (none for the roots).
inline constexpr int node_key_role = Qt::UserRole;
inline constexpr int node_position_role = Qt::UserRole + 1;

}  // namespace dravik
