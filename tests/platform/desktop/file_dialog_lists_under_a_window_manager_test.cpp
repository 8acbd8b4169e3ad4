// The file dialog's list of file types, worked through the X server: Enter in the open list chooses
// the type and leaves the dialog open (it saved the page at once under the name typed), Escape
// closes the list only; then the dialog's own Enter saves and Escape cancels.
#include "platform/ui/qt_prompts.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/file_chooser.h"
#include "platform/ui/keyboard_ways.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

bool list_open(const QComboBox& combo) {
    const QWidget* popup = QApplication::activePopupWidget();
    return popup && popup == combo.view()->window();
}

struct file_dialog_lists : ::testing::Test {
    void SetUp() override {
        if (!testing::desktop_unavailable().empty())
            GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
        owner.resize(640, 480);
        owner.show();
        // Given the keyboard as the program gives it, with or without a window manager.
        ASSERT_TRUE(testing::wait_until([&] { return owner.windowHandle() && owner.windowHandle()->isExposed(); }));
        give_keyboard_to(owner);
        ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(owner); }));
    }

    // Asks for a name to save under; once the dialog has the keyboard, runs `act` in it.
    std::optional<std::string> save(const std::function<void(file_chooser&, QComboBox&)>& act) {
        QTimer::singleShot(0, [&] {
            QPointer<file_chooser> chooser;
            // The program's dialogs take the keyboard once on the screen (dialog_frame_rules).
            const bool shown = testing::wait_until([&] {
                chooser = qobject_cast<file_chooser*>(QApplication::activeModalWidget());
                return chooser && chooser->windowHandle() && chooser->windowHandle()->isExposed();
            });
            if (shown) give_keyboard_to(*chooser);
            if (!shown || !testing::wait_until([&] { return testing::holds_keyboard(*chooser); })) {
                ADD_FAILURE() << "the file dialog never took the keyboard";
                return;
            }
            auto* types = chooser->findChild<QComboBox*>(QStringLiteral("file_type"));
            ASSERT_NE(types, nullptr);
            act(*chooser, *types);
            if (chooser && chooser->isVisible()) chooser->reject();
        });
        return prompts.save_file({"Save As", "HTML files (*.htm;*.html)|*.htm;*.html|All files|*.*", folder.path(),
                                  "page.html"});
    }

    testing::temp_folder folder;
    QWidget owner;
    qt_prompts prompts{&owner};
};

TEST_F(file_dialog_lists, enter_and_escape_in_the_open_type_list_act_on_the_list_alone) {
    for (const char* opened_by : {"alt+Down", "F4"}) {
        SCOPED_TRACE(opened_by);
        bool open_after_enter = false;
        bool open_after_escape = false;
        QString chosen;
        QString second;
        const std::optional<std::string> answer = save([&](file_chooser& chooser, QComboBox& types) {
            second = types.itemText(1);
            types.setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(testing::wait_until([&] { return types.hasFocus(); }));
            ASSERT_TRUE(testing::press_keys(opened_by));
            ASSERT_TRUE(testing::wait_until([&] { return list_open(types); }));
            ASSERT_TRUE(testing::press_keys("Down") && testing::press_keys("Return"));
            ASSERT_TRUE(testing::wait_until([&] { return !list_open(types) && testing::holds_keyboard(chooser); }));
            open_after_enter = chooser.isVisible();
            chosen = types.currentText();
            ASSERT_TRUE(testing::press_keys(opened_by));
            ASSERT_TRUE(testing::wait_until([&] { return list_open(types); }));
            ASSERT_TRUE(testing::press_keys("Escape"));
            ASSERT_TRUE(testing::wait_until([&] { return !list_open(types) && testing::holds_keyboard(chooser); }));
            open_after_escape = chooser.isVisible();
            // The dialog's own Enter, in its name field, saves.
            auto* name = chooser.findChild<QLineEdit*>(QStringLiteral("file_name"));
            name->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(testing::wait_until([&] { return name->hasFocus(); }));
            ASSERT_TRUE(testing::press_keys("Return"));
        });
        EXPECT_TRUE(open_after_enter) << "Enter in the list answered the dialog";
        EXPECT_TRUE(open_after_escape) << "Escape in the list closed the dialog";
        EXPECT_EQ(chosen.toStdString(), second.toStdString());
        EXPECT_EQ(answer, folder.path() + "page.html");
    }
}

TEST_F(file_dialog_lists, escape_with_the_list_closed_cancels_the_dialog) {
    const std::optional<std::string> answer = save([&](file_chooser& chooser, QComboBox& types) {
        types.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(testing::wait_until([&] { return types.hasFocus(); }));
        ASSERT_TRUE(testing::press_keys("Escape"));
        EXPECT_TRUE(testing::wait_until([&] { return !chooser.isVisible(); }));
    });
    EXPECT_EQ(answer, std::nullopt);
}

}  // namespace
}  // namespace dravik
