// What the editing commands of the Edit and Format menus call in the parts of the program that
// own colouring and the main window's focus. Each hook does nothing until its owner is wired in.
#pragma once

#include <cstddef>
#include <functional>

namespace dravik {

struct editing_hooks {
    // Colours the editor's bytes from `start` to `end`, leaving the caret and selection alone.
    std::function<void(std::size_t start, std::size_t end)> set_color_syntax_range = [](std::size_t, std::size_t) {};
    // Gives the code editor the keyboard focus.
    std::function<void()> focus_editor = [] {};
};

}  // namespace dravik
