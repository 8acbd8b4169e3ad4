/*
 * Checks the two commands that put style sheets into a page: one inserts an empty style block, the
 * other a link to a file picked in a dialog. Both insert in the head, or at the start of a page
 * that has no place for one, whatever the selection is. The tests open a page, queue the dialog's
 * answer where one is needed, run the command by name, and then read the text, caret, undo records
 * and dialog state back from the fixture.
 */
#include "commands/style_sheet_commands.h"

#include "command_fixture.h"

namespace dravik::testing {
namespace {

using style_sheet_test = command_fixture;

// This is 33 characters long: 23 for the opening tag, 2 for the line break and 8 for the closing
// tag. The caret positions below build on that.
constexpr const char* style = "<style type=\"text/css\">\r\n</style>";

TEST_F(style_sheet_test, the_style_tag_goes_after_the_head_and_its_charset_line_or_brings_a_head) {
    const struct {
        const char* name;
        const char* page;
        // Offset in the page where the block must start. With the charset line it is 12 for the
        // two opening tags plus 22 for the meta tag, which makes 34.
        std::size_t at;
    } cases[] = {
        {"after the head", "<html><head><title>T</title></head></html>", 12},
        {"head in capitals", "<HTML><HEAD></HEAD></HTML>", 12},
        {"behind the charset line", "<html><head><meta charset=\"utf-8\"><title>T</title></head></html>", 34},
        {"head with attributes", "<html><head lang=\"en\"><title>T</title></head></html>", 22},
        {"the implied head after html", "<HTML><body></body></HTML>", 6},
        {"the implied head behind the doctype", "<!DOCTYPE html>\r\n<body></body>", 15},
        {"neither: the start", "<p>x</p>", 0},
    };
    for (const auto& c : cases) {
        open(c.page);
        select(c.page[1] == 'p' ? "x" : "</");  // a selection elsewhere stays where it is
        // Taken after the selection is made and before the command runs, so it serves both as the
        // base of the expected text and as what undo must restore.
        const std::string before = text();
        run("mnu_css_styletag_click");
        const std::string block = std::string("\r\n") + style;
        EXPECT_EQ(text(), before.substr(0, c.at) + block + before.substr(c.at)) << c.name;
        EXPECT_EQ(caret(), c.at + block.size()) << c.name;
        // The record holds the inserted block, an empty text because nothing was replaced, the
        // offset and the caption.
        EXPECT_EQ(undo_stack().back(), (clsundo{block, "", static_cast<std::int32_t>(c.at), "Insert Style Tag"}))
            << c.name;
        EXPECT_EQ(coloured.back(), (text_range{c.at, block.size()})) << c.name;
        EXPECT_EQ(focus_count, 0) << c.name;
        undo();
        EXPECT_EQ(text(), before) << c.name;
    }
}

TEST_F(style_sheet_test, the_worked_page_gets_its_block_and_each_use_adds_one) {
    open("<html><head><title>T</title></head></html>");
    run("mnu_css_styletag_click");
    EXPECT_EQ(text(), std::string("<html><head>\r\n") + style + "<title>T</title></head></html>");
    // 12 for the opening tags, 2 for the line break and 33 for the block.
    EXPECT_EQ(caret(), 47u);
    run("mnu_css_styletag_click");
    EXPECT_EQ(text(), std::string("<html><head>\r\n") + style + "\r\n" + style + "<title>T</title></head></html>");
    // Each use has its own record, so one undo takes away one block and leaves the other.
    undo();
    EXPECT_EQ(text(), std::string("<html><head>\r\n") + style + "<title>T</title></head></html>");
}

TEST_F(style_sheet_test, the_external_sheet_links_the_chosen_file_by_the_document_rule) {
    const struct {
        const char* name;
        const char* document;
        const char* chosen;
        const char* address;
    } cases[] = {
        {"saved document: relative", "/d/index.html", "/d/css/a.css", "./css/a.css"},
        {"untitled: the file's address", "Untitiled-1.html", "/d/css/a.css", "file:///d/css/a.css"},
        {"blanks, hash, quote and non-ASCII bytes are encoded", "/d/index.html", "/d/my \"s#\xC3\xA9\".css",
         "./my%20%22s%23%C3%A9%22.css"},
        {"a file gone meanwhile still gets its link", "/nowhere/x.html", "/nowhere/gone.css", "./gone.css"},
    };
    for (const auto& c : cases) {
        open("<html><head></head></html>");
        // The name decides the form of the address: a document with a full path gets a relative
        // link, while a bare name has no folder to be relative to and gets a file address.
        documents->shown_document()->FILENAME = c.document;
        ui.answer_open(c.chosen);
        run("mnu_css_external_click");
        const std::string link = std::string("<link type=\"text/css\" rel=\"stylesheet\" href=\"") + c.address + "\">";
        EXPECT_EQ(text(), "<html><head>\r\n" + link + "\r\n</head></html>") << c.name;
        // The 4 counts the line breaks before and after the link. For ./css/a.css the link is 58
        // characters long, so the caret lands at 74.
        EXPECT_EQ(caret(), 12 + link.size() + 4) << c.name;
        EXPECT_EQ(item("mnuundo1"), "Before Insert External Style Sheet") << c.name;
        EXPECT_EQ(editdialog.file_name, c.chosen) << c.name;
    }
}

TEST_F(style_sheet_test, the_file_dialog_asks_for_a_style_sheet_and_is_left_as_it_was) {
    open("<p>x</p>");
    // The dialog is shared with other commands, so it gets values here that differ from those the
    // command sets. Anything not put back then shows up below.
    editdialog.title = "Open";
    editdialog.filter = "HTML|*.html";
    editdialog.filter_index = 2;
    editdialog.file_name = "/d/old.html";
    ui.answer_open("/d/a.css");
    run("mnu_css_external_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "Please select an external stylesheet");
    EXPECT_EQ(ui.asked()[0].detail, "CSS Files (*.css)|*.css|All Files (*.*)|*.*");
    EXPECT_EQ(ui.asked()[0].filter_index, 1);
    // The earlier file name is cleared for the question instead of being offered as the choice.
    EXPECT_EQ(ui.asked()[0].file_name, "");
    EXPECT_EQ(text(), "\r\n<link type=\"text/css\" rel=\"stylesheet\" href=\"file:///d/a.css\">\r\n<p>x</p>");
    EXPECT_EQ(editdialog.title, "Open");
    EXPECT_EQ(editdialog.filter, "HTML|*.html");
    EXPECT_EQ(editdialog.filter_index, 2);

    // Cancel after that choice: nothing changes, nothing is recorded.
    const std::string before = text();
    // The first choice has already left a record, so the count is compared instead of expecting an
    // empty stack.
    const std::size_t records = undo_stack().size();
    macro_log.clear();
    ui.answer_open(std::nullopt);
    run("mnu_css_external_click");
    EXPECT_EQ(text(), before);
    EXPECT_EQ(undo_stack().size(), records);
    EXPECT_TRUE(macro_log.empty());
    EXPECT_EQ(editdialog.title, "Open");
    EXPECT_EQ(editdialog.filter_index, 2);
}

}  // namespace
}  // namespace dravik::testing
