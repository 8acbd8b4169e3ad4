/*
 * Checks the jump from a collected link to its place in the editor, using real files in a
 * temporary folder and the editor's document classes. A closed file is opened with the caret at
 * the link, whereas an open one merely gets its tab back. Positions for newly opened pages come
 * from the link collector itself, so the tests also hold the collector and the editor to the same
 * way of counting.
 */
#include "publish/link_jump.h"

#include <gtest/gtest.h>

#include "editor/document_files_fixture.h"
#include "publish/link_collection.h"
#include "publish/link_sources.h"

namespace dravik {
namespace {

struct link_jump_test : testing::document_files_fixture {
    void SetUp() override {
        document_files_fixture::SetUp();
        start_files();
    }
    // The position of the first link collected from `path`, as the validator finds it.
    std::int64_t first_link_position(const std::string& path) {
        const auto dictionary = make_builtin_tag_dictionary();
        tag_attribute_lists lists;
        // Reading through read_document_file matters: it turns line ends into CR LF as the editor
        // does, and positions counted on the raw bytes would drift by one for each LF.
        const collected_links collected = collect_file_links({path}, read_document_file, lists, *dictionary);
        return collected.links.link_positions.at(0);
    }
};

TEST_F(link_jump_test, a_file_not_open_opens_with_the_caret_just_after_its_tag_lt) {
    const std::string page = folder.write("page.html", "<p>text</p>\n<a href=x>x</a>");
    const std::int64_t position = first_link_position(page);
    EXPECT_EQ(jump_to_link(*documents, *files, page, position), link_jump_result::opened);
    EXPECT_EQ(documents->shown_document()->FILENAME, page);
    // The paragraph takes 11 characters and CR LF two more, so the "<" is at offset 13. The link
    // position counts from one and is 14, which as a zero-based caret offset lies just after it.
    EXPECT_EQ(shown.selection(), (text_range{14, 0}));
    EXPECT_EQ(shown_text().substr(13, 3), "<a ");
    EXPECT_GT(visible_colourings, 0);
}

TEST_F(link_jump_test, an_open_file_gets_its_tab_with_the_caret_where_it_was_even_after_another_closed) {
    const std::string first = folder.write("first.html", "<a href=1>one</a>");
    const std::string second = folder.write("second.html", "<p>two</p><a href=2>two</a>");
    open(first);
    open(second);
    shown.set_selection({3, 0});
    ASSERT_EQ(jump_to_link(*documents, *files, first, 1), link_jump_result::switched);
    EXPECT_EQ(documents->shown_document()->FILENAME, first);
    // The untitled start-up document goes: every later tab moves down by one.
    documents->ebtab_TabClick(1);
    // Closing a tab in front shifts the others, so the next jump must find the document by its
    // present tab index.
    documents->close_current_document(true);
    ASSERT_EQ(jump_to_link(*documents, *files, second, 11), link_jump_result::switched);
    EXPECT_EQ(documents->shown_document()->FILENAME, second);
    EXPECT_EQ(tabs.selected(), documents->shown_document()->tab_index);
    // Position 11 was passed, but the caret stays at the 3 set earlier because the file was
    // already open.
    EXPECT_EQ(shown.selection(), (text_range{3, 0}));
    EXPECT_EQ(documents->code_window_col().size(), 2u);
}

TEST_F(link_jump_test, a_web_server_link_has_no_file_and_a_missing_file_fails_as_open_does) {
    EXPECT_EQ(jump_to_link(*documents, *files, web_server_link_file, 1), link_jump_result::no_file);
    // The answer has to be queued before the jump, since the error message is asked for during the
    // call.
    ui.answer_message(message_answer::ok);
    EXPECT_EQ(jump_to_link(*documents, *files, folder.file("gone.html"), 1), link_jump_result::failed);
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_NE(ui.asked()[0].text.find("Error while opening file"), std::string::npos);
    EXPECT_EQ(documents->code_window_col().size(), 1u);
}

TEST_F(link_jump_test, a_windows_1252_page_puts_the_caret_just_after_the_lt_past_the_accent) {
    const std::string page = folder.write("accent.html", "<p>caf\xE9</p><a href=x>x</a>");
    const std::int64_t position = first_link_position(page);
    ASSERT_EQ(jump_to_link(*documents, *files, page, position), link_jump_result::opened);
    const std::size_t caret = shown.selection().start;
    // At caret 0 the subtraction below would wrap around and substr would throw.
    ASSERT_GT(caret, 0u);
    // Looking at the text around the caret holds however many bytes the accent takes in the
    // editor.
    EXPECT_EQ(shown_text().substr(caret - 1, 3), "<a ");
}

}  // namespace
}  // namespace dravik
