/*
 * Checks enter_page_title, which writes a typed title into the shown document as one undoable
 * edit, and single_line_title, which flattens line breaks in typed text. The tests compare the
 * page text, the undo stack and the captions of the undo and redo menu items.
 */
#include "commands/page_title_entry.h"

#include "command_fixture.h"

namespace dravik::testing {
namespace {

using page_title_entry_test = command_fixture;

TEST_F(page_title_entry_test, a_new_title_is_one_step_on_top_of_the_history) {
    open("<html><head></head><body>|</body></html>");
    // Bold is undone before italic is run, so the history has been wound back once and italic is
    // its only step.
    run("mnubold_click");
    undo();
    run("mnuitalic_click");
    ASSERT_EQ(undo_stack().size(), 1u);
    const std::string before = text();
    // The earlier edits have left their traces; the flag and both logs are reset so that what
    // follows comes from the title alone.
    documents->shown_document()->modified_without_save = false;
    macro_log.clear();
    coloured.clear();
    enter_page_title(*documents, "Home");
    EXPECT_EQ(text(), "<html><head><title>Home</title></head><body><i></i></body></html>");
    EXPECT_TRUE(current().modified_without_save);
    ASSERT_EQ(current().UNDOSTACK.size(), 2u);
    // The first undo item names the newest step, so the title stands above italic.
    EXPECT_EQ(item("mnuundo1"), "Before Page Title");
    EXPECT_EQ(item("mnuundo2"), "Before Italic");
    EXPECT_TRUE(macro_log.empty());
    EXPECT_TRUE(coloured.empty());

    undo();
    EXPECT_EQ(text(), before);
    EXPECT_EQ(item("mnuredo"), "Redo Page Title");
}

TEST_F(page_title_entry_test, the_same_title_keeps_the_history_and_no_document_is_left_alone) {
    open("<html><head><title>Home</title></head><body>|</body></html>");
    run("mnubold_click");
    const std::string before = text();
    enter_page_title(*documents, "Home");
    EXPECT_EQ(text(), before);
    // Still the one step from bold: an unchanged title must not add an edit that undoes nothing.
    EXPECT_EQ(undo_stack().size(), 1u);
    EXPECT_EQ(item("mnuundo1"), "Before Bold");

    ASSERT_TRUE(documents->close_all_documents(true));
    // The editor can still be read with no document open, and its text must not change.
    const std::string hidden = text();
    enter_page_title(*documents, "Other");
    EXPECT_EQ(text(), hidden);
}

TEST_F(page_title_entry_test, the_title_is_written_as_element_content_behind_the_charset) {
    // The typed text counts as plain characters, not markup, so a typed &amp; becomes &amp;amp;
    // and a typed end tag cannot close the title early. Quotes need no escaping in element
    // content. In the last page there is no title yet, and the new one goes behind the meta tag
    // rather than straight after the head tag.
    const struct {
        const char* typed;
        const char* page;
        const char* written;
    } cases[] = {
        {"Tom & Jerry <new>", "<html><head><title>Old</title></head></html>",
         "<html><head><title>Tom &amp; Jerry &lt;new&gt;</title></head></html>"},
        {"</title><script>x()</script>", "<html><head><title></title></head></html>",
         "<html><head><title>&lt;/title&gt;&lt;script&gt;x()&lt;/script&gt;</title></head></html>"},
        {"\"Caf\xC3\xA9\" &amp; 'q'", "<html><head><title>Old</title></head></html>",
         "<html><head><title>\"Caf\xC3\xA9\" &amp;amp; 'q'</title></head></html>"},
        {"Home & <b>", "<html><head><meta charset=\"utf-8\"></head><body>|</body></html>",
         "<html><head><meta charset=\"utf-8\"><title>Home &amp; &lt;b&gt;</title></head><body></body></html>"},
    };
    for (const auto& c : cases) {
        open(c.page);
        enter_page_title(*documents, c.typed);
        EXPECT_EQ(text(), c.written) << c.typed;
        ASSERT_EQ(current().UNDOSTACK.size(), 1u) << c.typed;
        EXPECT_EQ(item("mnuundo1"), "Before Page Title") << c.typed;
    }
}

TEST(single_line_title, line_breaks_become_one_blank_each) {
    // A carriage return with its line feed counts as one break, while either alone is one too.
    // Markup characters pass unchanged, since escaping is not done at this step.
    const std::pair<const char*, const char*> cases[] = {
        {"Home", "Home"}, {"a\r\nb", "a b"}, {"a\nb\rc", "a b c"}, {"\r\n", " "}, {"R&D <b>", "R&D <b>"}};
    for (const auto& [typed, line] : cases) EXPECT_EQ(single_line_title(typed), line) << typed;
}

}  // namespace
}  // namespace dravik::testing
