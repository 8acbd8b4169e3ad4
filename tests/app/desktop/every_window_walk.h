// The walk through every window the menus open, as the desktop tests take it: over a page saved
// first (the drop-down menu builder works only on a saved page), whose selection each window is
// opened with, the main window having the keyboard back after each.
#pragma once

#include <functional>
#include <string>

#include "app/every_window_cases.h"
#include "editor/ui/document_area.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"

namespace dravik::testing {

// The page holds "<p>keep this</p>" and is saved as `page`; `check` runs on each window once it is
// up, `after` once it closed and the main window has the keyboard again.
inline void walk_every_window_over_a_saved_page(
    main_window& window, scripted_prompts& prompts, const std::string& page,
    const std::function<void(const window_case&, QWidget&)>& check,
    const std::function<bool(main_window&, const std::string&)>& choose = choose_menu_item,
    const std::function<void(const window_case&)>& after = [](const window_case&) {}) {
    ASSERT_TRUE(wait_until([&] { return holds_keyboard(window); }));
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p>keep this</p>");
    prompts.answer_save(page);
    window.commands().run("mnusaveas_click");
    for (const window_case& c : every_window) {
        editor.set_selection({3, 4});
        walk_window(window, c, [&](QWidget& shown) { check(c, shown); }, choose);
        EXPECT_TRUE(wait_until([&] { return holds_keyboard(window); }))
            << c.item << ": the main window did not get the keyboard back";
        after(c);
    }
}

}  // namespace dravik::testing
