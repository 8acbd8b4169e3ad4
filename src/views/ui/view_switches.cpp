/*
 * Switches the main window between its four views and keeps the preview in step with the text. A
 * switch changes state_ through the functions of view_layout and calls apply_places(), which turns
 * state_ into geometry and visibility. To show a page, write_copy() writes the editor's text to a
 * file, reach_shown_document() sets what the page may read, and the browser then loads or
 * refreshes the copy. In the split view text_changed() starts pause_, whose timeout runs
 * refresh_now(); in_flight_ and again_ keep those live refreshes from overlapping.
 */
#include "views/ui/view_switches.h"

#include <QMenuBar>

#include "editor/ui/document_area.h"
#include "editor/ui/line_number_gutter.h"
#include "platform/menu_bar_model.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/ruler.h"
#include "platform/ui/web_view.h"
#include "shell/ui/design_geometry.h"
#include "views/ui/design_caret.h"
#include "shell/ui/main_surface.h"
#include "shell/ui/view_tabs.h"
#include "views/live_area.h"
#include "views/preview_copy.h"
#include "shared/document_paths.h"
#include "editor/code_window.h"

namespace dravik {

namespace {

void place(QWidget* control, const placed_control& placed) {
    if (!control) return;
    control->setGeometry(on_surface(placed.rect));
    control->setVisible(placed.visible);
}

void show_named(QWidget& window, const char* name, bool visible) {
    if (QWidget* control = window.findChild<QWidget*>(QLatin1String(name))) control->setVisible(visible);
}

}  // namespace

view_switches::view_switches(view_services services, command_registry& commands)
    : QObject(&services.window), services_(std::move(services)) {
    pause_.setSingleShot(true);
    pause_.setInterval(refresh_pause);
    connect(&pause_, &QTimer::timeout, this, &view_switches::refresh_now);
    // The signal's argument is dropped: design mode is set again from the current view whatever
    // the browser reported.
    connect(&services_.wbrowser, &web_view::document_complete, this, [this](bool) { wbrowser_DocumentComplete(); });
    connect(&services_.wbrowser, &web_view::open_in_browser_asked, this, &view_switches::preview_in_default_browser);
    register_commands(commands);
}

void view_switches::register_commands(command_registry& commands) {
    commands.add("switch_to_code_view", [this] { switch_to_code_view(); });
    commands.add("switch_to_split_view", [this] { switch_to_split_view(); });
    commands.add("switch_to_preview_view", [this] { switch_to_preview_view(); });
    commands.add("switch_to_design_view", [this] { switch_to_design_view(); });
    commands.add("mnuviewdesign_click", [this] { switch_to_design_view(); });
    commands.add("mnuviewcode_click", [this] { switch_to_code_view(); });
    commands.add("mnuviewpreview_click", [this] { switch_to_preview_view(); });
    commands.add("mnuviewboth_click", [this] { switch_to_split_view(); });
    commands.add("mnuswitchviews_click", [this] { mnuswitchviews_click(); });
    commands.add("preview_in_default_browser", [this] { preview_in_default_browser(); });
    commands.add("mnuepbr_click", [this] { preview_in_default_browser(); });
    // The size is copied into the command. Choosing one changes the browser's size alone, and it
    // shows in the preview view; entering the code, split or preview view replaces it.
    for (const live_area_row& row : live_area_rows())
        commands.add(std::string(row.key) + "_click", [this, size = row.size] {
            choose_live_area(state_, size);
            apply_places();
        });
    commands.add("mnulacustom_click", [this] {
        // The file is read at each click, so a custom size edited meanwhile is picked up.
        apply_live_area(read_custom_live_area(services_.program_folder + live_area_file));
    });
    commands.add("mnuinsbar_click", [this] { toggle_mark(toolbar_mark_, "SSTab1"); });
    commands.add("mnuprop_click", [this] { toggle_mark(property_mark_, "frmpicprop"); });
}

// No bar holds these items, so each keeps its mark here, on at start, and turns it over as a
// bar would before acting on it.
void view_switches::toggle_mark(bool& mark, const char* control) {
    mark = !mark;
    show_named(services_.window, control, mark);
}

// The caller's `told` decides how often a failure is announced. A local false gives a message at
// each attempt; told_refresh_write_ gives one until a write succeeds. With no document shown,
// `told` is left as it was.
std::optional<std::string> view_switches::write_copy(copy_reader reader, bool& told) {
    clscodewindow* shown = services_.documents.documents().shown_document();
    if (!shown) return std::nullopt;
    const preview_copy_result written =
        write_preview_copy(*shown, services_.documents.editor().text(), reader, services_.program_folder);
    if (!written.error_message.empty()) {
        if (!told) services_.prompts.show(written.error_message, message_icon::warning);
        told = true;
        return std::nullopt;
    }
    told = false;
    return written.path;
}

void view_switches::switch_to_code_view() {
    pause_.stop();
    // Dropping again_ keeps a refresh still under way from starting another when it ends.
    // in_flight_ is left alone, since that refresh's own callback clears it.
    again_ = false;
    enter_code_view(state_);
    services_.surface.tabs().select(0);
    apply_places();
    // The code is what the view is for. The keyboard may be elsewhere: in the preview put away, or
    // wherever the user left it.
    services_.documents.editor().setFocus(Qt::OtherFocusReason);
}

// The start both preview views share: the copy written and shown, the view's tab selected, a
// pending refresh dropped. False when there is no document or no copy.
bool view_switches::show_preview_copy(int tab) {
    if (!services_.documents.documents().shown_document()) return false;
    bool told = false;
    const std::optional<std::string> copy = write_copy(copy_reader::views, told);
    if (!copy) return false;
    // Nothing has changed up to here, so a failed write leaves the pending refresh, the tab and
    // the page as they were.
    pause_.stop();
    again_ = false;
    services_.surface.tabs().select(tab);
    // The reach and the file answer are set before the load, so that they hold for the new page's
    // first requests and not those of the page before.
    reach_shown_document();
    services_.wbrowser.show_file(*copy);
    return true;
}

void view_switches::reach_shown_document() {
    const clscodewindow* shown = services_.documents.documents().shown_document();
    // The site's root wins over the document's own folder. A new document without a site root has
    // no folder to offer, so the browser gets an empty list.
    std::string place = shown ? shown->site_root : "";
    if (place.empty() && shown && !shown->new_doc) place = get_document_directory(shown->FILENAME);
    services_.wbrowser.set_reach(place.empty() ? std::vector<std::string>{} : std::vector<std::string>{place});
    services_.wbrowser.set_file_answer(shown ? preview_copy_answer(*shown, services_.documents.editor().text()) : page_file_answer{});
}

void view_switches::switch_to_split_view() {
    // The state changes after the copy is shown; on failure the window stays in the view it was
    // in.
    if (!show_preview_copy(2)) return;
    enter_split_view(state_);
    apply_places();
    services_.wbrowser.set_design_mode(false);
}

void view_switches::switch_to_preview_view() {
    if (!show_preview_copy(1)) return;
    services_.wbrowser.set_design_mode(false);
    const live_area_reading read = read_default_live_area(services_.program_folder + live_area_file);
    // On an error this call just tells the user: apply_live_area() returns before it chooses a
    // size or places anything, so the switch below still completes.
    if (!read.error.empty()) apply_live_area(read);
    // The default size becomes both the browser's and the placed size, so the tabs and rulers
    // start out along the browser's edges.
    enter_preview_view(state_, read.size, services_.first_bar.at(services_.first_bar.position_of("mnurulervisible")).checked);
    apply_places();
}

void view_switches::switch_to_design_view() {
    if (!services_.documents.documents().shown_document()) return;
    pause_.stop();
    again_ = false;
    // The design view has no tab of its own; the view tabs show "Preview" meanwhile.
    enter_design_view(state_, state_.design_rulers);
    services_.surface.tabs().select(1);
    // The page is shown from the preview copy as a new document, so its scripts start afresh and
    // its pictures are found beside the document.
    const std::optional<std::string> copy = write_copy(copy_reader::views, told_refresh_write_);
    // Unlike the split and preview switches, a failed write does not stop this one: the view
    // changes all the same and the signal reports false.
    if (copy) {
        reach_shown_document();
        services_.wbrowser.refresh_file(*copy, [this](std::optional<QPoint> kept) {
            // The answer may come after the user has moved on to another view, so the mode is
            // checked again before the page is made editable.
            if (kept && state_.view_mode == design_view) services_.wbrowser.set_design_mode(true);
            emit design_view_written(kept.has_value());
        });
    } else {
        emit design_view_written(false);
    }
    // The stored ruler setting, not the mark, decides the rulers here: it sets the mark again.
    services_.surface.load_ruler_settings(services_.settings, services_.first_bar, design_view);
    // Entering a second time updates the rulers alone: design_over is recorded only when coming
    // from another view, so the view beneath is kept.
    enter_design_view(state_, services_.first_bar.at(services_.first_bar.position_of("mnurulervisible")).checked);
    apply_places();
}

void view_switches::sync_caret_from_design_view() {
    code_editor& editor = services_.documents.editor();
    if (const std::optional<std::size_t> offset = design_caret_offset(services_.wbrowser, editor.text()))
        editor.set_selection({*offset, 0});
}

void view_switches::apply_live_area(const live_area_reading& read) {
    if (!read.error.empty()) {
        // A file that cannot be used applies no size; the view is finished all the same.
        if (!told_live_area_file_)
            services_.prompts.show("The live area could not be applied: " + services_.program_folder +
                                       live_area_file + " cannot be used (" + read.error + ").",
                                   message_icon::warning);
        // Nothing resets this flag, so the message appears once in this object's life, for the
        // default and the custom size alike.
        told_live_area_file_ = true;
        return;
    }
    // A reading with neither an error nor a size leaves the current size in place.
    if (!read.size) return;
    choose_live_area(state_, *read.size);
    apply_places();
}

void view_switches::mnuswitchviews_click() {
    switch (switch_views_target(state_.view_mode)) {
        case preview_view: switch_to_preview_view(); break;
        case split_view: switch_to_split_view(); break;
        case code_view: switch_to_code_view(); break;
        // From the design view the target is the design view itself, which lands here and does
        // nothing.
        default: break;
    }
}

void view_switches::mnurulervisible_click() {
    apply_ruler_mark(state_, services_.first_bar.at(services_.first_bar.position_of("mnurulervisible")).checked);
    apply_places();
}

void view_switches::preview_in_default_browser() {
    if (!services_.documents.documents().shown_document()) return;
    // A fresh flag for each request: the user asked for this page, so a failed write is told even
    // if a live refresh has told it before.
    bool told = false;
    const std::optional<std::string> copy = write_copy(copy_reader::outside_browser, told);
    if (!copy) return;
    if (!services_.shell_open(*copy))
        services_.prompts.message_box("Web Page not Opened", message_buttons::ok, message_icon::warning, "URL Failed");
}

void view_switches::lay_out_again() { apply_places(); }

void view_switches::set_editing_controls(bool on) {
    // The flag is kept, so later layouts go on hiding the editor and gutter while no document is
    // open, whatever the view allows.
    editing_ = on;
    apply_places();
}

void view_switches::apply_places() {
    const view_places p = lay_out_view(state_, frame_of(services_.surface.layout()));
    services_.documents.place(on_surface(p.gutter.rect), on_surface(p.editor.rect), on_surface(p.tabs.rect));
    services_.documents.editor().setVisible(p.editor.visible && editing_);
    services_.documents.gutter().setVisible(p.gutter.visible && editing_);
    place(&services_.wbrowser, p.browser);
    // The browser can share its area with other controls, as in the design view, so it is brought
    // to the front when shown.
    if (p.browser.visible) services_.wbrowser.raise();
    place(&services_.surface.ruler_horiz(), p.ruler_horiz);
    place(&services_.surface.ruler_verti(), p.ruler_verti);
    services_.caret_label.setVisible(p.caret_label);
    // The live-area bar stands where the insert toolbar stands outside the preview.
    QWidget& toolbar = services_.surface.toolbar();
    // The toolbar's corner is mapped to window coordinates, since the toolbar may sit inside other
    // widgets. The bar takes its left, top and width from there and its height from its own size
    // hint.
    const QRect strip(toolbar.mapTo(&services_.window, QPoint(0, 0)), toolbar.size());
    services_.live_area_bar.setGeometry(strip.left(), strip.top(), strip.width(),
                                        services_.live_area_bar.sizeHint().height());
    services_.live_area_bar.setVisible(p.live_area_bar);
    if (p.live_area_bar) services_.live_area_bar.raise();
    for (const char* name : {"picsstab1", "cmdpictprev", "cmdpictnext"}) show_named(services_.window, name, p.toolbar);
    show_named(services_.window, "misctab", p.side_panel);
    show_named(services_.window, "frmpicprop", p.property_frame);
}

void view_switches::wbrowser_DocumentComplete() {
    // This gives design mode in the code and design views, and a plain page in the split and
    // preview views.
    services_.wbrowser.set_design_mode(state_.view_mode != split_view && state_.view_mode != preview_view);
}

void view_switches::document_closed() {
    pause_.stop();
    // The closed document's page ends before the next one is considered, so it does not linger
    // when no document is left and the method returns.
    services_.wbrowser.end_page();
    if (!services_.documents.documents().shown_document()) return;
    if (state_.view_mode == split_view) refresh_now();
    else if (state_.view_mode == preview_view) show_preview_copy(1);
}

void view_switches::text_changed() {
    // Starting a running timer begins the 300 ms again: changes at 0, 200 and 400 ms give one
    // refresh, at 700 ms.
    if (state_.view_mode == split_view) pause_.start();
}

// One refresh at a time: changes made while one is under way give exactly one more after it.
void view_switches::refresh_now() {
    // Callers such as the save hook run this in any view; outside the split view it does nothing.
    if (state_.view_mode != split_view) return;
    if (in_flight_) {
        again_ = true;
        return;
    }
    // A copy that cannot be written is told once, not at every pause in the typing.
    const std::optional<std::string> copy = write_copy(copy_reader::views, told_refresh_write_);
    if (!copy) return;
    // Set before the call, so a change that comes in while the page is being rewritten is noted in
    // again_ instead of starting a second refresh.
    in_flight_ = true;
    ++refreshes_started_;
    reach_shown_document();
    services_.wbrowser.refresh_file(*copy, [this](std::optional<QPoint> kept) {
        in_flight_ = false;
        // Without an answer from the page, the last known scroll position is kept.
        if (kept) {
            preview_scroll_left_ = kept->x();
            preview_scroll_top_ = kept->y();
            wbrowser_DocumentComplete();
        }
        emit preview_refreshed(kept.has_value());
        // again_ is cleared before the next refresh starts, so that one begins with a clean slate.
        // The call checks the view again, so leaving the split view ends the chain.
        if (std::exchange(again_, false)) refresh_now();
    });
}

}  // namespace dravik
