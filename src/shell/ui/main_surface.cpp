/*
 * Creates the shell's controls and keeps them placed as the surface changes size. A resize
 * computes layout_ anew, places the toolbar and the preview button, then the browser and the
 * rulers, and calls relaid_ last, so that the callback finds finished places. Loading the ruler
 * settings changes the two flags that place_browser reads and places the browser again from the
 * present layout, without calling relaid_. The dispatch has to be set before that load, or the
 * unit command is not run.
 */
#include "shell/ui/main_surface.h"

#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

#include "platform/menu_bar_model.h"
#include "platform/twips.h"
#include "shell/ui/back_colour.h"
#include "platform/ui/ruler.h"
#include "shell/ruler_settings.h"
#include "shell/ui/design_geometry.h"
#include "shell/ui/view_tabs.h"

namespace dravik {

main_surface::main_surface(QWidget* parent, const picture_lookup& own_pictures, pointer_over_test pointer_over)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    tabs_ = new view_tabs(this);
    toolbar_ = new insert_toolbar(this, own_pictures);
    // Comes after the toolbar, whose strip it is given.
    hover_ = new toolbar_hover(toolbar_, toolbar_->strip(), std::move(pointer_over));

    ruler_horiz_ = new ruler(this);
    ruler_horiz_->setObjectName(QStringLiteral("ruler_horiz"));
    ruler_verti_ = new ruler(this);
    ruler_verti_->setObjectName(QStringLiteral("ruler_verti"));
    ruler_verti_->set_orientation(Qt::Vertical);
    ruler_horiz_->hide();
    ruler_verti_->hide();

    // layout_ still holds the design places here; scale_main_window replaces them.
    toolbar_->button(preview_webpage_button)->setGeometry(on_surface(layout_.preview_button));
}

void main_surface::set_dispatch(const command_dispatch& dispatch) {
    dispatch_ = dispatch;
    toolbar_->set_dispatch(dispatch);
    tabs_->set_dispatch(dispatch);
}

void main_surface::scale_main_window() {
    const float width = pixels_to_twips(this->width());
    // The layout counts from the window's top but the surface starts below the menu row, so the
    // row's 375 twips are added here and on_surface takes them off again.
    const float height = pixels_to_twips(this->height()) + menu_row_height;
    layout_ = layout_for_client(width, height);
    // The box keeps its height; a narrow window takes it in up to its right edge, and the strip's
    // scroll arrows still reach every page.
    twips_rect box = toolbar_box;
    // With a left edge at 1000, a window 5000 wide limits the box to 4000; one 800 wide would give
    // -200, which becomes 0.
    box.width = std::max(0.0f, std::min(box.width, width - box.left));
    toolbar_->place(on_surface(box));
    toolbar_->button(preview_webpage_button)->setGeometry(on_surface(layout_.preview_button));
    place_browser();
    if (relaid_) relaid_();
}

void main_surface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    scale_main_window();
}

void main_surface::place_browser() {
    // Starts from layout_ and not from the previous place, so repeated calls do not push the
    // browser further aside each time.
    browser_place_ = design_place_ ? design_view_place(layout_.editbox.top) : layout_.editbox;
    if (!rulers_on_) return;
    const ruler_placement p = place_rulers_around(browser_place_);
    browser_place_ = p.browser;
    ruler_horiz_->setGeometry(on_surface(p.horizontal));
    ruler_verti_->setGeometry(on_surface(p.vertical));
}

void main_surface::watch_preferences(const editor_preferences& preferences) {
    const auto apply = [this, &preferences] { set_back_colour(*this, preferences.colours().editform_back); };
    // Applied once at once, because the signal reports only later changes.
    apply();
    connect(&preferences, &editor_preferences::colours_changed, this, apply);
}

void main_surface::load_ruler_settings(const settings_store& settings, menu_bar_model& first_bar, int view_mode) {
    const ruler_settings r = read_ruler_settings(settings);
    design_place_ = view_mode == 1;
    if (!r.visible) {
        rulers_on_ = false;
        place_browser();
        ruler_horiz_->hide();
        ruler_verti_->hide();
        first_bar.set_checked("mnurulervisible", false);
    } else {
        first_bar.set_checked("mnurulervisible", true);
        // Set before place_browser reads it, so the rulers have their places before they are
        // shown.
        rulers_on_ = true;
        place_browser();
        if (view_mode == 1) {
            ruler_horiz_->show();
            ruler_verti_->show();
        }
    }
    // Runs whether or not the rulers are visible; the empty caption marks a call by the program
    // itself.
    if (!r.unit_command.empty() && dispatch_) dispatch_(r.unit_command, "");
}

}  // namespace dravik
