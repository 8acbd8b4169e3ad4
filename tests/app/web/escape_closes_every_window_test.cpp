// Escape in every dialog and tool window a menu item opens: the window closes as its Cancel would
// and the page is left as it was.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "support/event_wait.h"

#include <functional>
#include <memory>

namespace dravik {
namespace {

// Opens window after window from the menus of one main window and presses Escape in each. Choosing
// an item may not return until its window closes, so the key press is scheduled on the event loop
// before the item is chosen. The scheduled function finds the window by comparing the visible
// top-level widgets with those noted beforehand, records its title and sends the key. The test
// then checks that title, that the window is gone and that the editor's text is unchanged.
struct escape_in_window : testing::main_window_fixture {
    // Chooses the item `key` wherever it is on the main menu row.
    bool choose(const std::string& key) {
        const menu_bar_id bars[] = {menu_bar_id::SmartMenuXP1, menu_bar_id::SmartMenuXP2, menu_bar_id::SmartMenuXP3};
        for (menu_bar_id bar : bars) {
            const int position = window.bars()[bar].find(key);
            // A negative position means the item is not in this menu, so the search goes on; the
            // first menu that has it wins.
            if (position < 0) continue;
            // For a modal window this returns only after the window has closed.
            window.menu_views().view(bar).action_at(position)->trigger();
            return true;
        }
        return false;
    }
};

// A window that is shown and was not there before.
QWidget* new_window(const QSet<QWidget*>& before) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // `before` holds only windows that were visible, so one that existed hidden and is shown
        // again counts as new.
        if (before.contains(top) || !top->isVisible()) continue;
        // Popups, such as an open menu, and tooltips are top-level widgets too; the type keeps
        // them from being taken for the item's window.
        const Qt::WindowType type = top->windowType();
        if (type == Qt::Dialog || type == Qt::Tool || type == Qt::Window) return top;
    }
    return nullptr;
}

TEST_F(escape_in_window, escape_closes_every_window_the_menus_open_and_leaves_the_page) {
    // The menu item and the window's title.
    struct window_case {
        const char* item;
        const char* title;
    };
    const window_case cases[] = {
        {"mnunew", "New"},
        {"mnuopeninternet", "Please specify the URL of the internet webpage"},
        {"mnuepeditbrowserlist", "Options"},
        {"mnufile_fileinfo", "Document Information"},
        {"mnufind", "Find"},
        {"mnueditreplace", "Replace"},
        {"mnuedit_snippets", "Edit Code Snippets"},
        {"mnupreferences", "Options"},
        {"mnuspecialch", "Insert special character"},
        {"mnu_insert_picture", "Insert Image"},
        {"mnurolloverimage", "Insert Rollover Image"},
        {"mnudepressibleimage", "Insert Depressible Image"},
        {"mnuimageplaceholder", "Insert Image Placeholder"},
        {"mnulink", "Insert Link"},
        {"mnuqcolor", "Choose Color"},
        {"mnulistfrm", "List Wizard"},
        {"mnuflash", "Insert Flash"},
        {"mnuappletjava", "Insert Applet"},
        {"mnuactivecomponent", "Insert Activex Component"},
        {"mnuemail", "Insert email link"},
        {"mnunanchor", "Insert named anchor"},
        {"mnucomment", "Insert Comment"},
        {"mnudhtmlmenu", "Insert DHTML Menu"},
        {"mnudottedline", "Insert Line"},
        {"mnudate", "Insert Date"},
        {"mnu_insert_meta", "Insert Meta Data"},
        {"mnufonteditlist", "Edit Menu Fonts"},
        {"mnutable", "Insert Table"},
        {"mnuimpdata", "Import Tabular Data"},
        {"mnuform", "Insert Form"},
        {"mnuformtextfield", "Insert Form Element"},
        {"mnuformpassword", "Insert Form Element"},
        {"mnuformcheckbox", "Insert Form Element"},
        {"mnuformradio", "Insert Form Element"},
        {"mnuformsubmit", "Insert Form Element"},
        {"mnuformreset", "Insert Form Element"},
        {"mnuformfile", "Insert Form Element"},
        {"mnuformhidden", "Insert Form Element"},
        {"mnuformimage", "Insert Form Element"},
        {"mnuformbutton", "Insert Form Element"},
        {"mnuformtextarea", "Insert Form Element"},
        {"mnuformselect", "Insert Option List"},
        {"mnufrwiz", "Frame Wizard"},
        {"mnu_insert_css", "Insert CSS"},
        {"mnupageprop", "Page Properties"},
        {"mnucleanup", "Clean Up"},
        {"mnuthumbnails", "Create Webpage with Thumbnails"},
        {"mnuareaweave", "Select Halvern Software Areaweave installation directory"},
        {"mnuftpclient", "Connect to Server"},
        {"mnumona", "About"},
    };
    window.show();
    // Waits until the window is really on screen, so that it is among the noted windows and not
    // taken for a new one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    code_editor& editor = window.documents_area().editor();
    // The ampersand and quotes would show a page that was escaped or rewritten on the way, even if
    // its words stayed the same.
    editor.set_text("<p>keep & \"this\"</p>");
    for (const window_case& c : cases) {
        // Selects "keep", 4 characters from offset 3, afresh for each item, so that every window
        // opens over the same selection. Replacing or wrapping it on Escape would change the page
        // text.
        editor.set_selection({3, 4});
        const std::string page(editor.text());
        QSet<QWidget*> before;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) before.insert(top);
        // Becomes null if the window is deleted on closing, so the checks after Escape never touch
        // a dead widget.
        QPointer<QWidget> shown;
        QString title;
        bool escaped = false;
        // A modal window holds the menu command until it closes: Escape is pressed from the event loop.
        auto poll = std::make_shared<std::function<void()>>();
        // Times each item separately, so a slow window does not use up the time of the next.
        QElapsedTimer clock;
        clock.start();
        *poll = [&, poll] {
            QWidget* found = new_window(before);
            if (!found) {
                // Tries again every 20 ms until the hang limit. After that it stops rescheduling
                // and `escaped` stays false, which fails the wait below.
                if (clock.elapsed() < testing::hang_limit.count()) QTimer::singleShot(20, *poll);
                return;
            }
            shown = found;
            // Read before the key is sent, as the window may no longer exist afterwards.
            title = found->windowTitle();
            // The key goes where the window's focus is, as the user's key does.
            QWidget* focused = found->focusWidget();
            // A window in which no control has the focus gets the key itself.
            QTest::keyClick(focused ? focused : found, Qt::Key_Escape);
            escaped = true;
        };
        // Must come before the choice: a modal window runs its own event loop inside the command,
        // and only a timer already set can reach it there.
        QTimer::singleShot(0, *poll);
        ASSERT_TRUE(choose(c.item)) << c.item << " is on no menu";
        // For a modal window Escape has already been sent by now; for a modeless one the choice
        // returned at once and the scheduled function runs during this wait.
        ASSERT_TRUE(testing::wait_until([&] { return escaped; })) << c.item << " opened no window";
        EXPECT_EQ(title.toStdString(), c.title) << c.item;
        // Either outcome counts as closed: the window was deleted, or it was only hidden.
        EXPECT_TRUE(testing::wait_until([&] { return !shown || !shown->isVisible(); }))
            << c.item << ": Escape left " << title.toStdString() << " open";
        // The check above does not end the test, so a window left open is closed here; otherwise
        // it would stay over the main window for the items that follow.
        if (shown && shown->isVisible()) shown->close();
        *poll = nullptr;
        EXPECT_EQ(std::string(editor.text()), page) << c.item;
    }
    // The message, with its front(), is evaluated only when the check fails, and then the list has
    // at least one entry.
    EXPECT_TRUE(prompts.asked().empty()) << "nothing asked: " << prompts.asked().front().text;
}

}  // namespace
}  // namespace dravik
