// The keys a Linux user types in the main window: the standard editing and file keys beside
// their menu items, the tag moves on Ctrl+Left and Ctrl+Right, and the modified mark that only a
// change sets.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include <filesystem>

#include "editor/ui/document_area.h"
#include "editor/ui/document_tab_bar.h"
#include "platform/ui/code_editor.h"
#include "shell/ui/menu_bar_views.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// Shows the window, makes it active and gives the editor the focus before each test, since
// shortcuts work only in an active window. The helpers then send keys to the editor and read back
// its text.
struct keys_in_window : testing::main_window_fixture {
    keys_in_window() {
        window.show();
        QApplication::setActiveWindow(&window);
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));
        editor().setFocus();
    }
    code_editor& editor() { return window.documents_area().editor(); }
    std::string text() { return std::string(editor().text()); }
    // QTest offers a key to the shortcuts before handing it to the widget, so a key sent to the
    // editor can also trigger a menu item.
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(&editor(), k, m); }
    // Opens `page` from a file through File > Open; answers the file's path.
    std::string open_page(const std::string& page) {
        const std::string path = folder.write("page.html", page);
        // The answer is queued first, as the open command asks for the file while it runs.
        prompts.answer_open(path);
        window.commands().run("mnuopen_click");
        // Gives the focus back to the editor after the open, ready for the keys that follow.
        editor().setFocus();
        return path;
    }
    // Reads the shortcut from the action the menu view really holds, found by the item's position
    // in the menu model.
    QKeySequence shown_key(const char* item) {
        menu_bar_model& bar = window.bars().SmartMenuXP1;
        return window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(bar.position_of(item))->shortcut();
    }
};

TEST_F(keys_in_window, the_standard_keys_stand_beside_their_menu_items) {
    const std::pair<const char*, const char*> keys[] = {
        {"mnunew", "Ctrl+N"},      {"mnuopen", "Ctrl+O"},   {"mnusave", "Ctrl+S"},
        {"mnusaveas", "Ctrl+Shift+S"}, {"mnuclose", "Ctrl+W"}, {"mnuprintcode", "Ctrl+P"},
        {"mnufileexit", "Ctrl+Q"}, {"mnuundo1", "Ctrl+Z"},  {"mnuredo", "Ctrl+Y"},
        {"mnufind", "Ctrl+F"},     {"mnueditfindnext", "F3"}, {"mnueditreplace", "Ctrl+H"},
        {"mnugo_to_linenumber", "Ctrl+G"}, {"mnueditnexttag", "Ctrl+Right"}, {"mnueditprevioustag", "Ctrl+Left"},
    };
    // Undo and Redo show their keys while they have a step to take.
    editor().set_text("");
    // Typing "a", moving the caret, typing "b" and undoing once leaves one step to undo and one to
    // redo, which both items need in order to show their keys.
    QTest::keyClicks(&editor(), "a");
    key(Qt::Key_End);  // a caret move: the next key is a step of its own
    QTest::keyClicks(&editor(), "b");
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(text(), "a");
    // QKeySequence::toString gives the portable form by default, so "Ctrl+N" compares equal in any
    // language.
    for (const auto& [item, sequence] : keys)
        EXPECT_EQ(shown_key(item).toString(), QString::fromLatin1(sequence)) << item;
}

// The text goes from "abc" to "" and back with Ctrl+Y, then to "" again so that Ctrl+Shift+Z has a
// step to redo.
TEST_F(keys_in_window, ctrl_z_takes_back_the_typing_and_ctrl_y_puts_it_again) {
    editor().set_text("");
    QTest::keyClicks(&editor(), "abc");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), "") << "the typed characters are one step";
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text(), "abc");
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(), "abc") << "Ctrl+Shift+Z redoes too";
}

TEST_F(keys_in_window, ctrl_s_writes_a_saved_page) {
    const std::string path = open_page("<p>saved</p>");
    // Puts the caret right after "<p>", so the typed "x" lands in front of "saved".
    editor().set_selection({3, 0});
    QTest::keyClicks(&editor(), "x");
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(testing::read_file_bytes(path), "<p>xsaved</p>");
    // A page that already has a path is saved without a file dialog.
    EXPECT_TRUE(prompts.asked().size() == 1) << "only the open picker was shown";
}

// Opens a page, moves the caret about with plain keys and Ctrl+End, then closes it. Any of these
// keys setting the modified mark would bring up a save question, for which no answer is scripted.
TEST_F(keys_in_window, moving_the_caret_leaves_a_page_unchanged_and_close_asks_nothing) {
    open_page("<p>one</p>\r\n<p>two</p>");
    ASSERT_FALSE(window.documents_area().documents().shown_document()->modified_without_save);
    for (Qt::Key k : {Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_Down, Qt::Key_PageUp})
        key(k, k == Qt::Key_End ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_FALSE(window.documents_area().documents().shown_document()->modified_without_save);
    // Counted before closing, rather than assumed, because the window may hold other documents
    // besides the one opened here.
    const std::size_t open_before = window.documents_area().documents().code_window_col().size();
    window.commands().run("mnuclose_click");  // an unscripted save question would throw here
    EXPECT_EQ(window.documents_area().documents().code_window_col().size(), open_before - 1);
    EXPECT_EQ(prompts.asked().size(), 1u) << "only the open picker was shown";
}

// The counterpart of the test above: a single typed letter is enough to set the mark.
TEST_F(keys_in_window, a_typed_key_marks_the_page_modified) {
    open_page("<p>one</p>");
    key(Qt::Key_A);
    EXPECT_TRUE(window.documents_area().documents().shown_document()->modified_without_save);
}

// A minified page: ten megabytes of markup on one line, opened from its file and typed in at
// both ends. How long each key takes is the key-pipeline benchmark's to say.
TEST_F(keys_in_window, ten_keys_at_each_end_of_a_ten_megabyte_line_type_in_place) {
    std::string page = "<html><head><title>min</title></head><body>";
    // Whole blocks are added until the page reaches 10,485,760 bytes, so it ends up slightly over.
    // No block has a line break, which keeps the page on one line.
    while (page.size() < 10 * 1024 * 1024)
        page += "<div class=\"card\" style=\"color:red\"><p>text <b>bold</b> &amp; <a href=\"x.html\">link</a></p></div>";
    page += "</body></html>";
    open_page(page);
    // With no line ends to convert, the editor's length equals the number of bytes in the file.
    ASSERT_EQ(editor().length(), page.size());
    ASSERT_EQ(editor().line_count(), 1u);
    editor().set_selection({0, 0});
    QTest::keyClicks(&editor(), "0123456789");
    // The length is read again here because the ten digits typed at the front have moved the end
    // by ten.
    editor().set_selection({editor().length(), 0});
    QTest::keyClicks(&editor(), "abcdefghij");
    const std::string typed = text();
    EXPECT_EQ(typed, "0123456789" + page + "abcdefghij");
    EXPECT_EQ(editor().line_count(), 1u);
    EXPECT_TRUE(prompts.asked().size() == 1u) << "only the open picker was shown";
}

TEST_F(keys_in_window, a_cancelled_open_says_nothing_and_changes_nothing) {
    const std::string before = text();
    // An empty optional stands for a picker that was cancelled.
    prompts.answer_open(std::nullopt);
    window.commands().run("mnuopen_click");
    EXPECT_EQ(prompts.asked().size(), 1u);
    // The tab that was there from the start must be the only one; a cancelled open adds none.
    EXPECT_EQ(window.documents_area().tabs().count(), 1);
    EXPECT_EQ(text(), before);
}

TEST_F(keys_in_window, ctrl_right_and_ctrl_left_go_from_tag_to_tag_without_a_message) {
    editor().set_text("<p>a<b>x</b></p>");
    editor().set_selection({0, 0});
    // The tags after the first open at 4, 8 and 12, and each stop is one past the "<". From 13,
    // Ctrl+Left goes back to 9.
    const std::size_t next_stops[] = {5, 9, 13};
    for (std::size_t stop : next_stops) {
        key(Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(editor().selection().start, stop);
    }
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(editor().selection().start, 9u);
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;
    EXPECT_EQ(text(), "<p>a<b>x</b></p>");
}

}  // namespace
}  // namespace dravik
