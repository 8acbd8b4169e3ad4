// Every window a dialog command shows modally holds the main window while it is open: it is the
// application's modal window, a key or a menu-bar click given to the main window does nothing,
// and its OK works on the page it was opened over. Run on a display (QT_QPA_PLATFORM=xcb) these
// tests also cover windows whose browser control comes up while the window is being shown.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

#include "commands/ui/dialog_commands.h"
#include "commands/ui/dialog_interface.h"
#include "dialogs/web/picker_driver.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "support/event_wait.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

struct modal_dialogs_in_window : testing::main_window_fixture {
    modal_dialogs_in_window() {
        window.show();
        testing::wait_until([this] { return window.isVisible(); });
    }

    std::size_t documents() { return window.documents_area().documents().code_window_col().size(); }

    // Once the window `name` the dialog interface shows is up (for a wizard run, its first window),
    // lets `act` work in it; a window still open afterwards is closed. No window within the hang
    // limit fails the test.
    void when_shown(const std::string& name, std::function<void(QWidget&)> act, bool& acted) {
        auto poll = std::make_shared<std::function<void()>>();
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        *poll = [this, name, act = std::move(act), &acted, poll, clock] {
            // A wizard run in place of a window opens its own windows, unknown to the interface.
            QWidget* shown = window.dialogs().open_window(name);
            if (!shown) shown = QApplication::activeModalWidget();
            if (!shown || !shown->isVisible()) {
                if (clock->elapsed() < testing::hang_limit.count()) {
                    QTimer::singleShot(10, *poll);
                } else {
                    ADD_FAILURE() << name << " never showed";
                    *poll = nullptr;
                }
                return;
            }
            acted = true;
            const QPointer<QWidget> open(shown);
            act(*shown);
            if (open && open->isVisible()) open->close();
            *poll = nullptr;
        };
        QTimer::singleShot(0, *poll);
    }

    // What a user's Ctrl+N and a click on the menu bar's first title, given to the main window,
    // bring about while `modal` is open: they must leave the documents and the menus alone.
    void expect_held(QWidget& modal, const std::string& which) {
        EXPECT_EQ(QGuiApplication::modalWindow(), modal.windowHandle()) << which << " is not the modal window";
        EXPECT_EQ(QApplication::activeModalWidget(), &modal) << which;
        const std::size_t before = documents();
        QTest::keyClick(window.windowHandle(), Qt::Key_N, Qt::ControlModifier);
        QMenuBar* bar = window.findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        const QRect title = bar->actionGeometry(bar->actions().first());
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, bar->mapTo(&window, title.center()));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened over " << which;
        EXPECT_EQ(documents(), before) << "File > New ran over " << which;
        EXPECT_TRUE(modal.isVisible()) << which;
    }
};

TEST_F(modal_dialogs_in_window, every_window_a_command_shows_modally_holds_the_main_window) {
    // The drop-down menu builder works only on a saved page.
    prompts.answer_save(folder.file("page.html"));
    window.commands().run("mnusaveas_click");
    for (const dialog_command& row : dialog_command_table()) {
        if (row.showing != dialog_showing::modal) continue;
        SCOPED_TRACE(row.name);
        bool acted = false;
        when_shown(row.dialog, [&](QWidget& shown) { expect_held(shown, row.dialog); }, acted);
        window.commands().run(row.name);
        EXPECT_TRUE(acted) << row.dialog;
        EXPECT_EQ(window.dialogs().open_window(row.dialog), nullptr) << row.dialog << " stayed open";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << row.dialog;
    }
}

TEST_F(modal_dialogs_in_window, page_properties_ok_changes_the_page_it_was_opened_over) {
    code_editor& editor = window.documents_area().editor();
    const std::string first_page(editor.text());
    const std::size_t before = documents();
    bool acted = false;
    when_shown("page_properties", [&](QWidget& dialog) {
        QTest::keyClick(window.windowHandle(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(documents(), before) << "File > New waits until the window is closed";
        child<QLineEdit>(dialog, "txttitle").setText(QStringLiteral("Held"));
        child<QPushButton>(dialog, "cmdok").click();
    }, acted);
    window.commands().run("mnupageprop_click");
    ASSERT_TRUE(acted);
    EXPECT_EQ(documents(), before);
    EXPECT_NE(std::string(editor.text()).find("<title>Held</title>"), std::string::npos) << editor.text();
    EXPECT_NE(std::string(editor.text()), first_page);
    EXPECT_EQ(child<QLineEdit>(window, "txt_pagetitle").text(), QStringLiteral("Held")) << "the title box follows";
}

TEST_F(modal_dialogs_in_window, the_special_character_goes_in_at_the_caret_as_one_undo_step_while_the_menus_wait) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p>ab</p>");
    editor.set_selection({4, 0});
    bool acted = false;
    testing::when_picker_shows([&](special_character& picker) {
        expect_held(picker, "special_character");
        EXPECT_EQ(testing::double_click_cell(picker, "copy;", 2), "done");
    }, acted);
    window.commands().run("mnuspecialch_click");
    ASSERT_TRUE(acted);
    EXPECT_EQ(std::string(editor.text()), "<p>a&copy;b</p>");
    EXPECT_EQ(editor.selection(), (text_range{4 + 6, 0}));
    EXPECT_EQ(newest_undo(), "Before Insert Special Character");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), "<p>ab</p>");
}

}  // namespace
}  // namespace dravik
