// The menu row's letters under a real window manager (and on a display with none), with the keys
// pressed on the X server as the user's are: Alt+F opens File wherever the keyboard was before, in
// the tag tree moved by its keys, a field of the property panel, the preview's browser, the title
// box, or the Find window or Document Format just closed.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <string>

#include "editor/ui/document_area.h"
#include "inspector/ui/property_panel.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/web_view.h"
#include "shell/ui/side_panel.h"
#include "support/browser_engine.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// Whether the focus is in `widget` or a control inside it.
bool focus_in(const QWidget& widget) {
    for (const QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget())
        if (at == &widget) return true;
    return false;
}

QPoint middle_of(const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }

struct menu_letters_under_a_window_manager : testing::main_window_fixture {
    void SetUp() override {
        if (!testing::desktop_unavailable().empty())
            GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
        window.show_after_start_up();
        ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window); }));
        window.documents_area().editor().set_text(
            "<html><head><title>t</title></head><body><p lang=\"en\">x</p></body></html>");
    }

    // The menu the row's `title` opens.
    QMenu* row_menu(const QString& title) {
        for (QMenuBar* row : window.findChildren<QMenuBar*>())
            if (row->isVisible())
                for (QAction* action : row->actions())
                    if (action->text().remove(QLatin1Char('&')) == title) return QMenu::menuInAction(action);
        return nullptr;
    }

    QMenu* file_menu() { return row_menu(QStringLiteral("File")); }

    // Chooses a tag in the tree by its keys, as far as <head>; the tree keeps the keyboard.
    QWidget* in_the_tag_tree() {
        QTreeView& tree = window.side_panel_tabs().tag_tree();
        EXPECT_TRUE(testing::press_keys("ctrl+shift+t"));
        EXPECT_TRUE(testing::wait_until([&] { return focus_in(tree) && tree.model()->rowCount() > 0; }));
        // One key at a time, each once the tree has taken the one before: Right opens a tag, Down goes on.
        for (int key = 0; key < 12 && tree.currentIndex().data().toString() != QLatin1String("<head>"); ++key) {
            const QPersistentModelIndex at = tree.currentIndex();
            const bool opens = at.isValid() && tree.model()->hasChildren(at) && !tree.isExpanded(at);
            EXPECT_TRUE(testing::press_keys(opens ? "Right" : "Down"));
            EXPECT_TRUE(testing::wait_until([&] { return tree.currentIndex() != at || (opens && tree.isExpanded(at)); }));
        }
        EXPECT_EQ(tree.currentIndex().data().toString().toStdString(), "<head>");
        return &tree;
    }

    // A field of the property panel, clicked after a tag was chosen in the tree.
    QWidget* in_the_property_panel() {
        in_the_tag_tree();
        QLineEdit& field = window.property_tabs().proptxt(0);
        EXPECT_TRUE(testing::wait_until([&] { return field.isVisible(); }));
        EXPECT_TRUE(testing::click_at(middle_of(field)));
        return &field;
    }

    QWidget* in_the_preview() {
        window.commands().run("mnuviewpreview_click");
        web_view& browser = window.hidden_browser();
        EXPECT_TRUE(testing::wait_until([&] { return browser.isVisible() && browser.browser() && testing::renderer_of(browser); }));
        EXPECT_TRUE(testing::click_at(middle_of(browser)));
        return &browser;
    }

    QWidget* in_the_title_box() {
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("txt_pagetitle"));
        EXPECT_TRUE(box && testing::click_at(middle_of(*box)));
        return box;
    }

    // The code editor, after Document Format was opened by its menu's letters and closed by Enter
    // on its OK: a tool window the program no longer calls active when it goes.
    QWidget* after_document_format() {
        code_editor& editor = window.documents_area().editor();
        QMenu* document = row_menu(QStringLiteral("Document"));
        EXPECT_NE(document, nullptr);
        if (!document) return nullptr;
        EXPECT_TRUE(testing::click_at(middle_of(editor)));
        EXPECT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window) && focus_in(editor); }));
        EXPECT_TRUE(testing::press_keys("alt+d"));
        EXPECT_TRUE(testing::wait_until([&] { return document->isVisible(); })) << "Alt+D opened no Document menu";
        close_by_keys(
            "d", [](const QWidget& active) { return active.inherits("dravik::cleanuphtml"); }, "Return",
            "Document Format");
        return &editor;
    }

    // The main window, the Find window opened by its key and closed by Escape.
    QWidget* after_the_find_window() {
        close_by_keys(
            "ctrl+f", [](const QWidget& active) { return active.windowTitle() == QLatin1String("Find"); }, "Escape",
            "the Find window");
        return &window;
    }

    // Presses `opening` and then, once the window `is_it` tells is active with the keyboard,
    // `closing`. The window holds the command that opens it until it closes: it is watched for
    // from the event loop.
    static void close_by_keys(const char* opening, const std::function<bool(const QWidget&)>& is_it,
                              const char* closing, const std::string& name) {
        bool closed = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const QWidget* active = QApplication::activeWindow();
            if (closed || !active || !is_it(*active) || !testing::holds_keyboard(*active)) return;
            closed = true;
            EXPECT_TRUE(testing::press_keys(closing));
        });
        watch.start(20);
        EXPECT_TRUE(testing::press_keys(opening));
        EXPECT_TRUE(testing::wait_until([&] { return closed; })) << name << " never had the keyboard";
    }
};

TEST_F(menu_letters_under_a_window_manager, alt_f_opens_file_wherever_the_keyboard_was) {
    struct place_case {
        const char* name;
        QWidget* (menu_letters_under_a_window_manager::*go)();
    };
    const place_case places[] = {
        {"the Find window closed by Escape", &menu_letters_under_a_window_manager::after_the_find_window},
        {"Document Format closed by Enter", &menu_letters_under_a_window_manager::after_document_format},
        {"Document Format closed by Enter a second time", &menu_letters_under_a_window_manager::after_document_format},
        {"the tag tree moved by its keys", &menu_letters_under_a_window_manager::in_the_tag_tree},
        {"a field of the property panel", &menu_letters_under_a_window_manager::in_the_property_panel},
        {"the title box", &menu_letters_under_a_window_manager::in_the_title_box},
        {"the preview's browser", &menu_letters_under_a_window_manager::in_the_preview},
    };
    QMenu* file = file_menu();
    ASSERT_NE(file, nullptr);
    for (const place_case& c : places) {
        SCOPED_TRACE(c.name);
        QWidget* place = (this->*c.go)();
        ASSERT_NE(place, nullptr);
        ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window) && focus_in(*place); }))
            << "the keyboard never reached " << c.name;
        ASSERT_TRUE(testing::press_keys("alt+f"));
        EXPECT_TRUE(testing::wait_until([&] { return file->isVisible(); })) << "Alt+F opened no File menu";
        // Out of the menu and off the menu row.
        ASSERT_TRUE(testing::press_keys("Escape"));
        ASSERT_TRUE(testing::wait_until([&] { return !file->isVisible(); }));
        if (qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
            ASSERT_TRUE(testing::press_keys("Escape"));
            ASSERT_TRUE(testing::wait_until([] { return !qobject_cast<QMenuBar*>(QApplication::focusWidget()); }));
        }
        window.commands().run("mnuviewcode_click");
    }
}

// The preview shows a new page while the menu row has the keyboard: Escape gives the keyboard to
// the new page, as it would have to the old one.
TEST_F(menu_letters_under_a_window_manager, escape_gives_the_keyboard_back_to_a_page_shown_meanwhile) {
    QMenu* file = file_menu();
    ASSERT_NE(file, nullptr);
    in_the_preview();
    web_view& browser = window.hidden_browser();
    ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window) && focus_in(browser); }));
    ASSERT_TRUE(testing::press_keys("alt+f"));
    ASSERT_TRUE(testing::wait_until([&] { return file->isVisible(); }));
    ASSERT_TRUE(testing::press_keys("Escape"));
    ASSERT_TRUE(testing::wait_until([&] { return !file->isVisible(); }));
    ASSERT_TRUE(qobject_cast<QMenuBar*>(QApplication::focusWidget())) << "Escape out of File left the menu row";

    const QWidget* drew_old_page = testing::renderer_of(browser);
    bool shown = false;
    browser.rewrite_document("<p>a new page &amp; &lt;more&gt;</p>", [&](std::optional<QPoint>) { shown = true; });
    ASSERT_TRUE(testing::wait_until([&] { return shown; }));
    ASSERT_NE(testing::renderer_of(browser), drew_old_page) << "the new page is drawn by the widget of the old one";

    ASSERT_TRUE(testing::press_keys("Escape"));
    EXPECT_TRUE(testing::wait_until([&] { return focus_in(browser); }))
        << "the keyboard stayed with " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
}

}  // namespace
}  // namespace dravik
