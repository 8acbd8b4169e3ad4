#include "app/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTimer>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeView>
#include <QScreen>
#include <QShortcut>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/running_transfer.h"
#include "assist/script_member_files.h"
#include "assist/ui/code_snippets.h"
#include "assist/syntax_colouring.h"
#include "assist/ui/code_completion.h"
#include "assist/ui/completion_wiring.h"
#include "builders/ui/address_pickers.h"
#include "builders/ui/form_builder_dialogs.h"
#include "builders/ui/frm_dropdownmenu.h"
#include "builders/ui/frmjsmenu.h"
#include "builders/ui/ins_form_list.h"
#include "commands/help_commands.h"
#include "commands/quote_commands.h"
#include "commands/tag_move_commands.h"
#include "commands/ui/dialog_interface.h"
#include "commands/ui/editing_commands.h"
#include "commands/ui/quick_table_chooser.h"
#include "dialogs/registered_controls.h"
#include "dialogs/ui/about_box.h"
#include "dialogs/ui/frm_controls.h"
#include "dialogs/ui/ins_applet.h"
#include "dialogs/ui/insert_date.h"
#include "dialogs/ui/insert_named_anchor.h"
#include "dialogs/ui/insimageph.h"
#include "dialogs/ui/insimg.h"
#include "dialogs/ui/link_email.h"
#include "dialogs/ui/linkins.h"
#include "dialogs/ui/metafrm.h"
#include "dialogs/ui/page_properties.h"
#include "dialogs/ui/special_character.h"
#include "dialogs/ui/swap_image_wizard.h"
#include "assist/ui/member_completion.h"
#include "builders/ui/frmdotline.h"
#include "builders/ui/listfrm.h"
#include "editor/tag_navigation_commands.h"
#include "editor/ui/caret_status_label.h"
#include "editor/ui/document_area.h"
#include "editor/ui/document_tab_bar.h"
#include "editor/ui/edit_menu_commands.h"
#include "editor/ui/editbox_handling.h"
#include "editor/ui/file_commands.h"
#include "editor/ui/line_number_gutter.h"
#include "editor/ui/unsaved_work_guard.h"
#include "frames/ui/frame_wizard.h"
#include "inspector/ui/property_panel_wiring.h"
#include "options/ui/frmeditfontlist.h"
#include "options/ui/options_commands.h"
#include "platform/ui/code_editor.h"
#include "shared/page_files.h"
#include "publish/ui/ftp_commands.h"
#include "publish/ui/link_validator_commands.h"
#include "shared/file_replace.h"
#include "tools/ui/createthumb.h"
#include "tools/ui/document_weight_command.h"
#include "tools/ui/frm_areaweave_path.h"
#include "tools/ui/picture_file_loader.h"
#include "shell/font_lists.h"
#include "shell/menu_shortcuts.h"
#include "shell/menu_table.h"
#include "shell/not_available.h"
#include "shared/ui/customize_form.h"
#include "shared/ui/dialog_frame_rules.h"
#include "shared/ui/mouse_over.h"
#include "shared/ui/safecolormap.h"
#include "shell/recent_files.h"
#include "shell/scratch_folder.h"
#include "shell/script_member_tables.h"
#include "shell/tag_dictionary_loader.h"
#include "shell/ui/side_panel.h"
#include "platform/ui/keyboard_ways.h"
#include "platform/ui/menu_row_keyboard_return.h"
#include "platform/ui/web_view.h"
#include "platform/page_reach.h"
#include "editor/preview_copies.h"
#include "editor/recovery_copies.h"
#include "shell/ui/design_geometry.h"
#include "shell/ui/focus_cycle.h"
#include "shell/ui/main_surface.h"
#include "shell/ui/menu_icons.h"
#include "shell/ui/view_tabs.h"
#include "tools/ui/cleanup_commands.h"
#include "tables/ui/table_commands.h"
#include "styles/ui/style_commands.h"
#include "commands/project_commands.h"
#include "commands/ui/template_site_commands.h"
#include "templates/template_engine_services.h"
#include "templates/ui/template_region_commands.h"
#include "shared/ui/widget_update_lock.h"
#include "tools/ui/find_tools.h"
#include "templates/ui/macro_commands.h"
#include "templates/ui/new_doc.h"
#include "templates/ui/new_site.h"
#include "templates/ui/templ_reptable.h"
#include "platform/ui/shell_open.h"
#include "views/ui/external_browser_commands.h"
#include "views/ui/page_click_guard.h"
#include "views/ui/ruler_commands.h"
#include "views/ui/view_hooks.h"
#include "views/ui/view_switches.h"

namespace dravik {

main_window::main_window(std::string program_folder, dravik::prompts& prompts, settings_store& settings,
                         QWidget* parent)
    : QMainWindow(parent),
      program_folder_(std::move(program_folder)),
      prompts_(prompts),
      settings_(settings),
      tags_(make_builtin_tag_dictionary()),
      dispatcher_(bars_, {commands_, *tags_, custom_tags_, menu_font_choice_, prompts_,
                          [this](const html_wrap& wrap) { editing_commands_->execute_menu_html_command(wrap); }}),
      live_area_bar_(new QMenuBar(this)),
      redraw_lock_(make_widget_update_lock()) {
    build_controls();
    start_up();
}

// 12075 × 8415 twips.
QSize main_window::design_window_size() { return {805, 561}; }

// The window's controls as designed, before anything is loaded into them.
void main_window::build_controls() {
    setWindowTitle(QString::fromUtf8(main_window_caption));
    resize(design_window_size());
    live_area_bar_->hide();
    dialogs_ = std::make_unique<dialog_interface>(this, prompts_);
    keep_dialog_frame_rules(*qApp);
    keep_keyboard_ways(*qApp);
    menu_views_ = std::make_unique<menu_bar_views>(bars_, dispatcher_, program_folder_, *menuBar(), *live_area_bar_);
    give_keyboard_back_from(*menuBar());

    surface_ = new main_surface(this, menuicons(), [](QWidget* window) { return is_mouse_over_window(*window); });
    setCentralWidget(surface_);
    surface_->set_dispatch([this](const std::string& name, const std::string& caption) { run_command(name, caption); });
    wbrowser_ = new web_view(surface_);
    // Put away, the preview runs nothing; a view that brings it back shows the page anew.
    wbrowser_->set_ends_page_out_of_sight(true);
    wbrowser_->hide();
    // Every preview, the dialogs' too, may show the program's sample pictures and table drawings.
    web_view::set_program_data(program_data_places(program_folder_));
    // No page is shown the program's own copies of the open pages, nor anything else of its
    // private folders, though a page is shown what its addresses name in other folders.
    std::vector<std::string> private_places = preview_copy_places(program_folder_);
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') private_places.emplace_back(runtime);
    private_places.push_back(recovery_folder());
    web_view::set_private_places(std::move(private_places));
    // Preview copies a crashed run left behind.
    remove_leftover_preview_copies(program_folder_);
    misctab_ = new side_panel(surface_);

    document_area_ = new document_area(surface_, bars_, prompts_, program_folder_, commands_);
    document_area_->hide();
    const auto look = [this] { return dialog_look{windowIcon(), preferences_.dialog_back_color()}; };
    code_snippets_ = new code_snippets(document_area_->editor(), document_area_->documents(), program_folder_,
                                       prompts_, look, commands_);
    document_hooks& document_events = document_area_->documents().hooks();
    document_events.set_editing_controls = [show_editor = document_events.set_editing_controls, this](bool on) {
        show_editor(on);
        surface_->tabs().setEnabled(on);
        misctab_->setEnabled(on);
    };
    document_events.add_recent_file = [this](const std::string& path) { add_recent_file(bars_.SmartMenuXP1, path); };
    wire_code_editing();
    wire_code_completion(menuicons());
    find_tools_ = std::make_unique<find_tools>(find_tool_services{
        this, document_area_->documents(), prompts_, look, [this] { document_area_->bring_editor_forward(); }});
    wire_views();
    proptab_ = add_property_panel({*surface_, *misctab_, *document_area_, *editing_, *tags_, inspector_, prompts_,
                                   editdialog_, menuicons(), [this] { return choose_colour(); }});
    side_handlers_ = add_side_panel_handlers(
        {*misctab_, *document_area_, *editing_, *tags_, inspector_, redraw_lock_, *this, prompts_});
    side_handlers_.pages->set_site_new(
        [this] { dialogs_->show("new_site", "New Site", dialog_showing::modeless); });
    edit_commands_ = std::make_unique<edit_menu_commands>(
        edit_menu_services{this, document_area_->documents(), prompts_, look,
                           [this] { document_area_->editor().setFocus(); }, [this] { return find_tools_->dialog(); }},
        commands_);
    editing_commands_ = std::make_unique<editing_commands>(
        editing_command_services{document_area_->documents(), hand_over_, [this] { document_area_->editor().setFocus(); },
                                 menu_font_choice_, prompts_, [this] { edit_commands_->comment_prompt(hand_over_); },
                                 editdialog_, surface_, *dialogs_, settings_, program_folder_,
                                 [this] {
                                     raise();
                                     activateWindow();
                                     document_area_->bring_editor_forward();
                                 }},
        commands_);
    register_tag_navigation_commands(commands_, document_area_->documents(), *tags_);
    register_tag_move_commands(commands_, document_area_->documents(), *tags_);
    register_quote_commands(commands_, document_area_->documents());
    register_help_commands(commands_, program_folder_, shell_open);
    // The second Redo key every Linux editor knows; the menu item shows Ctrl+Y.
    auto* redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this);
    connect(redo, &QShortcut::activated, this, [this] { run_command("mnuredo_click"); });
    file_commands_ = std::make_unique<file_commands>(*this, document_area_->documents(), document_area_->editor(),
                                                     editdialog_, prompts_, program_folder_, look, commands_);
    options_commands_ = std::make_unique<options_commands>(
        program_folder_, prompts_, settings_, look,
        options_reloads{[this] { load_custom_tags_menu(); }, [this] { load_syntax_coloring(); },
                        [this] { apply_menu_shortcuts(bars_, program_folder_); }, [this] { load_editor_preferences(); },
                        [this] { load_external_browsers(settings_, bars_.SmartMenuXP1, external_browser_paths_); }},
        *dialogs_);
    register_font_list_dialog(*dialogs_, {settings_, prompts_, look, [this] { load_font_list(settings_, bars_.SmartMenuXP2); }});
    cleanup_commands_ = std::make_unique<cleanup_commands>(document_area_->documents(), *tags_,
                                                           editing_->switches().suppress_editor_events,
                                                           &document_area_->editor(), prompts_, look, *dialogs_);
    ftp_commands_ = std::make_unique<ftp_client_commands>(ftp_window_services{prompts_, look, program_folder_, {}},
                                                          *dialogs_);
    register_table_dialogs(*dialogs_, {document_area_->documents(), hand_over_, prompts_, editdialog_, program_folder_, look,
                                       [this] { return choose_safe_colour(); },
                                       table_image_styles(program_folder_)});
    register_about_box(*dialogs_);
    register_special_character_dialog(*dialogs_, [this, look] {
        return special_character_services{prompts_, hand_over_, program_folder_, look()};
    });
    const auto link_services = [this, look] {
        return linkins_services{document_area_->documents(), hand_over_, editdialog_, look(),
                                [this] { document_area_->editor().show(); }};
    };
    register_link_dialog(*dialogs_, link_services);
    const auto image_services = [this, look] {
        return insimg_services{document_area_->documents(), hand_over_, editdialog_, settings_, image_dialog_scripts_,
                               look(),
                               [this] { return choose_safe_colour(); },
                               [this] { document_area_->editor().show(); }, prompts_};
    };
    register_image_dialog(*dialogs_, image_services);
    register_form_builder_dialogs(*dialogs_, [this, look, image_services] {
        return form_builder_services{document_area_->documents(), hand_over_, prompts_, look(), program_folder_,
                                     link_address_picker(*dialogs_, hand_over_),
                                     image_address_picker(image_services, form_image_picker_mode),
                                     [this] { document_area_->editor().show(); }};
    });
    register_swap_image_wizards(*dialogs_, [this, look, image_services, link_services] {
        return swap_image_services{document_area_->documents(), hand_over_, prompts_, *tags_, look(), image_services,
                                   link_services, [this] { document_area_->editor().show(); }};
    });
    register_applet_dialog(*dialogs_, [this, look] {
        return ins_applet_services{document_area_->documents(), hand_over_, editdialog_, look(),
                                   [this] { document_area_->editor().show(); }};
    });
    // This desktop keeps no register of components: the list stays empty and a class ID is typed.
    register_component_dialog(*dialogs_, [this, look] {
        return frm_controls_services{hand_over_, prompts_, look(), [] {
                                         return enum_registered_controls(no_control_registry{}, server_file_exists);
                                     }};
    });
    register_frame_wizard(*dialogs_, [this, look] {
        return frame_wizard_services{document_area_->documents(), hand_over_, *dialogs_, look()};
    });
    register_style_dialogs(*dialogs_, {document_area_->documents(), hand_over_, prompts_, *tags_, program_folder_, look,
                                       [this] { return choose_safe_colour(); },
                                       image_services});
    register_list_wizard(*dialogs_, [this, look, image_services] {
        return list_wizard_services{document_area_->documents(), hand_over_, prompts_, look(), program_folder_,
                                    image_services};
    });
    register_line_wizard(*dialogs_, [this, look] {
        return line_wizard_services{document_area_->documents(), hand_over_, prompts_, look(), program_folder_,
                                    [this] { return choose_safe_colour(); }};
    });
    dialogs_->register_dialog("safecolormap", [this, look](QWidget* owner, const dialog_parameters&) -> QWidget* {
        return new safecolormap({hand_over_, prompts_, look(), program_folder_}, owner);
    });
    // Insert > Date, whose dates every save brings up to date, e-mail link, anchor, meta data, placeholder.
    open_documents& documents = document_area_->documents();
    register_insert_date_dialog(*dialogs_, [this, &documents, look] {
        return insert_date_services{documents, hand_over_, look(), read_local_clock};
    });
    connect_autodate_refresh(documents.hooks(), documents, *dialogs_, read_local_clock);
    register_email_link_dialog(*dialogs_, [this, &documents, look] {
        return link_email_services{documents, hand_over_, look(), [this] { views_->sync_caret_from_design_view(); },
                                   [this] { document_area_->editor().show(); }};
    });
    const auto small_inserts = [this, &documents, look] {
        return small_insert_services{documents, hand_over_, look(), [this] { return choose_safe_colour(); }};
    };
    // Insert > DHTML Menu and Insert > Dropdown Menu.
    register_dhtml_menu_dialog(*dialogs_, [this, &documents, look] {
        return frmjsmenu_services{documents, hand_over_, *dialogs_, look(), [this] { return choose_safe_colour(); }};
    });
    register_dropdown_menu_dialog(*dialogs_, [this, &documents, look] {
        return frm_dropdownmenu_services{documents, hand_over_, prompts_, program_folder_, look(),
                                         [this] { return choose_safe_colour(); }};
    });
    register_named_anchor_dialog(*dialogs_, small_inserts);
    register_meta_dialog(*dialogs_, small_inserts);
    register_image_placeholder_dialog(*dialogs_, small_inserts);
    register_option_list_wizard(*dialogs_, [this, &documents, look] {
        return option_list_services{documents, hand_over_, look(), program_folder_};
    });
    register_page_properties_dialog(*dialogs_, [this, &documents, look, image_services] {
        return page_properties_services{
            documents, hand_over_, prompts_, editdialog_, *tags_, program_folder_, look(),
            [this] { return choose_safe_colour(); },
            image_services};
    });
    template_site_commands_ = std::make_unique<template_site_commands>(
        template_site_command_services{this, editing_commands_->edit(), file_commands_->files(), prompts_,
                                       program_folder_, look, template_engine_services(), *dialogs_},
        commands_);
    project_commands_ = std::make_unique<project_commands>(
        project_command_services{document_area_->documents(), file_commands_->files(), editdialog_, prompts_, hand_over_},
        commands_);
    connect_new_document_chooser(document_area_->documents().hooks(), this, [this, look] {
        return new_doc_services{program_folder_, prompts_, editdialog_, look()};
    });
    register_new_site_dialog(*dialogs_, [this, look] { return new_site_services{program_folder_, prompts_, look()}; });
    register_repeated_table_dialog(*dialogs_, [this, look] {
        return repeated_table_services{document_area_->documents(), hand_over_, prompts_, look()};
    });
    template_region_commands_ = std::make_unique<template_region_commands>(
        template_region_services{this, document_area_->documents(), prompts_, hand_over_, editing_->switches(),
                                 redraw_lock_, look},
        commands_);
    link_validator_ = std::make_unique<link_validator_commands>(
        [this, look](link_check_settings& settings) {
            return link_validator_services{document_area_->documents(), file_commands_->files(), *tags_, prompts_,
                                           look(), program_folder_, settings, {}, [this] {
                                               raise();
                                               activateWindow();
                                               document_area_->editor().setFocus();
                                               editing_->show_caret_position();
                                           }};
        },
        *dialogs_);
    page_weight_ = std::make_unique<document_weight_command>(
        [this, look] {
            return document_weight_services{document_area_->documents(), prompts_, look(),
                                            [this](const std::string& path, std::string_view text) {
                                                const clscodewindow* shown = document_area_->documents().shown_document();
                                                const file_write_result written =
                                                    write_page_file(path, text, shown ? shown->encoding : page_encoding{});
                                                return written.ok ? std::string() : "the file could not be written: " + written.error;
                                            }};
        },
        *dialogs_);
    register_thumbnail_wizard(*dialogs_, [this, look] {
        return createthumb_services{
            prompts_, look(), hand_over_,
            [this] { return choose_safe_colour(); },
            load_picture_file};
    });
    register_image_map_dialog(*dialogs_, settings_, prompts_, look, shell_open);
    register_image_map_command(commands_, {settings_, prompts_, shell_open, [this] {
                                               dialogs_->show(areaweave_dialog, areaweave_dialog_caption, dialog_showing::modal);
                                           }});
    add_focus_cycle_keys(*this, {{[this] { return static_cast<QWidget*>(&document_area_->editor()); },
                                  [this] { return static_cast<QWidget*>(&editing_commands_->title_box().txt_pagetitle()); },
                                  [this] { return static_cast<QWidget*>(&misctab_->tag_tree()); },
                                  [this] { return static_cast<QWidget*>(proptab_); },
                                  [this] { return static_cast<QWidget*>(&surface_->tabs()); },
                                  [this] { return static_cast<QWidget*>(&document_area_->tabs()); }},
                                 &document_area_->tabs(),
                                 [this] {
                                     // The preview hides the side panel: the code view shows it again.
                                     if (!misctab_->isVisible() && surface_->tabs().isEnabled())
                                         surface_->tabs().setCurrentIndex(0);
                                     misctab_->setCurrentIndex(0);
                                     // The tree fills on Refresh; reached by its key, it shows the page at once.
                                     QAbstractItemModel* tags = misctab_->tag_tree().model();
                                     if (!tags || tags->rowCount() == 0) misctab_->refresh_button().click();
                                 },
                                 [this] { return static_cast<QWidget*>(&misctab_->tag_tree()); }});
    macro_commands_ = std::make_unique<macro_commands>(
        macro_services{this, &document_area_->editor(), document_area_->documents(), editing_->hooks(), editdialog_,
                       prompts_, look},
        commands_);
}

// The start-up sequence, step by step in its fixed order. A data file that cannot be read is
// told once and start-up goes on with what it has.
void main_window::start_up() {
    // Desktop composition has no switch here. The hidden browser starts when a view first shows a
    // page: started here, its processes held the window up for half a second on a quiet machine.
    report(load_tag_attributes_xml(*tags_, program_folder_));
    load_menus();
    surface_->load_ruler_settings(settings_, bars_.SmartMenuXP1, 0);
    load_external_browsers(settings_, bars_.SmartMenuXP1, external_browser_paths_);
    document_area_->show();
    report(load_tag_attributes_list(*tags_, program_folder_));
    init_editor_settings();
    colouring_->colorize_visible();
    init_javascript_tables(member_tables_);
    report(check_script_member_files(program_folder_));
    report(load_tag_explanations(*tags_, program_folder_));
    document_area_->gutter().drawnumbers();
    quick_table_chooser_hook();
    document_area_->documents().new_untitled_document();
    customize_form(*this, {windowIcon(), preferences_.dialog_back_color()});
    proptab_->restore_look();
    misctab_->reduce_to_tag_tree_page();
    document_area_->gutter().drawnumbers();
    editing_->show_caret_position();
}

// The editor and panel block of start-up: preferences, layout, styles, menus filled from the
// settings, toolbar pictures.
void main_window::init_editor_settings() {
    load_editor_preferences();
    surface_->watch_preferences(preferences_);
    surface_->set_relaid([this] { place_editing_controls(); });
    surface_->scale_main_window();
    load_syntax_coloring();
    load_recent_files(settings_, bars_.SmartMenuXP1);
    load_custom_tags_menu();
    surface_->toolbar().set_toolbar_icons(menuicons(), menuicons());
    surface_->tabs().set_pictures(menuicons(), menuicons());
}

// The side panel beside the editor, the caret label under the tabs, and the editor, gutter,
// document tabs and browser as the current view places them: at the places the scaled layout gives.
void main_window::place_editing_controls() {
    const main_window_layout& places = surface_->layout();
    editing_->caret_label().setGeometry(on_surface(places.lblcoord));
    editing_commands_->title_box().setGeometry(on_surface(page_title_place(places)));
    misctab_->setGeometry(on_surface(places.misctab));
    views_->lay_out_again();
    proptab_->place(places);
}

// The views over the editing area, the live-area sizes and the rulers.
void main_window::wire_views() {
    views_ = new view_switches({*this, *surface_, *wbrowser_, *document_area_, editing_->caret_label(), *live_area_bar_,
                                bars_.SmartMenuXP1, prompts_, settings_, program_folder_,
                                shell_open},
                               commands_);
    new ruler_commands(surface_->ruler_horiz(), surface_->ruler_verti(), bars_.SmartMenuXP1, *wbrowser_,
                       [this] { views_->mnurulervisible_click(); }, commands_);
    // After the rulers, whose unit-copy flags a click clears first.
    new page_click_guard(*wbrowser_, prompts_);
    register_external_browser_commands(commands_, {*document_area_, external_browser_paths_, program_folder_, prompts_});
    connect_view_hooks(*views_, document_area_->documents().hooks(), editing_->hooks());
}

// The chooser's pop-up lives as long as the window; it takes the keys itself while it is up.
void main_window::quick_table_chooser_hook() {
    quick_table_ = std::make_unique<quick_table_chooser>(this);
    register_quick_table_command(commands_, editing_commands_->edit(), *quick_table_);
}

picture_lookup main_window::menuicons() const {
    return [folder = program_folder_](const std::string& key) { return menu_icon(folder, key); };
}

bool main_window::choose_safe_colour() {
    safecolormap chooser({hand_over_, prompts_, {windowIcon(), preferences_.dialog_back_color()}, program_folder_}, this);
    return chooser.choose();
}

std::string main_window::choose_colour() {
    return choose_safe_colour() ? hand_over_.last_inserted_text : std::string();
}

// The editor's key handling with the colouring of what is typed, the caret status and the gutter colour.
void main_window::wire_code_editing() {
    editing_ = std::make_unique<editbox_handling>(*document_area_, *tags_, prompts_, *surface_);
    colouring_ = std::make_unique<syntax_colouring>(document_area_->editor(), *tags_, syntax_styles_,
                                                    editing_->switches().suppress_editor_events);
    editing_->hooks().colorize_tag_at_caret = [this](std::size_t caret, int caret_tag_index) {
        return colouring_->colorize_tag_at_caret(static_cast<std::ptrdiff_t>(caret), caret_tag_index);
    };
    document_hooks& document_events = document_area_->documents().hooks();
    document_events.colorize_visible = [this] { colouring_->colorize_visible(); };
    document_events.colour_as_shown = [this] { colouring_->colour_as_shown(); };
    document_events.set_color_syntax_range = [this](std::size_t first, std::size_t last) {
        colouring_->set_color_syntax_range(static_cast<std::ptrdiff_t>(first), static_cast<std::ptrdiff_t>(last));
    };
    const auto paint_editing_area = [this] {
        document_area_->gutter().set_back_colour(preferences_.colours().gutter_back);
        document_area_->editor().set_paper(preferences_.colours().editbox_back);
    };
    paint_editing_area();
    connect(&preferences_, &editor_preferences::colours_changed, this, paint_editing_area);
}

// The completion list over the editor and the closing of tags, on the key handling's hooks.
void main_window::wire_code_completion(const picture_lookup& pictures) {
    completion_services services{
        *tags_,
        attribute_classes_,
        editing_->attribute_lists(),
        editing_->completion(),
        editdialog_,
        pictures,
        [this] { return choose_colour(); },
        [this] {
            const clscodewindow* shown = document_area_->documents().shown_document();
            return shown ? shown->FILENAME : std::string();
        },
        [this](const merged_edit& step, const std::string& caption) { editing_->hooks().push_undo_record(step, caption); },
    };
    completion_ = std::make_unique<code_completion>(document_area_->editor(), *surface_, std::move(services),
                                                    editing_->switches());
    connect_code_completion(editing_->hooks().completion, *completion_);
    member_sources_ = std::make_unique<script_member_sources>(member_tables_, program_folder_);
    members_ = std::make_unique<member_completion>(document_area_->editor(), *completion_, *member_sources_);
    connect_member_hooks(editing_->hooks().completion, *members_);
    document_area_->documents().hooks().shown_document_changed = [this] {
        completion_->hide_list_and_explanation();
        // The side panel's tree and rows were read from the text that was shown: they go with it.
        if (side_handlers_.tags) side_handlers_.tags->document_switched();
        if (proptab_) proptab_->empty();
    };
    const auto colours = [this] { completion_->set_colours(preferences_.colours()); };
    colours();
    connect(&preferences_, &editor_preferences::colours_changed, this, colours);
}

// The editing area goes first: its last events must not reach the key handling already gone. Only
// the colouring and the file commands go before it, as they take back from its editor and its
// documents what they gave them.
main_window::~main_window() {
    colouring_.reset();
    file_commands_.reset();
    delete document_area_;
}

void main_window::show_after_start_up() {
    // Restored, the window stands at its design size in the middle of the screen; it opens maximised.
    if (const QScreen* on = screen()) {
        const QRect area = on->availableGeometry();
        const QSize restored = design_window_size().boundedTo(area.size());
        setGeometry(QRect(area.center() - QPoint(restored.width() / 2, restored.height() / 2), restored));
    }
    showMaximized();
    // The window takes the keyboard from the splash window shown before it.
    activateWindow();
    if (document_area_->isVisible()) document_area_->editor().setFocus();
    // Asked from the event loop once the start-up is over; the splash window gives way to it.
    QTimer::singleShot(0, this, [this] { file_commands_->guard().offer_recovery(); });
}

// A bad data file costs its own menu items, never the window.
void main_window::load_menus() {
    build_menus(bars_, program_folder_);
    try {
        load_font_list(settings_, bars_.SmartMenuXP2);
    } catch (const std::exception& error) {
        prompts_.show(error.what());
    }
}

void main_window::load_syntax_coloring() {
    report(dravik::load_syntax_coloring(program_folder_ + "configuration/html_syntax_coloring.xml", *tags_,
                                        syntax_styles_));
}

void main_window::load_custom_tags_menu() {
    try {
        custom_tags_.load_custom_tags_menu(program_folder_, bars_.SmartMenuXP3);
    } catch (const std::exception& error) {
        prompts_.show(error.what());
    }
}

void main_window::load_editor_preferences() {
    report(dravik::load_editor_preferences(program_folder_ + "configuration/pref.xml", preferences_));
    // The gutter keeps its own colour through the dialog look.
    customize_form(*this, {windowIcon(), preferences_.dialog_back_color()});
    proptab_->restore_look();
}

void main_window::close_over_modal_windows() {
    if (closing_) return;  // the exit's own questions are up
    if (any_transfer_running(*this) &&
        prompts_.message_box("A transfer is running. Stop it and close?", message_buttons::yes_no,
                             message_icon::question) != message_answer::yes)
        return;
    stop_all_transfers(*this);
    // A window that will not go (its transfer's clean-up hanging) keeps the program open.
    close_once_nothing_is_modal(std::chrono::steady_clock::now() + std::chrono::minutes(1), nullptr);
}

void main_window::close_once_nothing_is_modal(std::chrono::steady_clock::time_point deadline,
                                              const QPointer<QWidget>& cancelled) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == this) {
        close();
        return;
    }
    if (std::chrono::steady_clock::now() > deadline) return;
    // One window at a time, the next once the last is gone: the code that opened the FTP window
    // waits on it from inside its server list, which it then closes itself, and a window deleted
    // under code still running in it would take that code's memory with it. The FTP window goes
    // once its transfer has stopped.
    QPointer<QWidget> waited = cancelled;
    if (!waited) {
        waited = modal;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    QTimer::singleShot(50, this, [this, deadline, waited] { close_once_nothing_is_modal(deadline, waited); });
}

void main_window::closeEvent(QCloseEvent* event) {
    // A close box or an ending signal while a search reads the pages: they close once it has ended.
    if (text_readers& readers = document_area_->documents().text_editor().readers(); readers.held()) {
        event->ignore();
        readers.after_reading([this] { close(); });
        return;
    }
    closing_ = true;
    const struct ended {
        bool& flag;
        ~ended() { flag = false; }
    } closing{closing_};
    // An open quick-table chooser ends its wait as cancelled before any document goes.
    quick_table_->Destroy();
    // A running upload, download or check is stopped only once the user agrees; a termination
    // request (a logout) stops it without a question, nobody being there to answer.
    const bool ending_on_request = file_commands_->guard().ending_on_request();
    if (!ending_on_request && any_transfer_running(*this) &&
        prompts_.message_box("A transfer is running. Stop it and close?", message_buttons::yes_no,
                             message_icon::question) != message_answer::yes) {
        event->ignore();
        return;
    }
    // The exit dialog comes before anything is torn down, so that it can still stop the exit.
    if (!file_commands_->confirm_exit()) {
        event->ignore();
        return;
    }
    stop_all_transfers(*this);
    document_area_->documents().close_all_documents(true);
    save_recent_files(bars_.SmartMenuXP1, settings_);
    settings_.sync();
    empty_scratch_folder(program_folder_ + "tabledesigner/temp/");
    event->accept();
    // Tool windows left open (document information and the like) must not keep the program alive.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void main_window::run_command(const std::string& name, const std::string& caption) {
    const command_registry::command* command = commands_.find(name);
    if (!command) {
        if (!caption.empty()) tell_not_available(prompts_, caption);
        return;
    }
    try {
        (*command)();
    } catch (const std::exception& e) {
        prompts_.show(e.what(), message_icon::warning);
    }
}

void main_window::report(const load_report& report) {
    if (!report.ok) prompts_.show(report.message, message_icon::warning);
}

}  // namespace dravik
