// Insert > Picture and the table wizard's picture-frame Browse in the main window: the real image
// dialog over the shown document, its image coloured alone and undone in one step, and the same
// dialog as the wizard's picker.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "dialogs/picture_history.h"
#include "dialogs/ui/insimg.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shared/ui/dialog_preview.h"
#include "shared/ui/text_stepper.h"
#include "tables/ui/tableins.h"
#include "support/act_in_modal.h"
#include "support/event_wait.h"
#include "support/oriented_jpeg.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

// Adds nothing to its base; deriving gives the tests below a suite name of their own.
struct image_dialog_in_window : testing::colour_noting_window_fixture {
};

TEST_F(image_dialog_in_window, insert_picture_colours_the_image_alone_and_one_undo_takes_it_back) {
    code_editor& editor = window.documents_area().editor();
    const std::string page = "<p>See </p>\r\n";
    editor.set_text(page);
    // Offset 7 is three characters of opening tag plus the four of "See ", so the image goes in
    // just before the closing tag.
    editor.set_selection({7, 0});
    // Cleared after the page is set, so that ranges noted for loading it cannot spoil the exact
    // comparison below.
    coloured.clear();
    const std::string png = folder.file("a.png");
    // A real 40 by 30 image, because the tag must carry its size although the dialog is given just
    // a file and an address.
    ASSERT_TRUE(QImage(40, 30, QImage::Format_RGB32).save(QString::fromStdString(png), "PNG"));
    bool acted = false;
    // Set up before the command, which does not return until the dialog has closed; `acted` then
    // tells that the lambda ran.
    testing::act_in_modal<insimg>([&png](insimg& d) {
        EXPECT_EQ(d.form_mode(), 0);
        child<QComboBox>(d, "cmb_img_file").setEditText(QString::fromStdString(png));
        child<QLineEdit>(d, "txt_img_url").setText(QStringLiteral("a.png"));
        QTest::keyClick(&child<QLineEdit>(d, "txt_img_url"), Qt::Key_Return);
    }, acted);
    click("mnu_insert_picture");
    ASSERT_TRUE(acted);
    const std::string image = "<img src=\"a.png\" height=\"30\" width=\"40\">";
    EXPECT_EQ(std::string(editor.text()), "<p>See " + image + "</p>\r\n");
    // One range and no more: it starts at the caret, 7, and is as long as the tag, 40 characters,
    // so the text around the image is not coloured again.
    EXPECT_EQ(coloured, (std::vector<text_range>{{7, image.size()}}));
    EXPECT_EQ(newest_undo(), "Before Insert Picture");
    // One undo has to bring back the exact old text, so the insertion must stay a single step.
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), page);
    // The recent lists went to the program's own settings store.
    EXPECT_EQ(settings.get(picture_section, "OldPic1", "(none)"), "");
}

// A phone's portrait photo, stored on its side, is written at the size it is seen: 300 wide and
// 400 high.
TEST_F(image_dialog_in_window, insert_picture_of_a_phone_photo_writes_the_size_it_is_seen) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p></p>\r\n");
    editor.set_selection({3, 0});
    const std::string photo = folder.file("photo.jpg");
    // Orientation 6 asks for a quarter turn on display, so 400 by 300 stored pixels are seen as
    // 300 by 400.
    testing::oriented_jpeg(photo, 400, 300, testing::orientation_tiff(6));
    bool acted = false;
    testing::act_in_modal<insimg>([&photo](insimg& d) {
        auto& file = child<QComboBox>(d, "cmb_img_file");
        // Tab needs an active window to move the focus, and the size fields are read right after
        // it has left the file box.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d, testing::hang_limit_ms));
        file.setFocus();
        file.setEditText(QString::fromStdString(photo));
        QTest::keyClick(&file, Qt::Key_Tab);
        EXPECT_EQ(child<text_stepper>(d, "txt_width").text(), QStringLiteral("300"));
        EXPECT_EQ(child<text_stepper>(d, "txt_height").text(), QStringLiteral("400"));
        child<QLineEdit>(d, "txt_img_url").setText(QStringLiteral("./photo.jpg"));
        QTest::keyClick(&child<QLineEdit>(d, "txt_img_url"), Qt::Key_Return);
    }, acted);
    click("mnu_insert_picture");
    ASSERT_TRUE(acted);
    EXPECT_EQ(std::string(editor.text()), "<p><img src=\"./photo.jpg\" height=\"400\" width=\"300\"></p>\r\n");
}

TEST_F(image_dialog_in_window, the_table_wizards_picture_browse_opens_the_picker_with_every_tab) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("XYZ");
    const std::string undo = newest_undo();
    bool picked = false;
    bool done = false;
    // Queued first because the command below does not return while the wizard is open; the
    // wizard's own event loop runs this lambda.
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<tableins*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves just this lambda, so `done`, set in its last line, tells the test
        // body whether it got through.
        ASSERT_NE(wizard, nullptr);
        EXPECT_TRUE(dravik::testing::wait_until([wizard] { return wizard->preview().settled(); }));
        // The picker opens over the wizard when Browse is clicked, so its handler has to be in
        // place before that click.
        testing::act_in_modal<insimg>([](insimg& d) {
            // Opened as a picker the dialog reports mode 7, where Insert > Picture gave 0.
            EXPECT_EQ(d.form_mode(), 7);
            auto& tabs = child<QTabWidget>(d, "SSTab1");
            for (int t = 0; t < 4; ++t) EXPECT_TRUE(tabs.isTabVisible(t)) << t;
            child<QLineEdit>(d, "txt_img_url").setText(QStringLiteral("pics/frame.gif"));
            // Filled in to show that the wizard's field takes the image address and nothing of the
            // link.
            child<QLineEdit>(d, "txt_link_url").setText(QStringLiteral("ignored.html"));
            child<QPushButton>(d, "cmd_ok").click();
        }, picked);
        wizard->findChild<QPushButton*>("cmdtpicfr_image")->click();
        EXPECT_EQ(wizard->findChild<QLineEdit*>("txttpicfr_image")->text(), QStringLiteral("pics/frame.gif"));
        wizard->findChild<QPushButton*>("cmdcancel")->click();
        done = true;
    });
    window.commands().run("mnutable_click");
    ASSERT_TRUE(done);
    EXPECT_TRUE(picked);
    EXPECT_EQ(std::string(editor.text()), "XYZ");
    EXPECT_EQ(newest_undo(), undo);
}

}  // namespace
}  // namespace dravik
