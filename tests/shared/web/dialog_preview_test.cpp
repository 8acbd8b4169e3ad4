#include "shared/ui/dialog_preview.h"

#include <gtest/gtest.h>

#include <QTest>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;

std::string body(dialog_preview& preview) {
    EXPECT_TRUE(QTest::qWaitFor([&preview] { return preview.settled(); }, 20000));
    return preview.run_script_and_wait("document.body.textContent", 10s).value_or("<no answer>");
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
    EXPECT_TRUE(QTest::qWaitFor([&preview] { return preview.settled(); }, 20000));
    EXPECT_EQ(preview.run_script_and_wait("document.getElementById('end').textContent", 10s), "end");
}

}  // namespace
}  // namespace dravik
