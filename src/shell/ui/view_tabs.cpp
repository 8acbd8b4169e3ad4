/*
 * Turns a change of tab into a named command for the dispatch function, passing the tab's caption
 * along. Tab numbers 0, 1 and 2 tie together the captions, the pictures and the command names, so
 * all three must keep the same order.
 */
#include "shell/ui/view_tabs.h"

#include <QSignalBlocker>

#include "shell/ui/design_geometry.h"

namespace dravik {

view_tabs::view_tabs(QWidget* surface) : QTabBar(surface) {
    setObjectName(QStringLiteral("sstab_view"));
    setAccessibleName(QStringLiteral("Views"));
    addTab(QStringLiteral("Code"));
    addTab(QStringLiteral("Preview"));
    addTab(QStringLiteral("Both"));
    setDrawBase(false);
    const QRect place = on_surface({480, 480, 3600, 360});
    move(place.topLeft());
    resize(sizeHint().width(), place.height());
    connect(this, &QTabBar::currentChanged, this, &view_tabs::tab_selected);
}

void view_tabs::set_pictures(const picture_lookup& menuicons, const picture_lookup& own_pictures) {
    setTabIcon(0, menuicons("View_code"));
    setTabIcon(1, menuicons("View_preview"));
    setTabIcon(2, own_pictures("View_both"));
    // Icons widen the tabs, so the width is taken again from the size hint.
    resize(sizeHint().width(), height());
}

void view_tabs::select(int tab) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(tab);
}

void view_tabs::tab_selected(int tab) {
    static constexpr const char* switches[] = {"switch_to_code_view", "switch_to_preview_view",
                                               "switch_to_split_view"};
    // Qt reports -1 when no tab is current, and a change before set_dispatch has no receiver.
    if (tab < 0 || tab > 2 || !dispatch_) return;
    dispatch_(switches[tab], tabText(tab).toStdString());
}

}  // namespace dravik
