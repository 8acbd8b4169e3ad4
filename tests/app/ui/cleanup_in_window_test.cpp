// The clean-up reached the user's way: Document > Document Format, the window's boxes, OK, and
// Edit > Undo.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "tools/ui/cleanuphtml.h"

namespace dravik {
namespace {

struct cleanup_in_window : testing::main_window_fixture {
    void click(menu_bar_id bar, menu_bar_model& model, const char* key) {
        window.menu_views().view(bar).action_at(model.position_of(key))->trigger();
    }
    // Document > Document Format with the boxes `ticked`, the tag list `listed` and both cases
    // set to lower case, then OK.
    void document_format(std::initializer_list<const char*> ticked, const char* listed = "") {
        QTimer::singleShot(0, [this, ticked, listed] {
            auto* cleanup = window.findChild<cleanuphtml*>(QStringLiteral("cleanuphtml"));
            ASSERT_NE(cleanup, nullptr);
            for (const char* name : ticked) cleanup->findChild<QCheckBox*>(QString::fromUtf8(name))->setChecked(true);
            QTest::keyClicks(cleanup->findChild<QLineEdit*>(QStringLiteral("cmb_remove_tags")), QString::fromUtf8(listed));
            for (const char* name : {"cmb_tagnames_ul", "cmb_tagattr_ul"})
                cleanup->findChild<QComboBox*>(QString::fromUtf8(name))->setCurrentIndex(1);
            QTest::mouseClick(cleanup->findChild<QPushButton*>(QStringLiteral("cmdok")), Qt::LeftButton);
        });
        click(menu_bar_id::SmartMenuXP2, window.bars().SmartMenuXP2, "mnucleanup");
    }
};

TEST_F(cleanup_in_window, document_format_cleans_the_shown_page_and_edit_undo_takes_it_back) {
    code_editor& editor = window.documents_area().editor();
    const std::string page = "<P>a</P><i></i><!-- made !-->\r\n<B>b</B>";
    editor.set_text(page);

    bool seen = false;
    // The command waits while the window is open; the user works in it meanwhile.
    QTimer::singleShot(0, [&] {
        auto* cleanup = window.findChild<cleanuphtml*>(QStringLiteral("cleanuphtml"));
        ASSERT_NE(cleanup, nullptr);
        seen = cleanup->isVisible();
        for (const char* name : {"chk_remove_empty_container", "chk_remove_comments", "chk_cv_tagnames_ul"})
            cleanup->findChild<QCheckBox*>(QString::fromUtf8(name))->setChecked(true);
        QTest::mouseClick(cleanup->findChild<QPushButton*>(QStringLiteral("cmdok")), Qt::LeftButton);
    });
    click(menu_bar_id::SmartMenuXP2, window.bars().SmartMenuXP2, "mnucleanup");
    EXPECT_TRUE(seen);

    EXPECT_EQ(editor.text(), "<P>a</P>\r\n<B>b</B>");
    EXPECT_TRUE(window.documents_area().documents().shown_document()->modified_without_save);
    EXPECT_EQ(window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of("mnuundo1")).caption,
              "Before Clean Up Document");
    click(menu_bar_id::SmartMenuXP1, window.bars().SmartMenuXP1, "mnuundo1");
    EXPECT_EQ(editor.text(), page);
    EXPECT_TRUE(prompts.asked().empty());
}

// Comments ending every way with text between them, ">" inside quoted values, a script and a text
// area full of tag-like text: the comments go whole, the listed tags go whole, and only real tags
// and attribute names take the chosen case.
TEST_F(cleanup_in_window, document_format_reads_the_page_as_a_browser_does) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<!-- navigation -->\r\n<P>One</P>\r\n<P>Two</P>\r\n<!-- note for later !-->\r\n"
                    "<IMG SRC=\"chart.png\" ALT=\"sales > 2023\"> Sales rose.\r\n"
                    "<FONT Face=\"Arial\" Title=\"a > b\">Hello</FONT>\r\n"
                    "<SCRIPT>if (a<b && c>d) go(\"<DIV Class=X>\");</SCRIPT>\r\n"
                    "<TEXTAREA Name=t><P Class=x></TEXTAREA><!-- <p Class=x> --!>");
    document_format({"chk_remove_comments", "chk_remove_tag", "chk_cv_tagnames_ul", "chk_cv_tagatttr_ul"}, "font,  img");
    EXPECT_EQ(editor.text(), "\r\n<p>One</p>\r\n<p>Two</p>\r\n\r\n Sales rose.\r\nHello\r\n"
                             "<script>if (a<b && c>d) go(\"<DIV Class=X>\");</script>\r\n"
                             "<textarea name=t><P Class=x></textarea>");
    EXPECT_TRUE(prompts.asked().empty());
}

// An svg left open inside a paragraph ends with the paragraph, so the text area after it keeps
// its text whole when the b tags go.
TEST_F(cleanup_in_window, specific_tags_leave_a_text_area_after_a_broken_svg_whole) {
    code_editor& editor = window.documents_area().editor();
    const std::string box = "<textarea name=\"note\" rows=\"3\"/>Type <b>here</b> if a<b and c>d</textarea>";
    editor.set_text("<p>Logo: <svg width=\"20\"><rect width=\"5\" height=\"5\"/></p>" + box + "<p><b>bold</b></p>");
    document_format({"chk_remove_tag"}, "b");
    EXPECT_EQ(editor.text(), "<p>Logo: <svg width=\"20\"><rect width=\"5\" height=\"5\"/></p>" + box + "<p>bold</p>");
}

// A hundred thousand nested empty elements, one a line, go in one run, the page's body and html
// with them, and Edit > Undo brings them back.
TEST_F(cleanup_in_window, a_hundred_thousand_nested_empty_divs_go_in_one_run) {
    code_editor& editor = window.documents_area().editor();
    std::string page = "<html>\r\n<body>\r\n";
    for (int i = 0; i < 100'000; ++i) page += "<div>\r\n";
    for (int i = 0; i < 100'000; ++i) page += "</div>\r\n";
    page += "</body>\r\n</html>\r\n";
    editor.set_text(page);
    document_format({"chk_remove_empty_container"});
    EXPECT_EQ(editor.text(), "\r\n");
    EXPECT_TRUE(prompts.asked().empty());
    click(menu_bar_id::SmartMenuXP1, window.bars().SmartMenuXP1, "mnuundo1");
    EXPECT_TRUE(editor.text() == page);
}

}  // namespace
}  // namespace dravik
