// The code, design, code-and-preview and preview views of the main window: the switches and their
// commands, the browser's document-complete handling, the live-area sizes and the ruler mark's
// effect on the preview, with every control placed from the layout model; and the mapping of the
// design view's selection to the code.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/prompts.h"
#include "shell/command_registry.h"
#include "views/live_area.h"
#include "views/preview_copy.h"
#include "views/view_layout.h"

class QWidget;

namespace dravik {

class document_area;
class main_surface;
class menu_bar_model;
class settings_store;
class web_view;

struct view_services {
    // The window whose controls the views show and hide; the optional ones (the property frame,
    // the toolbar's scroll buttons) are found by name once they exist.
    QWidget& window;
    main_surface& surface;
    web_view& wbrowser;
    document_area& documents;
    QWidget& caret_label;
    QWidget& live_area_bar;
    menu_bar_model& first_bar;
    dravik::prompts& prompts;
    const settings_store& settings;
    std::string program_folder;
    // The desktop's opening of a file.
    std::function<bool(const std::string&)> shell_open;
};

class view_switches : public QObject {
    Q_OBJECT
public:
    // Registers the switches, the View commands, the default-browser preview, the live-area
    // sizes and the toolbar and property marks in `commands`.
    view_switches(view_services services, command_registry& commands);

    int view_mode() const { return state_.view_mode; }
    const view_state& state() const { return state_; }

    void switch_to_code_view();
    void switch_to_split_view();
    void switch_to_preview_view();
    // The editor's text written into the page the browser holds, in design mode, without a file
    // or a navigation; the editor and gutter give way to it and the ruler settings apply again.
    void switch_to_design_view();
    // Puts the editor's caret where the design view's selection starts; with no selection, or a
    // page that does not answer, the caret stays.
    void sync_caret_from_design_view();
    void mnuswitchviews_click();
    void preview_in_default_browser();
    // The desktop's opening of a file, for those that stand in for the desktop.
    void set_shell_open(std::function<bool(const std::string&)> shell_open) { services_.shell_open = std::move(shell_open); }
    // The ruler mark as it stands: shows or hides the rulers in the preview.
    void mnurulervisible_click();

    // Places every control again from the window's current layout: after a resize.
    void lay_out_again();
    // Whether a document is open to show in the editor and gutter.
    void set_editing_controls(bool on);
    // The browser's document-complete handling: design mode outside the preview views.
    void wbrowser_DocumentComplete();
    // The text changed: in the code-and-preview view the preview follows once typing pauses.
    void text_changed();
    // The refresh the pause starts: rewrites the preview now, or once more after the one under way.
    void refresh_now();
    // The shown document was closed: its page ends at once, and the preview views show the
    // document shown next.
    void document_closed();

    // The pause after which the preview follows the text. A refresh whose page does not answer is
    // stopped by the browser (web_view::limits()), so the next change tries again.
    static constexpr std::chrono::milliseconds refresh_pause{300};
    // Refreshes started so far, for those who watch the preview follow the text.
    int refreshes_started() const { return refreshes_started_; }
    bool refresh_in_flight() const { return in_flight_; }
    int preview_scroll_top() const { return preview_scroll_top_; }
    int preview_scroll_left() const { return preview_scroll_left_; }

signals:
    // A live refresh finished: the page was rewritten (true) or gave up (false).
    void preview_refreshed(bool rewritten);
    // The design view's page holds the text in design mode (true), or could not be written.
    void design_view_written(bool written);

private:
    void register_commands(command_registry& commands);
    void apply_places();
    // The shown document's preview copy written from the editor, or nothing after telling why
    // (unless `told` says it was told already; a write that works clears it).
    std::optional<std::string> write_copy(copy_reader reader, bool& told);
    // The start both preview views share (view_switches.cpp); false when nothing is shown.
    bool show_preview_copy(int tab);
    // The shown document's folder, or its site's root, is what its page may read.
    void reach_shown_document();
    void apply_live_area(const live_area_reading& read);
    void toggle_mark(bool& mark, const char* control);

    view_services services_;
    view_state state_;
    QTimer pause_;
    bool in_flight_ = false;
    bool again_ = false;
    int refreshes_started_ = 0;
    int preview_scroll_top_ = 0;
    int preview_scroll_left_ = 0;
    bool told_live_area_file_ = false;
    bool told_refresh_write_ = false;
    bool editing_ = false;
    bool toolbar_mark_ = true;
    bool property_mark_ = true;
};

}  // namespace dravik
