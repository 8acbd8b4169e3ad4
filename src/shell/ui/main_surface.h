// The main window's surface below the menu row, with the shell's controls at their designed
// places: the insert toolbar, the "Preview Webpage" button, the view tabs and the two rulers.
// Later controls (editor, gutters, side panel, property panel, document tabs, caret label) take
// their places from layout() once it is scaled.
#pragma once

#include <QWidget>

#include <functional>

#include "shell/editor_preferences.h"
#include "shell/screen_scaling.h"
#include "shell/ui/insert_toolbar.h"
#include "shell/ui/toolbar_hover.h"

namespace dravik {

class menu_bar_model;
class ruler;
class settings_store;
class view_tabs;

class main_surface : public QWidget {
    Q_OBJECT
public:
    main_surface(QWidget* parent, const picture_lookup& own_pictures, pointer_over_test pointer_over);

    insert_toolbar& toolbar() const { return *toolbar_; }
    view_tabs& tabs() const { return *tabs_; }
    toolbar_hover& hover() const { return *hover_; }
    ruler& ruler_horiz() const { return *ruler_horiz_; }
    ruler& ruler_verti() const { return *ruler_verti_; }

    // Toolbar buttons and view tabs call their commands through `dispatch`.
    void set_dispatch(const command_dispatch& dispatch);

    // The places of the main window's controls for the surface's present size.
    const main_window_layout& layout() const { return layout_; }
    // Where the preview browser stands, in twips on the main window.
    const twips_rect& browser_place() const { return browser_place_; }

    // Lays the surface out for its size: the designed places scaled to fill it, the toolbar and the
    // "Preview Webpage" button moved to theirs. Runs at every resize, then calls `relaid`, where
    // the main window places the controls that are not the surface's own.
    void scale_main_window();
    void set_relaid(std::function<void()> relaid) { relaid_ = std::move(relaid); }

    // The main window's background follows the editor preferences.
    void watch_preferences(const editor_preferences& preferences);

    // Ticks View > Ruler > Visible from "Ruler_Visible", moves the browser aside for the rulers
    // and places them around it (shown only in the design view, `view_mode` 1, around the design
    // view's place; elsewhere around the editor's), then runs the unit command that
    // "Ruler_MSystem" names.
    void load_ruler_settings(const settings_store& settings, menu_bar_model& first_bar, int view_mode);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The browser's place: the editor's, moved aside for the rulers while they are on.
    void place_browser();

    insert_toolbar* toolbar_;
    view_tabs* tabs_;
    toolbar_hover* hover_;
    ruler* ruler_horiz_;
    ruler* ruler_verti_;
    command_dispatch dispatch_;
    main_window_layout layout_ = design_layout();
    twips_rect browser_place_ = layout_.editbox;
    bool rulers_on_ = false;
    bool design_place_ = false;
    std::function<void()> relaid_;
};

}  // namespace dravik
