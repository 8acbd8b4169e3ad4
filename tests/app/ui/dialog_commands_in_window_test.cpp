// Dialogs reached the user's way in the main window: a dialog or command nobody built yet says so
// with what the user clicked, and a registered dialog opens from the same click.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include "commands/ui/dialog_commands.h"
#include "commands/ui/dialog_interface.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shell/menu_dispatch.h"
#include "shell/toolbar_commands.h"
#include "shell/toolbar_buttons.h"
#include "shell/ui/insert_toolbar.h"
#include "shell/ui/main_surface.h"

namespace dravik {
namespace {

// A member named click hides the fixture's one-argument click, so the tests of this struct must
// name the bar as well as the key. The model turns the key into a position, and the view takes the
// same position to find the action.
struct dialogs_in_window : testing::main_window_fixture {
    void click(menu_bar_id bar, const std::string& key) {
        menu_bar_model& model = window.bars()[bar];
        window.menu_views().view(bar).action_at(model.position_of(key))->trigger();
    }
    std::string told(std::size_t n) { return prompts.asked().at(n).text; }
};

TEST_F(dialogs_in_window, every_dialog_a_command_shows_is_built) {
    // EXPECT rather than ASSERT lets one run name all the rows whose dialog is missing, not just
    // the first.
    for (const dialog_command& row : dialog_command_table())
        EXPECT_TRUE(window.dialogs().is_registered(row.dialog)) << row.name << " shows " << row.dialog;
}

TEST_F(dialogs_in_window, what_nobody_built_yet_says_so_and_changes_nothing) {
    EXPECT_TRUE(prompts.asked().empty()) << "start-up says nothing";
    code_editor& editor = window.documents_area().editor();
    // A copy taken before the clicks, for the comparison at the end to show that neither click
    // touched the page.
    const std::string page(editor.text());
    // Answers are laid in before any click. At most two messages are expected below, so four leave
    // room to spare.
    for (int n = 0; n < 4; ++n) prompts.answer_message(message_answer::ok);

    // An item of the second bar and a toolbar button whose commands nobody registered yet.
    menu_bar_model& second = window.bars().SmartMenuXP2;
    // -1 means that no such item has been found; the loop stops at the first one that fits.
    int item = -1;
    const auto tags = make_builtin_tag_dictionary();
    for (int p = 0; p < second.count() && item < 0; ++p) {
        // Keys that lead to no command are passed over before decoding.
        if (!menu_key_leads_to_command(second.at(p).key)) continue;
        const menu_action action = decode_menu_key(menu_bar_id::SmartMenuXP2, second.at(p).key, *tags);
        // get_if gives null when the key decodes to another kind of action, so such an item is not
        // taken for an unregistered command.
        const auto* command = std::get_if<menu_command>(&action);
        if (command && !window.commands().contains(command->name)) item = p;
    }
    QToolButton* button = nullptr;
    // The bound is inclusive, as the constant is itself an index to try. Some indexes have no
    // button and give null.
    for (int b = 0; b <= toolbar_highest_index && !button; ++b) {
        QToolButton* candidate = window.surface().toolbar().button(b);
        if (!candidate) continue;
        // The button's tool tip is what its command is looked up by, and the same text is expected
        // as the name in the message.
        const std::string_view command = toolbar_command_for(candidate->toolTip().toStdString());
        if (!command.empty() && !window.commands().contains(command)) button = candidate;
    }
    // Either search may come up empty as more commands get registered, so each half runs only if
    // it found something. The last check fails when both are empty, which is the sign that this
    // test has nothing left to exercise.
    if (item >= 0) {
        window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(item)->trigger();
        EXPECT_EQ(prompts.asked().back().text, "\"" + second.at(item).caption + "\" is not available yet.");
    }
    if (button) {
        button->click();
        EXPECT_EQ(prompts.asked().back().text, "\"" + button->toolTip().toStdString() + "\" is not available yet.");
    }
    EXPECT_EQ(std::string(editor.text()), page);
    EXPECT_TRUE(item >= 0 || button) << "everything is built: nothing left to say";
}

TEST_F(dialogs_in_window, preferences_twice_shows_one_options_window) {
    window.show();
    click(menu_bar_id::SmartMenuXP1, "mnupreferences");
    QWidget* first = window.dialogs().open_window("frm_options");
    ASSERT_NE(first, nullptr);
    click(menu_bar_id::SmartMenuXP1, "mnupreferences");
    // The same pointer shows that the second click brought back the first window and did not
    // replace it with a new one.
    EXPECT_EQ(window.dialogs().open_window("frm_options"), first);
    int open = 0;
    // Each window adds 1 or 0. The name is compared because a second copy would carry the same
    // one, and hidden windows are left out.
    for (QWidget* top : QApplication::topLevelWidgets()) open += top->isVisible() && top->objectName() == first->objectName();
    EXPECT_EQ(open, 1);
    first->close();
}

}  // namespace
}  // namespace dravik
