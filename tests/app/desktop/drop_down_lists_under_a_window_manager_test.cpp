// Every window the menus open that has a drop-down list, worked through the X server as the user
// does: a key pressed while the list is open acts on the list alone. Enter (and the keypad's) chooses
// the item and leaves the window open with what its fields hold; Escape and F4 close the list only;
// Alt+Up and Space move and mark within it; the window's own OK (Enter) and Cancel (Escape) still
// act once the list is closed.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <string>
#include <vector>

#include "app/desktop/every_window_walk.h"
#include "app/every_window_cases.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// What the window's fields hold, to tell that a key meant for a list changed nothing else.
QStringList field_values(QWidget& window) {
    QStringList values;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window) continue;
        if (auto* combo = qobject_cast<QComboBox*>(control)) values << combo->objectName() + "=" + combo->currentText();
        else if (auto* line = qobject_cast<QLineEdit*>(control); line && !testing::is_part_of_a_control(*line))
            values << line->objectName() + "=" + line->text();
    }
    return values;
}

// The first list of `window` a user can drop down and move in.
QComboBox* first_list(QWidget& window) {
    for (QComboBox* combo : window.findChildren<QComboBox*>())
        if (combo->window() == &window && combo->isVisible() && combo->isEnabled() && combo->count() >= 2) return combo;
    return nullptr;
}

bool list_open(const QComboBox& combo) {
    const QWidget* popup = QApplication::activePopupWidget();
    return popup && popup == combo.view()->window() && popup->isVisible();
}

// Opens the list the user's way: a click on its arrow, or a key on the list with the keyboard.
bool open_list(QComboBox& combo, const std::string& way) {
    if (way == "click") {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        const QRect arrow = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &combo);
        if (!testing::click_at(combo.mapToGlobal(arrow.center()))) return false;
    } else {
        combo.setFocus(Qt::TabFocusReason);
        if (!testing::wait_until([&] { return combo.hasFocus(); }) || !testing::press_keys(way)) return false;
    }
    return testing::wait_until([&] { return list_open(combo); });
}

struct list_case {
    const char* opened_by;  // "click" or xdotool's name of the key
    std::vector<std::string> keys;
    bool chooses;  // the item below the current one is chosen; else nothing changes
};

const list_case list_cases[] = {
    {"alt+Down", {"Down", "Return"}, true},
    {"click", {"Down", "KP_Enter"}, true},
    {"F4", {"Escape"}, false},
    {"click", {"Down", "Escape"}, false},
    {"alt+Down", {"Down", "F4"}, false},
    {"click", {"Down", "alt+Up", "Escape"}, false},
    {"F4", {"Down", "space", "Escape"}, false},
};

struct drop_down_lists_under_a_window_manager : testing::main_window_fixture {
    void SetUp() override {
        if (!testing::desktop_unavailable().empty())
            GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
    }

    // Works the first list of `shown` by every case.
    void work_lists(const testing::window_case& c, QWidget& shown) {
        ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(shown); })) << c.item;
        QComboBox* combo = first_list(shown);
        if (!combo) return;
        worked << c.item;
        for (const list_case& l : list_cases) {
            SCOPED_TRACE(std::string(c.item) + ": " + l.opened_by);
            // The list starts at its first item, so that the one below is there to choose.
            combo->setCurrentIndex(0);
            const QString before = combo->currentText();
            const QStringList fields = field_values(shown);
            ASSERT_TRUE(open_list(*combo, l.opened_by)) << "the list did not open";
            for (const std::string& key : l.keys) ASSERT_TRUE(testing::press_keys(key));
            ASSERT_TRUE(testing::wait_until([&] { return !list_open(*combo); })) << "the list stayed open";
            // The keys to the list are all taken before the window is looked at.
            ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(shown); }));
            ASSERT_TRUE(shown.isVisible()) << "a key meant for the list closed the window";
            const QString expected = l.chooses ? combo->itemText(1) : before;
            EXPECT_EQ(combo->currentText().toStdString(), expected.toStdString());
            QStringList now = field_values(shown);
            now.removeAll(combo->objectName() + "=" + combo->currentText());
            QStringList was = fields;
            was.removeAll(combo->objectName() + "=" + before);
            EXPECT_EQ(now.join(", ").toStdString(), was.join(", ").toStdString()) << "other fields changed";
        }
    }

    QStringList worked;  // the windows whose lists were worked
};

TEST_F(drop_down_lists_under_a_window_manager, a_key_in_an_open_list_acts_on_the_list_alone_in_every_window) {
    window.show_after_start_up();
    // Cancel still acts: the walk closes each window with Escape once its lists were worked.
    testing::walk_every_window_over_a_saved_page(window, prompts, folder.file("page.html"),
                                                 [&](const testing::window_case& c, QWidget& shown) { work_lists(c, shown); });
    // Among them the lists of the address dialogs and of the style rule editor.
    for (const char* item : {"mnulink", "mnu_insert_picture", "mnu_insert_css"})
        EXPECT_TRUE(worked.contains(QString::fromLatin1(item))) << item << "'s list was not worked";
    EXPECT_EQ(std::string(window.documents_area().editor().text()), "<p>keep this</p>") << "a key meant for a list wrote into the page";
}

// OK still acts after a list: Insert Link's target chosen with Enter, then Enter writes the link.
TEST_F(drop_down_lists_under_a_window_manager, after_a_list_enter_presses_ok_and_writes_what_was_chosen) {
    window.show_after_start_up();
    ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window); }));
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p></p>");
    editor.set_selection({3, 0});
    bool worked = false;
    testing::walk_window(window, {"mnulink", "Insert Link"}, [&](QWidget& shown) {
        ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(shown); }));
        auto* url = shown.findChild<QLineEdit*>(QStringLiteral("txt_url"));
        auto* target = shown.findChild<QComboBox*>(QStringLiteral("cmblinktarget"));
        ASSERT_TRUE(url && target) << "no address field or target list";
        url->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(testing::wait_until([&] { return url->hasFocus(); }));
        ASSERT_TRUE(testing::press_in_turn({"type", "a&b.html"}));
        ASSERT_TRUE(open_list(*target, "alt+Down"));
        const int below = target->view()->currentIndex().row() + 1;
        const QString chosen = target->itemText(below);
        ASSERT_TRUE(testing::press_keys("Down") && testing::press_keys("Return"));
        ASSERT_TRUE(testing::wait_until([&] { return !list_open(*target) && testing::holds_keyboard(shown); }));
        ASSERT_TRUE(shown.isVisible());
        EXPECT_EQ(target->currentText(), chosen);
        ASSERT_TRUE(testing::press_keys("Return"));
        worked = testing::wait_until([&] { return !shown.isVisible(); });
    });
    EXPECT_TRUE(worked) << "Enter did not press OK";
    const std::string written(editor.text());
    EXPECT_NE(written.find("a&amp;b.html"), std::string::npos) << written;
    EXPECT_NE(written.find("target=\"_"), std::string::npos) << written;
}

}  // namespace
}  // namespace dravik
