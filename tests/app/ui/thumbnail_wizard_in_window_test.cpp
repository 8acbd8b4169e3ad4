// The gallery wizard reached the user's way: Tools > Thumbnail Maker, the images added from the
// folder list, the output folders typed, and Finish.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/code_editor.h"
#include "support/event_wait.h"
#include "support/many_scan_jpeg.h"
#include "support/oriented_jpeg.h"
#include "support/widget_lookup.h"
#include "tools/ui/createthumb.h"

namespace dravik {
namespace {

using testing::child;
using testing::main_window_fixture;

// Drives the thumbnail wizard through the real main window and checks the thumbnails, the page and
// the messages that come of it. Triggering the menu action blocks while the modal wizard is up, so
// a zero-delay timer armed beforehand works the wizard from inside that nested event loop, and the
// checks on the files follow once the wizard is gone. Pictures lie in p/ and the gallery goes into
// t/, both under the fixture's folder. The later tests share a helper for whole runs, which queues
// the answers to the expected messages before it uses the menu.
TEST_F(main_window_fixture, tools_thumbnail_maker_writes_the_gallery_of_the_chosen_images) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    std::filesystem::create_directories(folder.file("p"));
    std::filesystem::create_directories(folder.file("t"));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("p/a.jpg")), "JPEG"));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("p/b.bmp")), "BMP"));

    // Stays false unless the lambda really met the wizard, so an action that opens nothing cannot
    // pass unnoticed.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<createthumb*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        seen = wizard->isVisible();
        wizard->set_folder(folder.file("p"));
        // b.bmp is added before a.jpg, against the alphabet, so that the page can show that the
        // order of adding decides the order of the cells.
        testing::choose_line(child<QListWidget>(*wizard, "File1"), "b.bmp");
        QTest::mouseClick(&child<QPushButton>(*wizard, "cmdadd"), Qt::LeftButton);
        testing::choose_line(child<QListWidget>(*wizard, "File1"), "a.jpg");
        QTest::mouseClick(&child<QPushButton>(*wizard, "cmdadd"), Qt::LeftButton);
        // The same button is clicked twice: here it leaves the choice of images, and after the
        // folders and the title are filled in it makes the gallery.
        QTest::mouseClick(&child<QPushButton>(*wizard, "cmdcreate"), Qt::LeftButton);
        child<QLineEdit>(*wizard, "txtthdir").setText(QString::fromStdString(folder.file("t")));
        child<QLineEdit>(*wizard, "txthtmldir").setText(QString::fromStdString(folder.file("t")));
        child<QLineEdit>(*wizard, "txttitle").setText(QStringLiteral("Trip"));
        QTest::mouseClick(&child<QPushButton>(*wizard, "cmdcreate"), Qt::LeftButton);
    });
    window.menu_views()
        .view(menu_bar_id::SmartMenuXP2)
        .action_at(window.bars().SmartMenuXP2.position_of("mnuthumbnails"))
        ->trigger();
    EXPECT_TRUE(seen);
    // The lambda does not cancel the wizard, so no modal widget left over means that it closed
    // itself after the run.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(testing::read_file_bytes(folder.file("t/thumb_a.jpg")).substr(0, 3), "\xFF\xD8\xFF");
    // The thumbnail keeps the picture's .bmp name, yet its bytes are a JPEG's, which begin with FF
    // D8 FF.
    EXPECT_EQ(testing::read_file_bytes(folder.file("t/thumb_b.bmp")).substr(0, 3), "\xFF\xD8\xFF");
    const std::string page = testing::read_file_bytes(folder.file("t/thumbnails.html"));
    EXPECT_NE(page.find("<title>Trip</title>"), std::string::npos);
    // Both cells stand in one table row, with CRLF between them whatever the platform.
    EXPECT_NE(page.find("<tr><td><a href=\"b.bmp\"><img src=\"thumb_b.bmp\"></a></td>\r\n<td><a href=\"a.jpg\"><img src=\"thumb_a.jpg\"></a></td>\r\n</tr>"),
              std::string::npos);
    EXPECT_TRUE(prompts.asked().empty());
}

// A test must create p/ and t/ and write its pictures before it calls the helper, which makes
// neither folder.
struct gallery_in_window : main_window_fixture {
    // Tools > Thumbnail Maker with the pictures of p/ named, the gallery going into t/; `answers`
    // go in turn to the messages the run shows. Answers whether the wizard closed by itself.
    bool make_gallery_of(const std::vector<std::string>& names, const std::vector<message_answer>& answers = {}) {
        bool closed = false;
        // Queued before the trigger, because the messages come up while trigger() is still
        // blocking and nothing could answer them from here.
        for (const message_answer answer : answers) prompts.answer_message(answer);
        // Capturing locals by reference holds because trigger() returns after the wizard has
        // closed, when the lambda is done with them.
        QTimer::singleShot(0, [&] {
            auto* wizard = qobject_cast<createthumb*>(QApplication::activeModalWidget());
            ASSERT_NE(wizard, nullptr);
            wizard->set_folder(folder.file("p"));
            for (const std::string& name : names) {
                testing::choose_line(child<QListWidget>(*wizard, "File1"), QString::fromStdString(name));
                QTest::mouseClick(&child<QPushButton>(*wizard, "cmdadd"), Qt::LeftButton);
            }
            QTest::mouseClick(&child<QPushButton>(*wizard, "cmdcreate"), Qt::LeftButton);
            child<QLineEdit>(*wizard, "txtthdir").setText(QString::fromStdString(folder.file("t")));
            child<QLineEdit>(*wizard, "txthtmldir").setText(QString::fromStdString(folder.file("t")));
            QTest::mouseClick(&child<QPushButton>(*wizard, "cmdcreate"), Qt::LeftButton);
            // The run can outlast the click, so whether the wizard closed can be judged only when
            // it is no longer running.
            ASSERT_TRUE(testing::wait_until([wizard] { return !wizard->running(); }));
            closed = !wizard->isVisible();
            // A wizard still open after its run, as when a replacement was refused, has to be
            // cancelled here or trigger() would go on blocking.
            if (!closed) QTest::mouseClick(&child<QPushButton>(*wizard, "cmdcancel"), Qt::LeftButton);
        });
        window.menu_views()
            .view(menu_bar_id::SmartMenuXP2)
            .action_at(window.bars().SmartMenuXP2.position_of("mnuthumbnails"))
            ->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        return closed;
    }
};

// A phone's upright picture gets an upright thumbnail; the page the run made, written into and
// saved in the editor, is named in the next run's question, and No keeps the user's text.
TEST_F(gallery_in_window, a_phone_picture_stands_upright_and_an_edited_page_is_kept_on_no) {
    for (const char* made : {"p", "t"}) std::filesystem::create_directories(folder.file(made));
    // Stored lying down at 200 by 120 with orientation 6, which asks a viewer for a quarter turn
    // clockwise, so it is seen as 120 by 200.
    testing::oriented_jpeg(folder.file("p/phone.jpg"), 200, 120, testing::orientation_tiff(6));
    testing::quarter_jpeg(folder.file("p/b.jpg"), 40, 30);
    ASSERT_TRUE(make_gallery_of({"phone.jpg"}));
    const QImage thumbnail(QString::fromStdString(folder.file("t/thumb_phone.jpg")));
    // The upright 120 by 200 is scaled by one fifth to 24 by 40; without the turn the thumbnail
    // would be wider than high.
    EXPECT_EQ(thumbnail.size(), QSize(24, 40));
    // The colour limits are loose because JPEG is lossy and scaling blends neighbouring pixels.
    EXPECT_GT(qBlue(thumbnail.pixel(0, 0)), 200) << "the bottom left of the stored picture is the top left seen";
    EXPECT_LT(qRed(thumbnail.pixel(0, 0)), 60);

    const std::string page = folder.file("t/thumbnails.html");
    prompts.answer_open(page);
    window.commands().run("mnuopen_click");
    code_editor& editor = window.documents_area().editor();
    // The 6 is the length of "<body>", so the empty selection set next is a caret just inside the
    // body and the replacement is a pure insertion.
    const std::size_t body = editor.text().find("<body>") + 6;
    editor.set_selection({body, 0});
    editor.replace_selection("<h1>Our trip</h1><p>Three days by the sea.</p>");
    window.commands().run("mnusave_click");
    // Taken from the disk and not from the editor, so that the comparison after the second run is
    // byte for byte, line ends included.
    const std::string edited = testing::read_file_bytes(page);
    ASSERT_NE(edited.find("<h1>Our trip</h1>"), std::string::npos);
    ASSERT_NE(edited.find("Dravik Webpage thumbnail gallery "), std::string::npos) << "the editor keeps the generator line";

    // The counts are relative because the open picker is already in the list.
    const std::size_t asked_before = prompts.asked().size();
    // No answers the question about the page and OK the notice after it; the wizard then stays
    // open, hence false. The question names the page alone, though the untouched thumb_phone.jpg
    // of the first run is there too.
    EXPECT_FALSE(make_gallery_of({"phone.jpg", "b.jpg"}, {message_answer::no, message_answer::ok}));
    ASSERT_EQ(prompts.asked().size(), asked_before + 2);
    EXPECT_EQ(prompts.asked()[asked_before].text,
              "This file is in the way, and it is not as the thumbnail maker wrote it:\n" + page + "\nReplace it?");
    EXPECT_EQ(prompts.asked()[asked_before + 1].text, "Nothing is written: the files in the way are kept.");
    EXPECT_EQ(testing::read_file_bytes(page), edited);
    // Nothing stood in the way of b.jpg's thumbnail, so its absence shows that No stops the whole
    // run and not just the page.
    EXPECT_FALSE(std::filesystem::exists(folder.file("t/thumb_b.jpg")));
}

// A picture of hundreds of scans is read beside the window, which answers meanwhile; one of
// thousands is named in the preview and once in the run's message, and the rest of the gallery
// is made.
TEST_F(gallery_in_window, a_slow_picture_chosen_in_the_list_leaves_the_window_answering) {
    for (const char* made : {"p", "t"}) std::filesystem::create_directories(folder.file(made));
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // wizard lists it.
    std::ofstream(folder.file("p/slow.jpg"), std::ios::binary) << testing::many_scan_jpeg(2048, 2048, 450);
    std::ofstream(folder.file("p/many.jpg"), std::ios::binary) << testing::many_scan_jpeg(5600, 5600, 16000);
    testing::quarter_jpeg(folder.file("p/b.jpg"), 40, 30);
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<createthumb*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        wizard->set_folder(folder.file("p"));
        auto& files = child<QListWidget>(*wizard, "File1");
        auto& preview = child<QLabel>(*wizard, "Image1");
        files.setFocus();
        testing::choose_line(files, "b.jpg");
        QTest::keyClick(&files, Qt::Key_Down);  // many.jpg, then slow.jpg, by the arrow keys
        QTest::keyClick(&files, Qt::Key_Down);
        EXPECT_EQ(files.currentItem()->text(), QStringLiteral("slow.jpg"));
        // Checked with no wait in between: the placeholder is up as soon as the key press returns,
        // while the picture is still being read.
        EXPECT_EQ(preview.text(), QStringLiteral("Reading…"));
        bool answered = false;
        // A timer on the main window fires only when this thread's event loop gets a turn, which a
        // decode on the same thread would hold up.
        QTimer::singleShot(0, &window, [&answered] { answered = true; });
        EXPECT_TRUE(testing::wait_until([&answered] { return answered; })) << "the main window answers";
        // With 450 scans the picture is under the limit of 500, so it is shown in the end, at its
        // full size.
        EXPECT_TRUE(testing::wait_until([&preview] { return preview.pixmap().size() == QSize(2048, 2048); }));
        testing::choose_line(files, "many.jpg");
        EXPECT_TRUE(testing::wait_until([&preview] {
            return preview.text() ==
                   QStringLiteral("Not read: it is a JPEG of more than 500 scans (a photo has about ten), too many to decode");
        }));
        // Escape closes the wizard without a run, which lets the trigger below return.
        QTest::keyClick(wizard, Qt::Key_Escape);
    });
    window.menu_views()
        .view(menu_bar_id::SmartMenuXP2)
        .action_at(window.bars().SmartMenuXP2.position_of("mnuthumbnails"))
        ->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // many.jpg is added twice but must be reported as one picture, and leaving it out does not
    // keep the wizard from closing.
    EXPECT_TRUE(make_gallery_of({"many.jpg", "b.jpg", "many.jpg"}, {message_answer::ok}));
    // Stops the test here if no message came, since back() on an empty list is undefined.
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, "One picture or page is left out of the gallery:\n" + folder.file("p/many.jpg") +
                                                ": it is a JPEG of more than 500 scans (a photo has about ten), too many to decode");
    EXPECT_TRUE(std::filesystem::exists(folder.file("t/thumb_b.jpg")));
}

}  // namespace
}  // namespace dravik
