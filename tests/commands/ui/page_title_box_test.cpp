/*
 * Types into the page title box and switches, opens and closes documents around it, comparing the
 * box's line with the page text. Text flows both ways: the line is refreshed from the title of
 * whichever document is shown, and Enter writes the line back into that page. Character references
 * are decoded on the way in and written again on the way out, so the two texts can differ while
 * meaning the same.
 */
#include "commands/ui/page_title_box.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "editor/document_fixture.h"

namespace dravik::testing {
namespace {

struct page_title_box_test : document_fixture {
    std::unique_ptr<page_title_box> box;

    void SetUp() override {
        document_fixture::SetUp();
        start();
        box = std::make_unique<page_title_box>(*documents, nullptr);
        box->show();
    }
    QLineEdit& line() { return box->txt_pagetitle(); }
};

TEST_F(page_title_box_test, the_box_follows_the_shown_document_and_is_disabled_without_one) {
    new_document("<html><head><title>First</title></head></html>");
    EXPECT_EQ(line().text(), QStringLiteral("First"));
    EXPECT_TRUE(box->isEnabled());
    new_document("<p>none</p>");
    EXPECT_EQ(line().text(), QString());
    // Tab 2 holds the first of the two new documents, so its title must come back.
    documents->ebtab_TabClick(2);
    EXPECT_EQ(line().text(), QStringLiteral("First"));
    ASSERT_TRUE(documents->close_all_documents(true));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(line().text(), QString());
}

TEST_F(page_title_box_test, enter_writes_the_typed_title_into_the_page) {
    new_document("<html><head></head><body></body></html>");
    line().clear();
    QTest::keyClicks(&line(), QStringLiteral("Home"));
    EXPECT_EQ(shown.text(), "<html><head></head><body></body></html>");  // typing alone writes nothing
    QTest::keyClick(&line(), Qt::Key_Return);
    // The page had no title element, so one is created inside the head.
    EXPECT_EQ(shown.text(), "<html><head><title>Home</title></head><body></body></html>");
    EXPECT_TRUE(documents->shown_document()->modified_without_save);
}

TEST_F(page_title_box_test, the_box_shows_the_title_as_a_reader_sees_it_and_enter_on_it_unchanged_rewrites_nothing) {
    const std::string page = "<html><head><title>R&amp;D &lt;b&gt; &quot;q&quot; &#233; &nbsp;</title></head></html>";
    new_document(page);
    EXPECT_EQ(line().text(), QStringLiteral("R&D <b> \"q\" \u00E9 \u00A0"));
    QTest::keyClick(&line(), Qt::Key_Return);
    // Enter on an unchanged line must leave the source as it was spelled; rewriting it would turn
    // &quot; and &#233; into plain characters.
    EXPECT_EQ(shown.text(), page);
    QTest::keyClick(&line(), Qt::Key_End);
    QTest::keyClicks(&line(), QStringLiteral(" &amp;"));
    QTest::keyClick(&line(), Qt::Key_Return);
    // A real change rewrites the whole title. Only the ampersand and the angle brackets are
    // escaped again, while the quotes, the accented letter and the no-break space become plain
    // UTF-8. The typed "&amp;" is taken literally, so its ampersand is escaped to give
    // "&amp;amp;".
    EXPECT_EQ(shown.text(), "<html><head><title>R&amp;D &lt;b&gt; \"q\" \xC3\xA9 \xC2\xA0 &amp;amp;</title></head></html>");
}

TEST_F(page_title_box_test, a_pasted_line_break_never_reaches_the_box) {
    new_document("<p>x</p>");
    line().clear();
    // One CR LF pair and one lone LF: each must become a single space, not two for the pair.
    QApplication::clipboard()->setText(QStringLiteral("My\r\nPage\nTitle"));
    line().paste();
    EXPECT_EQ(line().text(), QStringLiteral("My Page Title"));
}

}  // namespace
}  // namespace dravik::testing
