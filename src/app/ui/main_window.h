// The editor's main window.
#pragma once

#include <QMainWindow>

#include <memory>
#include <string>

#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "shared/tag_dictionary.h"
#include "shell/command_registry.h"
#include "shell/custom_tags.h"
#include "shell/menu_bars.h"
#include "shell/menu_dispatch.h"
#include "shell/ui/menu_bar_views.h"

class QMenuBar;

namespace dravik {

class document_area;

// The main window's caption.
inline constexpr const char* main_window_caption = "Free Velmora 1.5 - Nimbrel Software";

class main_window : public QMainWindow {
    Q_OBJECT
public:
    // `program_folder` ends with "/" and holds configuration/ and icons/.
    main_window(std::string program_folder, prompts& prompts, settings_store& settings, QWidget* parent = nullptr);
    ~main_window() override;

    menu_bars& bars() { return bars_; }
    command_registry& commands() { return commands_; }
    menu_bar_views& menu_views() { return *menu_views_; }
    QMenuBar& live_area_bar() { return *live_area_bar_; }
    document_area& documents_area() { return *document_area_; }

private:
    void load_menus();

    std::string program_folder_;
    dravik::prompts& prompts_;
    settings_store& settings_;
    std::unique_ptr<tag_dictionary> tags_;
    menu_bars bars_;
    command_registry commands_;
    custom_tags custom_tags_;
    menu_font_choice menu_font_choice_;
    menu_dispatcher dispatcher_;
    QMenuBar* live_area_bar_;
    std::unique_ptr<menu_bar_views> menu_views_;
    document_area* document_area_;
};

}  // namespace dravik
