// Insert > Character > Special Character in the main window: the real picker over the shown
// document, its answer put in place of the selection without recolouring and undone in one step,
// and a double-click that chooses nothing leaving the text as it was.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>

#include "dialogs/web/picker_driver.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"

namespace dravik {
namespace {

struct special_character_in_window : testing::colour_noting_window_fixture {
    void choose_special_character(const std::function<void(special_character&)>& act) {
        bool acted = false;
        testing::when_picker_shows(act, acted);
        menu_bar_model& model = window.bars().SmartMenuXP1;
        window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(model.position_of("mnuspecialch"))->trigger();
        EXPECT_TRUE(acted);
    }
};

TEST_F(special_character_in_window, a_double_click_on_the_copyright_row_replaces_the_selection_uncoloured) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p>x</p>");
    editor.set_selection({3, 1});
    coloured.clear();
    choose_special_character([](special_character& d) { EXPECT_EQ(testing::double_click_cell(d, "copy;", 2), "done"); });
    EXPECT_EQ(std::string(editor.text()), "<p>&copy;</p>");
    EXPECT_EQ(editor.selection(), (text_range{3 + 6, 0}));
    EXPECT_TRUE(coloured.empty());
    EXPECT_EQ(newest_undo(), "Before Insert Special Character");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), "<p>x</p>");
}

TEST_F(special_character_in_window, a_double_click_below_the_table_inserts_nothing_and_unselects) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p>x</p>");
    editor.set_selection({3, 1});
    const std::string undo = newest_undo();
    choose_special_character([](special_character& d) { EXPECT_EQ(testing::double_click_below_table(d), "done"); });
    EXPECT_EQ(std::string(editor.text()), "<p>x</p>");
    EXPECT_EQ(editor.selection(), (text_range{3, 0}));
    EXPECT_EQ(newest_undo(), undo);
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace dravik
