#include "app/ui/main_window.h"

#include <QMenuBar>

#include "editor/ui/document_area.h"
#include "shell/font_lists.h"
#include "shell/menu_table.h"

namespace dravik {

main_window::main_window(std::string program_folder, dravik::prompts& prompts, settings_store& settings,
                         QWidget* parent)
    : QMainWindow(parent),
      program_folder_(std::move(program_folder)),
      prompts_(prompts),
      settings_(settings),
      tags_(make_builtin_tag_dictionary()),
      // The tag items insert into the document being edited, which the document editor supplies.
      dispatcher_(bars_, {commands_, *tags_, custom_tags_, menu_font_choice_, prompts_, {}}),
      live_area_bar_(new QMenuBar(this)) {
    setWindowTitle(QString::fromUtf8(main_window_caption));
    resize(1000, 700);
    live_area_bar_->hide();
    menu_views_ = std::make_unique<menu_bar_views>(bars_, dispatcher_, program_folder_, *menuBar(), *live_area_bar_);
    load_menus();
    document_area_ = new document_area(this, bars_, prompts_, program_folder_, commands_);
    setCentralWidget(document_area_);
    document_area_->documents().new_untitled_document();
}

main_window::~main_window() = default;

// A bad data file costs its own menu items, never the window.
void main_window::load_menus() {
    build_menus(bars_, program_folder_);
    try {
        load_font_list(settings_, bars_.SmartMenuXP2);
    } catch (const std::exception& error) {
        prompts_.show(error.what());
    }
    try {
        custom_tags_.load_custom_tags_menu(program_folder_, bars_.SmartMenuXP3);
    } catch (const std::exception& error) {
        prompts_.show(error.what());
    }
}

}  // namespace dravik
