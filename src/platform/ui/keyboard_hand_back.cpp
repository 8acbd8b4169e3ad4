#include "platform/ui/keyboard_ways.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

#include <xcb/xcb.h>

#include "platform/ui/x_atoms.h"

namespace dravik {

namespace {

// The root window of the screen `window` is on, or XCB_NONE when the server does not answer.
xcb_window_t root_of(xcb_connection_t* connection, xcb_window_t window) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (!tree) return XCB_NONE;
    const xcb_window_t root = tree->root;
    std::free(tree);
    return root;
}

// Whether the X server sends the keyboard to no window of its own choosing: no focus, the window
// under the pointer, or the root window `root`.
bool keyboard_nowhere(xcb_connection_t* connection, xcb_window_t root) {
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (!focus) return false;
    const xcb_window_t at = focus->focus;
    std::free(focus);
    return at == XCB_NONE || at == XCB_INPUT_FOCUS_POINTER_ROOT || at == root;
}

// Whether a window manager that takes requests for the active window runs on the screen of root
// window `root`, as the root's list of what its window manager supports tells.
bool window_manager_activates(xcb_connection_t* connection, xcb_window_t root) {
    const std::uint32_t supported = x_atom(connection, "_NET_SUPPORTED");
    const std::uint32_t active_window = x_atom(connection, "_NET_ACTIVE_WINDOW");
    if (supported == 0 || active_window == 0) return true;
    xcb_get_property_reply_t* list = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    if (!list) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list));
    const int count = list->format == 32 ? xcb_get_property_value_length(list) / 4 : 0;
    const bool found = std::find(atoms, atoms + count, active_window) != atoms + count;
    std::free(list);
    return found;
}

}  // namespace

void give_keyboard_to(QWidget& window) {
    window.activateWindow();
    take_keyboard_left_nowhere(window);
}

void take_keyboard_left_nowhere(QWidget& window) {
    // Without a window manager the program sets the X server's keyboard focus itself, stamped with
    // the time of the last event it read. When the window that had the focus was just unmapped (a
    // box closed by a key), the server moved the focus to the root window later than that, and
    // ignores the older request: the keys then go to whatever window is under the pointer, with
    // no window of the program active, so no shortcut and no menu letter works. The request is
    // made again, stamped with the server's own time, while the focus is still nowhere.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    QWindow* handle = window.windowHandle();
    if (!x11 || !x11->connection() || !handle || !window.isVisible()) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(handle->winId());
    const xcb_window_t root = root_of(connection, id);
    if (root == XCB_NONE || !keyboard_nowhere(connection, root) || window_manager_activates(connection, root)) return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

void hand_keyboard_back(QWidget* owner) {
    if (!owner) return;
    QWidget* const window = owner->window();
    if (window->isVisible() && !window->isActiveWindow()) give_keyboard_to(*window);
}

}  // namespace dravik
