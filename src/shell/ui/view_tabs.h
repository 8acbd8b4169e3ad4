// The view tabs above the editor: "Code", "Preview" and "Both" switch the view.
#pragma once

#include <QTabBar>

#include "shell/ui/insert_toolbar.h"

namespace dravik {

class view_tabs : public QTabBar {
    Q_OBJECT
public:
    explicit view_tabs(QWidget* surface);

    void set_dispatch(command_dispatch dispatch) { dispatch_ = std::move(dispatch); }
    // Shows `tab` as selected without running its switch: for the switches themselves, which
    // select their tab, so that only the user's choice of a tab runs one.
    void select(int tab);
    // The pictures beside the captions: the menus' pictures of their View items, and one of
    // their own for "Both", which no menu item shows.
    void set_pictures(const picture_lookup& menuicons, const picture_lookup& own_pictures);

private:
    // Runs the switch for the tab now selected; the tab selected before does not matter.
    void tab_selected(int tab);

    command_dispatch dispatch_;
};

}  // namespace dravik
