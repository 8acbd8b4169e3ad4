// The library's entry points (browser_control.h), the only names it gives the program.
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <string_view>

#include "browser/browser_view.h"
#include "browser/page_scheme.h"
#include "platform/ui/browser_control.h"

using dravik::browser_control;
using dravik::browser_setup;

static_assert(std::string_view(dravik::browser_set_up_name) == "dravik_browser_set_up");
static_assert(std::string_view(dravik::make_browser_name) == "dravik_make_browser");

extern "C" __attribute__((visibility("default"))) void dravik_browser_set_up(const browser_setup& setup) {
    // The engine draws its pages with the processor (its use of the graphics card is off), and its
    // view shows them as the rest of a window is drawn, without OpenGL. A view drawn through OpenGL
    // makes Qt destroy and make again the window it comes into (which loses the window manager's
    // state of it and its identity to tools and screen readers), and composes that whole window
    // with OpenGL on every repaint; a window made for OpenGL from the start loads the system's
    // OpenGL before it takes keys. Before the first view is made.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Before any class of the engine is made, or the engine ignores the scheme; once.
    static const bool registered = (dravik::register_page_scheme(), true);
    (void)registered;
    dravik::browser_view::set_limits(setup.limits);
    dravik::page_scheme_handler::set_program_data(setup.program_data);
    dravik::page_scheme_handler::set_private_places(setup.private_places);
}

extern "C" __attribute__((visibility("default"))) browser_control* dravik_make_browser(QWidget* parent) {
    return new dravik::browser_view(parent);
}
