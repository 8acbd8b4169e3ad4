// The editor's main window.
#pragma once

#include <QMainWindow>

#include <memory>
#include <string>

#include "platform/settings_store.h"
#include "shared/tag_dictionary.h"
#include "shell/command_registry.h"
#include "shell/editor_preferences.h"
#include "shell/external_browsers.h"
#include "shell/menu_bars.h"
#include "shell/syntax_styles.h"

namespace dravik {

class main_surface;
class prompts;

// The main window's caption.
inline constexpr const char* main_window_caption = "Free Velmora 1.5 - Nimbrel Software";

class main_window : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up steps on the data files of `program_folder` (ending with "/"); what
    // cannot be read is told through `prompts`, and start-up goes on.
    main_window(prompts& prompts, std::string program_folder, QWidget* parent = nullptr);
    ~main_window() override;

    main_surface& surface() const { return *surface_; }
    menu_bars& bars() { return bars_; }
    command_registry& commands() { return commands_; }
    const editor_preferences& preferences() const { return preferences_; }
    const syntax_style_tables& syntax_styles() const { return syntax_styles_; }
    const external_browser_table& external_browser_paths() const { return external_browser_paths_; }

    // The factor for the screen the window stands on.
    double get_screen_scale_factor() const;

    // Rereads the style and preference files, as after the options dialog saved them.
    void load_syntax_coloring();
    void load_editor_preferences();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Calls a registered command; a command not registered does nothing, and an error it raises
    // is shown, never ending the program.
    void run_command(const std::string& name);
    void report(const load_report& report);

    prompts& prompts_;
    std::string program_folder_;
    settings_store settings_;
    tag_dictionary dictionary_;
    menu_bars bars_;
    command_registry commands_;
    editor_preferences preferences_;
    syntax_style_tables syntax_styles_;
    external_browser_table external_browser_paths_;
    main_surface* surface_ = nullptr;
};

}  // namespace dravik
