// The About box shown through the dialog interface: its texts, its white look, and which keys and
// buttons close it.
#include "dialogs/ui/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/product.h"
#include "platform/scripted_prompts.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

// Opens the About box through the dialog interface, as a modal window, and checks its look and the
// ways to close it. A modal show blocks until the box closes, so each test hands its steps to the
// fixture's show, which runs them from inside the modal event loop and checks the outcome
// afterwards.
struct about_box : ::testing::Test {
    QWidget owner;
    scripted_prompts ui;
    dialog_interface dialogs{&owner, ui};

    void SetUp() override { register_about_box(dialogs); }

    // Shows the box modally as the Help menu does; `act` works in it and must close it.
    void show(const std::function<void(frmmona&)>& act) {
        bool acted = false;
        // Queued before the modal show, so that it fires once that show runs its event loop. The
        // captured locals stay valid because show returns later than the timer.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<frmmona*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            acted = true;
            act(*box);
            // A box left open would keep the modal show from returning and the test would hang, so
            // it is closed here and counted as a failure.
            if (box->isVisible()) {
                ADD_FAILURE() << "the box is still open";
                box->reject();
            }
        });
        EXPECT_EQ(dialogs.show("frmmona", "About", dialog_showing::modal), dialog_outcome::closed);
        EXPECT_TRUE(acted);
        EXPECT_TRUE(ui.asked().empty());
    }
};

TEST_F(about_box, names_the_product_on_white_and_ok_closes_it) {
    show([](frmmona& box) {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
        // Qt::Tool combines the bits of Popup and Dialog and testFlag asks for each of them, so a
        // plain dialog window does not pass.
        EXPECT_TRUE(box.windowFlags().testFlag(Qt::Tool));
        EXPECT_EQ(box.grab().toImage().pixelColor(2, 2), QColor(Qt::white));
        EXPECT_EQ(child<QLabel>(box, "lblproduct").text(), QStringLiteral("Free Velmora"));
        EXPECT_EQ(child<QLabel>(box, "lblversion").text(), QStringLiteral("Version 1.5"));
        EXPECT_EQ(child<QLabel>(box, "lblmaker").text(), QStringLiteral("Nimbrel Software"));
        EXPECT_TRUE(child<QLabel>(box, "lblcredits").text().contains(QStringLiteral("QScintilla")));
        auto& ok = child<QPushButton>(box, "cmdok");
        EXPECT_EQ(ok.text(), QStringLiteral("&OK"));
        ok.click();
    });
}

TEST_F(about_box, enter_and_escape_close_it) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
        show([key](frmmona& box) { QTest::keyClick(&box, key); });
}

TEST_F(about_box, the_close_box_closes_it) {
    show([](frmmona& box) { box.close(); });
}

TEST_F(about_box, the_product_texts_are_those_every_message_box_carries) {
    EXPECT_STREQ(program_title, product_name);
}

}  // namespace
}  // namespace dravik
