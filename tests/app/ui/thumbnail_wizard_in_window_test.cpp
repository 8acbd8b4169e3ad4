// The gallery wizard reached the user's way: Tools > Thumbnail Maker, the images added from the
// folder list, the output folders typed, and Finish.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "support/widget_lookup.h"
#include "tools/ui/createthumb.h"

namespace dravik {
namespace {

using testing::child;
using testing::main_window_fixture;

TEST_F(main_window_fixture, tools_thumbnail_maker_writes_the_gallery_of_the_chosen_images) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    std::filesystem::create_directories(folder.file("p"));
    std::filesystem::create_directories(folder.file("t"));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("p/a.jpg")), "JPEG"));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("p/b.bmp")), "BMP"));

    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<createthumb*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        seen = wizard->isVisible();
        wizard->set_folder(folder.file("p"));
        testing::choose_line(child<QListWidget>(*wizard, "File1"), "b.bmp");
        QTest::mouseClick(&child<QPushButton>(*wizard, "cmdadd"), Qt::LeftButton);
        testing::choose_line(child<QListWidget>(*wizard, "File1"), "a.jpg");
        QTest::mouseClick(&child<QPushButton>(*wizard, "cmdadd"), Qt::LeftButton);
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
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(testing::read_file_bytes(folder.file("t/thumb_a.jpg")).substr(0, 3), "\xFF\xD8\xFF");
    EXPECT_EQ(testing::read_file_bytes(folder.file("t/thumb_b.bmp")).substr(0, 3), "\xFF\xD8\xFF");
    const std::string page = testing::read_file_bytes(folder.file("t/thumbnails.html"));
    EXPECT_NE(page.find("<title>Trip</title>"), std::string::npos);
    EXPECT_NE(page.find("<tr><td><a href=\"b.bmp\"><img src=\"thumb_b.bmp\"></a></td>\r\n<td><a href=\"a.jpg\"><img src=\"thumb_a.jpg\"></a></td>\r\n</tr>"),
              std::string::npos);
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace dravik
