// The menu-bar control over QMenuBar, QMenu and QAction. A bar's items live in a
// menu_bar_model; a menu_bar shows them and follows every change. Several bars can share one
// QMenuBar (a menu_row), their top-level menus side by side, each item still of its own bar.
#pragma once

#include <QObject>
#include <QIcon>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/menu_bar_model.h"
#include "platform/shortcut_owners.h"

class QAction;
class QMenu;
class QMenuBar;

namespace dravik {

// The icon for an image key.
using menu_icon_source = std::function<QIcon(const std::string& image)>;
// Whether a click on an item with this key reaches anything; of the items that show one
// shortcut only such an item takes the key.
using menu_key_test = std::function<bool(const std::string& key)>;

class menu_row;

class menu_bar : public QObject, private menu_bar_model::observer {
    Q_OBJECT
public:
    menu_bar(menu_bar_model& model, menu_row& row, int index);
    ~menu_bar() override;

    menu_bar_model& model() { return model_; }
    // The action that shows the item at this position (a top-level menu's is its menu action).
    QAction* action_at(int position) const { return actions_.at(static_cast<std::size_t>(position)); }
    // The icon of the item's image key; top-level menus keep theirs here, as a Qt menu bar
    // would show an icon in place of the caption.
    QIcon icon_at(int position) const;

signals:
    void clicked(int id);

private:
    friend class menu_row;
    void attach();  // shows the items the model has and follows it from then on
    void item_added(int position) override;
    void item_changed(int position, menu_bar_model::change what) override;
    QMenu* submenu_of(int position);
    void show_caption(int position);
    void show_shortcut(int position);
    void weigh_shortcut(int position);

    menu_bar_model& model_;
    menu_row& row_;
    int index_;
    std::vector<QAction*> actions_;
    std::vector<QPointer<QMenu>> menus_;  // by position; null while the item holds no items
};

// One QMenuBar showing bars side by side; a key shared across them goes to one item.
class menu_row {
public:
    menu_row(QMenuBar& host, menu_icon_source icons, menu_key_test leads_to_command);
    ~menu_row();

    // Shows the model's items, those it has and those added later, after the bars already here.
    menu_bar& add(menu_bar_model& model);
    menu_bar& bar(int index) { return *bars_.at(static_cast<std::size_t>(index)); }
    QMenuBar& host() { return host_; }

private:
    friend class menu_bar;
    QAction* first_top_level_after(int index) const;
    void weigh(int index, int position, int key, bool may_take);

    QMenuBar& host_;
    menu_icon_source icons_;
    menu_key_test leads_to_command_;
    shortcut_owners owners_;
    std::vector<std::unique_ptr<menu_bar>> bars_;
};

}  // namespace dravik
