#include "app/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QScreen>

#include "platform/prompts.h"
#include "shell/menu_table.h"
#include "shell/recent_files.h"
#include "shell/ui/main_surface.h"
#include "shell/ui/picture_lookup.h"
#include "shell/ui/view_tabs.h"

namespace dravik {

namespace {

bool pointer_over(QWidget* window) {
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    return under && (under == window || window->isAncestorOf(under));
}

}  // namespace

main_window::main_window(prompts& prompts, std::string program_folder, QWidget* parent)
    : QMainWindow(parent), prompts_(prompts), program_folder_(std::move(program_folder)) {
    setWindowTitle(QString::fromUtf8(main_window_caption));
    resize(805, 561);  // 12075 × 8415 twips

    const picture_lookup own_pictures = pictures_in_folder(program_folder_ + "icons/toolbar/");
    const picture_lookup menuicons = pictures_in_folder(program_folder_ + "icons/");
    surface_ = new main_surface(this, own_pictures, pointer_over);
    setCentralWidget(surface_);
    surface_->set_dispatch([this](const std::string& name) { run_command(name); });

    build_menus(bars_, program_folder_);
    dictionary_.fill_builtin_tags();
    surface_->load_ruler_settings(settings_, bars_.SmartMenuXP1, 0);
    load_external_browsers(settings_, bars_.SmartMenuXP1, external_browser_paths_);

    load_editor_preferences();
    surface_->watch_preferences(preferences_);
    surface_->scale_main_window(get_screen_scale_factor());
    load_syntax_coloring();
    load_recent_files(settings_, bars_.SmartMenuXP1);
    surface_->toolbar().set_toolbar_icons(menuicons, own_pictures);
    surface_->tabs().set_pictures(menuicons, own_pictures);
}

main_window::~main_window() = default;

double main_window::get_screen_scale_factor() const {
    const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    return scale_factor_for_width(on ? static_cast<float>(on->geometry().width()) : 0);
}

void main_window::load_syntax_coloring() {
    report(dravik::load_syntax_coloring(program_folder_ + "configuration/html_syntax_coloring.xml", dictionary_,
                                        syntax_styles_));
}

void main_window::load_editor_preferences() {
    report(dravik::load_editor_preferences(program_folder_ + "configuration/pref.xml", preferences_));
}

void main_window::closeEvent(QCloseEvent* event) {
    save_recent_files(bars_.SmartMenuXP1, settings_);
    settings_.sync();
    event->accept();
}

void main_window::run_command(const std::string& name) {
    const command_registry::command* command = commands_.find(name);
    if (!command) return;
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
