#include "shared/ui/dialog_preview.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>

#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;

std::string body(dialog_preview& preview) {
    // A loaded two-core machine takes its time over 3 MB; a lost page never settles at all.
    EXPECT_TRUE(dravik::testing::wait_until([&preview] { return preview.settled(); }));
    return preview.run_script_and_wait("document.body.textContent", dravik::testing::hang_limit).value_or("<no answer>");
}

TEST(dialog_preview, shows_a_text_and_a_page_file) {
    testing::temp_folder folder;
    dialog_preview preview;
    preview.show_text("<p>first</p>");
    EXPECT_EQ(body(preview), "first");
    preview.show_file(folder.write("page.html", "<p>from a file</p>"));
    EXPECT_EQ(body(preview), "from a file");
    EXPECT_EQ(preview.requests(), 2);
}

TEST(dialog_preview, requests_during_a_load_leave_only_the_last_to_show) {
    dialog_preview preview;
    preview.show_text("<p>one</p>");
    preview.show_text("<p>two</p>");
    preview.show_text("<p>three</p>");
    EXPECT_EQ(body(preview), "three");
    EXPECT_EQ(preview.requests(), 3);
}

TEST(dialog_preview, a_text_of_several_megabytes_arrives_whole) {
    std::string page = "<p>";
    page.append(3 * 1024 * 1024, 'x');
    page += "</p><p id=end>end</p>";
    dialog_preview preview;
    preview.show_text(page);
    // A loaded two-core machine takes its time over 3 MB; a lost page never settles at all.
    EXPECT_TRUE(dravik::testing::wait_until([&preview] { return preview.settled(); }));
    EXPECT_EQ(preview.run_script_and_wait("document.getElementById('end').textContent", dravik::testing::hang_limit), "end");
}

TEST(dialog_preview, a_text_in_a_page_folder_reaches_files_by_relative_and_absolute_paths) {
    testing::temp_folder folder;
    const std::string program = folder.path();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(program + "basic/preview")));
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(program + "basic/preview/p.png")));
    dialog_preview preview;
    preview.set_page_folder(program);
    preview.show_text("<p>x</p><img id=a src=\"basic/preview/p.png\"><img id=b src=\"" + program + "basic/preview/p.png\">");
    ASSERT_TRUE(dravik::testing::wait_until([&preview] { return preview.settled(); }));
    const auto width = [&preview](const char* id) {
        return preview.run_script_and_wait(std::string("var i = document.getElementById('") + id +
                                               "'); i.complete ? String(i.naturalWidth) : 'loading'", dravik::testing::hang_limit);
    };
    EXPECT_TRUE(dravik::testing::wait_until([&] { return width("a") != "loading" && width("b") != "loading"; }));
    EXPECT_EQ(width("a"), "7");
    EXPECT_EQ(width("b"), "7");
}

}  // namespace
}  // namespace dravik
