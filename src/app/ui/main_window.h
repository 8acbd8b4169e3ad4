// The editor's main window.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <chrono>
#include <memory>
#include <string>

#include "assist/script_members.h"
#include "assist/syntax_colouring.h"
#include "inspector/inspector_state.h"
#include "inspector/ui/side_panel_wiring.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "platform/ui/blocked_close_requests.h"
#include "shared/attribute_classes.h"
#include "shared/common_file_dialog.h"
#include "shared/event_scripts.h"
#include "shared/hand_over_values.h"
#include "shared/window_update_lock.h"
#include "shared/tag_dictionary.h"
#include "shell/command_registry.h"
#include "shell/custom_tags.h"
#include "shell/editor_preferences.h"
#include "shell/external_browsers.h"
#include "shell/menu_bars.h"
#include "shell/menu_dispatch.h"
#include "shell/script_member_tables.h"
#include "shell/syntax_styles.h"
#include "shell/ui/picture_lookup.h"
#include "shell/ui/menu_bar_views.h"
#include "shell/ui/picture_lookup.h"

class QMenuBar;

namespace dravik {

class cleanup_commands;
class dialog_interface;
class code_completion;
class member_completion;
class code_snippets;
class document_area;
class edit_menu_commands;
class editing_commands;
class editbox_handling;
class file_commands;
class find_tools;
class ftp_client_commands;
class link_validator_commands;
class document_weight_command;
class macro_commands;
class main_surface;
class ruler_commands;
class property_panel;
class quick_table_chooser;
class options_commands;
class side_panel;
class template_site_commands;
class project_commands;
class template_region_commands;
class view_switches;
class web_view;

// The main window's caption.
inline constexpr const char* main_window_caption = "Free Velmora 1.5 - Nimbrel Software";

class main_window : public QMainWindow {
    Q_OBJECT
public:
    // `program_folder` ends with "/" and holds configuration/ and icons/. Start-up goes on past
    // a data file that cannot be read, which is told through `prompts`.
    main_window(std::string program_folder, prompts& prompts, settings_store& settings, QWidget* parent = nullptr);
    ~main_window() override;

    menu_bars& bars() { return bars_; }
    // Every dialog and tool window by its system name: register windows here, show them by name.
    dialog_interface& dialogs() { return *dialogs_; }
    command_registry& commands() { return commands_; }
    menu_bar_views& menu_views() { return *menu_views_; }
    QMenuBar& live_area_bar() { return *live_area_bar_; }
    document_area& documents_area() { return *document_area_; }
    editbox_handling& code_editing() { return *editing_; }
    code_completion& completion() { return *completion_; }
    file_commands& file_menu() { return *file_commands_; }
    find_tools& find_and_replace() { return *find_tools_; }
    options_commands& options() { return *options_commands_; }
    editing_commands& editing() { return *editing_commands_; }
    ftp_client_commands& ftp_commands() { return *ftp_commands_; }
    template_site_commands& template_site() { return *template_site_commands_; }
    project_commands& projects() { return *project_commands_; }
    // The one lock on the main window's redrawing.
    window_update_lock& redraw_lock() { return redraw_lock_; }
    link_validator_commands& link_validator() { return *link_validator_; }
    document_weight_command& page_weight() { return *page_weight_; }
    macro_commands& macros() { return *macro_commands_; }
    quick_table_chooser& quick_table() { return *quick_table_; }
    // The one file dialog of the main window (`editdialog`).
    common_file_dialog& editdialog() { return editdialog_; }
    main_surface& surface() const { return *surface_; }
    const editor_preferences& preferences() const { return preferences_; }
    const syntax_style_tables& syntax_styles() const { return syntax_styles_; }
    // The colouring of the code editor, for everything that puts markup into it.
    syntax_colouring& colouring() { return *colouring_; }
    const external_browser_table& external_browser_paths() const { return external_browser_paths_; }
    side_panel& side_panel_tabs() const { return *misctab_; }
    property_panel& property_tabs() const { return *proptab_; }
    const side_panel_handlers& side_panel_handling() const { return side_handlers_; }
    inspector_state& inspector_values() { return inspector_; }
    // The hidden browser the views show their pages in; it starts with the first of them.
    web_view& hidden_browser() const { return *wbrowser_; }
    view_switches& views() const { return *views_; }
    const js_member_tables& member_tables() const { return member_tables_; }

    // Shows the window maximised with the code editor focused: the last step of start-up.
    void show_after_start_up();

    // The size the window has when it is not maximised.
    static QSize design_window_size();

    // Reread the style, preference and custom-tag files, as after the options dialog saved them.
    void load_syntax_coloring();
    void load_custom_tags_menu();
    void load_editor_preferences();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_controls();
    void start_up();
    void init_editor_settings();
    void place_editing_controls();
    void quick_table_chooser_hook();
    picture_lookup menuicons() const;
    // Shows the colour chooser over the window: true when a colour was chosen, its texts then in
    // the hand-over values.
    bool choose_safe_colour();
    // The colour chooser's answer as "#RRGGBB", "" when cancelled.
    std::string choose_colour();
    void load_menus();
    void wire_code_editing();
    void wire_code_completion(const picture_lookup& pictures);
    void wire_views();
    // Calls a registered command; one not registered yet says so, naming `caption` (the
    // program's own calls, with none, stay quiet), and an error it raises is shown, never ending
    // the program.
    void run_command(const std::string& name, const std::string& caption = "");
    void report(const load_report& report);
    // The window manager's close box while a modal window (the FTP window over its server list)
    // stands over the window: a running transfer is stopped only once the user agrees, the modal
    // windows close, and the ordinary closing goes on.
    void close_over_modal_windows();
    // Cancels the topmost modal window and waits until it is gone, then the next, up to
    // `deadline`; closes the window once none is left. `cancelled` is the one told to go and not
    // gone yet.
    void close_once_nothing_is_modal(std::chrono::steady_clock::time_point deadline, const QPointer<QWidget>& cancelled);

    std::string program_folder_;
    dravik::prompts& prompts_;
    settings_store& settings_;
    std::unique_ptr<tag_dictionary> tags_;
    menu_bars bars_;
    command_registry commands_;
    std::unique_ptr<dialog_interface> dialogs_;
    custom_tags custom_tags_;
    menu_font_choice menu_font_choice_;
    menu_dispatcher dispatcher_;
    QMenuBar* live_area_bar_;
    std::unique_ptr<menu_bar_views> menu_views_;
    document_area* document_area_ = nullptr;
    std::unique_ptr<find_tools> find_tools_;
    std::unique_ptr<edit_menu_commands> edit_commands_;
    std::unique_ptr<editing_commands> editing_commands_;
    common_file_dialog editdialog_{prompts_};
    std::unique_ptr<file_commands> file_commands_;
    std::unique_ptr<options_commands> options_commands_;
    std::unique_ptr<ftp_client_commands> ftp_commands_;
    std::unique_ptr<template_site_commands> template_site_commands_;
    std::unique_ptr<project_commands> project_commands_;
    std::unique_ptr<template_region_commands> template_region_commands_;
    window_update_lock redraw_lock_;
    std::unique_ptr<link_validator_commands> link_validator_;
    std::unique_ptr<document_weight_command> page_weight_;
    std::unique_ptr<macro_commands> macro_commands_;
    std::unique_ptr<quick_table_chooser> quick_table_;
    code_snippets* code_snippets_ = nullptr;
    editor_preferences preferences_;
    syntax_style_tables syntax_styles_;
    // The key handling's switches go to the colouring and the completion list too, so the
    // handling outlives them.
    std::unique_ptr<editbox_handling> editing_;
    std::unique_ptr<syntax_colouring> colouring_;
    attribute_classes attribute_classes_{program_folder_};
    hand_over_values hand_over_;
    // The image dialog's event scripts, met again at every use of it.
    event_scripts image_dialog_scripts_;
    std::unique_ptr<code_completion> completion_;
    std::unique_ptr<script_member_sources> member_sources_;
    std::unique_ptr<member_completion> members_;
    std::unique_ptr<cleanup_commands> cleanup_commands_;
    external_browser_table external_browser_paths_;
    main_surface* surface_ = nullptr;
    web_view* wbrowser_ = nullptr;
    view_switches* views_ = nullptr;
    side_panel* misctab_ = nullptr;
    inspector_state inspector_;
    property_panel* proptab_ = nullptr;
    side_panel_handlers side_handlers_;
    js_member_tables member_tables_;
    // Whether the window's own closing runs (its questions are up).
    bool closing_ = false;
    blocked_close_requests close_requests_{*this, [this] { close_over_modal_windows(); }};
};

}  // namespace dravik
