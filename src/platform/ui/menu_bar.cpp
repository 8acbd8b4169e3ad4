#include "platform/ui/menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/menu_mnemonics.h"
#include "platform/qt_text.h"
#include "platform/virtual_keys.h"

namespace dravik {

namespace {

// The lower-case mnemonic letters of the actions shown before `action` beside it.
QString mnemonics_before(const QWidget& container, const QAction* action) {
    QString taken;
    for (const QAction* sibling : container.actions()) {
        if (sibling == action) break;
        const QString text = sibling->text();
        for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'&', i + 2)) {
            if (text.at(i + 1) == u'&') continue;
            taken += text.at(i + 1).toLower();
            break;
        }
    }
    return taken;
}

QKeySequence shortcut_of(const menu_item& item) {
    QKeyCombination key = qt_shortcut(item.key_mask, item.key_code);
    return key.toCombined() == 0 ? QKeySequence() : QKeySequence(key);
}

}  // namespace

menu_bar::menu_bar(menu_bar_model& model, menu_row& row, int index) : model_(model), row_(row), index_(index) {}

menu_bar::~menu_bar() {
    model_.set_observer(nullptr);
    // The menus hang below the host widget so that they take its look; the host may already
    // have gone with its window, and its menus with it.
    for (QPointer<QMenu>& menu : menus_) delete menu.data();
}

void menu_bar::attach() {
    for (int position = 0; position < model_.count(); ++position) item_added(position);
    model_.set_observer(this);
}

QIcon menu_bar::icon_at(int position) const {
    const std::string& image = model_.at(position).image;
    return image.empty() ? QIcon() : row_.icons_(image);
}

void menu_bar::item_added(int position) {
    const menu_item& item = model_.at(position);
    const int parent = model_.parent_position(position);
    QAction* action = nullptr;
    QMenu* menu = nullptr;
    if (parent < 0 && item.kind != menu_item_kind::separator) {
        menu = new QMenu(&row_.host_);
        action = menu->menuAction();
        row_.host_.insertAction(row_.first_top_level_after(index_), action);
    } else {
        action = new QAction(this);
        if (item.kind == menu_item_kind::separator) action->setSeparator(true);
        if (parent < 0)
            row_.host_.insertAction(row_.first_top_level_after(index_), action);
        else
            submenu_of(parent)->addAction(action);
    }
    actions_.push_back(action);
    menus_.push_back(menu);
    if (item.kind == menu_item_kind::separator) return;

    if (parent >= 0 && !item.image.empty()) action->setIcon(row_.icons_(item.image));
    if (item.kind == menu_item_kind::check) {
        action->setCheckable(true);
        action->setChecked(item.checked);
    }
    action->setEnabled(item.enabled);
    action->setVisible(item.visible);
    connect(action, &QAction::triggered, this, [this, position] {
        // The bar's commands set check marks themselves; Qt's own toggle is undone.
        QAction* clicked_action = actions_[static_cast<std::size_t>(position)];
        if (clicked_action->isCheckable()) clicked_action->setChecked(model_.at(position).checked);
        emit clicked(model_.id_at(position));
    });
    show_caption(position);
    weigh_shortcut(position);
    if (parent >= 0) weigh_shortcut(parent);  // a menu that holds items takes no key
}

void menu_bar::item_changed(int position, menu_bar_model::change what) {
    const menu_item& item = model_.at(position);
    if (item.kind == menu_item_kind::separator) return;
    QAction* action = action_at(position);
    switch (what) {
        case menu_bar_model::change::caption:
            // The items after it on its menu may take the letter it gave up.
            for (int later = position; later < model_.count(); ++later)
                if (model_.parent_position(later) == model_.parent_position(position) &&
                    model_.at(later).kind != menu_item_kind::separator)
                    show_caption(later);
            break;
        case menu_bar_model::change::checked: action->setChecked(item.checked); break;
        case menu_bar_model::change::enabled: action->setEnabled(item.enabled); break;
        case menu_bar_model::change::visible:
            action->setVisible(item.visible);
            weigh_shortcut(position);
            break;
        case menu_bar_model::change::shortcut: weigh_shortcut(position); break;
    }
}

QMenu* menu_bar::submenu_of(int position) {
    QPointer<QMenu>& menu = menus_[static_cast<std::size_t>(position)];
    if (!menu) {
        menu = new QMenu(&row_.host_);
        actions_[static_cast<std::size_t>(position)]->setMenu(menu);
    }
    return menu;
}

void menu_bar::show_caption(int position) {
    const menu_item& item = model_.at(position);
    QAction* action = action_at(position);
    // Captions are kept raw (a single "&" is shown as it is); each gets the first letter free on its menu.
    const int parent = model_.parent_position(position);
    const QWidget& container = parent >= 0 ? *static_cast<QWidget*>(submenu_of(parent)) : row_.host_;
    const QString caption = qt_text(item.caption);
    QString text = with_mnemonic(caption, mnemonic_index(caption, mnemonics_before(container, action)));
    // An item that shows a key another item takes names it beside the caption, where a menu
    // shows shortcuts; menus that hold items and top-level titles show none.
    const QKeySequence key = shortcut_of(item);
    const bool leaf_in_menu = model_.parent_position(position) >= 0 && !model_.has_children(position);
    if (!key.isEmpty() && leaf_in_menu && action->shortcut() != key)
        text += u'\t' + key.toString(QKeySequence::NativeText);
    action->setText(text);
}

void menu_bar::show_shortcut(int position) {
    QAction* action = action_at(position);
    action->setShortcut(row_.owners_.takes({index_, position}) ? shortcut_of(model_.at(position)) : QKeySequence());
    show_caption(position);
}

void menu_bar::weigh_shortcut(int position) {
    const menu_item& item = model_.at(position);
    const bool may_take = item.kind != menu_item_kind::separator && item.visible &&
                          model_.parent_position(position) >= 0 && !model_.has_children(position) &&
                          row_.leads_to_command_(item.key);
    row_.weigh(index_, position, qt_shortcut(item.key_mask, item.key_code).toCombined(), may_take);
    show_shortcut(position);
}

menu_row::menu_row(QMenuBar& host, menu_icon_source icons, menu_key_test leads_to_command)
    : host_(host), icons_(std::move(icons)), leads_to_command_(std::move(leads_to_command)) {}

menu_row::~menu_row() = default;

menu_bar& menu_row::add(menu_bar_model& model) {
    bars_.push_back(std::make_unique<menu_bar>(model, *this, static_cast<int>(bars_.size())));
    bars_.back()->attach();
    return *bars_.back();
}

QAction* menu_row::first_top_level_after(int index) const {
    for (std::size_t later = static_cast<std::size_t>(index) + 1; later < bars_.size(); ++later) {
        const menu_bar& bar = *bars_[later];
        for (int position = 0; position < bar.model_.count(); ++position)
            if (bar.model_.parent_position(position) < 0) return bar.actions_[static_cast<std::size_t>(position)];
    }
    return nullptr;
}

void menu_row::weigh(int index, int position, int key, bool may_take) {
    for (const shortcut_owners::item_ref& ref : owners_.update({index, position}, key, may_take))
        if (ref.bar != index || ref.position != position) bars_[static_cast<std::size_t>(ref.bar)]->show_shortcut(ref.position);
}

}  // namespace dravik
