// The key handling through the real code editor, its documents and undo stack, its gutter and
// caret status: every key runs key-down, key-press, the editor's own work, change and key-up.
#include "editor/ui/editbox_handling.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "editor/undo_commands.h"
#include "editor/ui/caret_status_label.h"
#include "editor/ui/document_area.h"
#include "editor/ui/line_number_gutter.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "shell/menu_table.h"
#include "support/event_wait.h"
#include "support/hostile_text.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// Wires the document area and the key handling together on a visible window; only the prompts and
// the text of a new document are scripted. The folder, menus, prompts, commands, tags and window
// they are built from are declared first and so outlive both.
class key_pipeline : public ::testing::Test {
protected:
    key_pipeline() {
        build_menus(bars, folder.path());
        area = std::make_unique<document_area>(&window, bars, prompts, std::string(DRAVIK_PROGRAM_DATA) + "/", commands);
        handling = std::make_unique<editbox_handling>(*area, *tags, prompts, window);
        area->setGeometry(0, 0, 600, 400);
        handling->caret_label().setGeometry(480, 410, 105, 17);
        window.resize(620, 440);
        window.show();
        // The chooser reads next_text when it is called, so setting the member just before
        // mnunew_click decides what the new document holds.
        area->documents().hooks().new_document_chooser = [this] { return std::optional<std::string>(next_text); };
        area->documents().new_untitled_document();
    }
    // Member order alone would destroy handling first. The reset makes area go while handling,
    // which was built on it, and the window still exist.
    ~key_pipeline() override { area.reset(); }

    // A new document holding `text` (CR LF line ends), caret at `caret`, not modified.
    void open(const std::string& text, std::size_t caret = 0) {
        next_text = text;
        // A new document brings its own undo stack, which is why tests that open one per case can
        // expect exactly one record.
        commands.run("mnunew_click");
        editor().set_selection({caret, 0});
        // Cleared last, so that a flag found set afterwards comes from the keys under test.
        document().modified_without_save = false;
    }
    code_editor& editor() { return area->editor(); }
    clscodewindow& document() { return *area->documents().shown_document(); }
    const std::vector<clsundo>& undo_stack() { return document().UNDOSTACK; }
    // keyClick sends the press and the release, so the key-up work is done when this returns and
    // status() can be read without waiting.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&editor(), k, modifiers); }
    void undo() { commands.run("mnuundo1_click"); }
    std::string status() const { return handling->caret_label().text().toStdString(); }

    testing::temp_folder folder;
    menu_bars bars;
    scripted_prompts prompts;
    command_registry commands;
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    QWidget window;
    std::unique_ptr<document_area> area;
    std::unique_ptr<editbox_handling> handling;
    std::string next_text;
};

TEST_F(key_pipeline, the_caret_label_follows_a_caret_moved_without_a_key_or_a_click) {
    open("one\r\ntwo\r\nthree", 0);
    editor().set_selection({10, 0});  // as a search result or a command's insertion puts it
    // No key-up refreshes the label here, so the change may arrive through the event loop and is
    // waited for.
    EXPECT_TRUE(dravik::testing::wait_until([&] { return status() == " Ln:3 Col:1"; })) << status();
    next_text = "x";
    commands.run("mnunew_click");  // a new document shows its own caret
    EXPECT_TRUE(dravik::testing::wait_until([&] { return status() == " Ln:1 Col:1"; })) << status();
}

TEST_F(key_pipeline, typing_records_its_keys_as_one_step_marks_the_document_and_shows_the_caret) {
    open("");
    QTest::keyClicks(&editor(), "abc");
    EXPECT_EQ(editor().text(), "abc");
    ASSERT_EQ(undo_stack().size(), 1u) << "typed characters join one step";
    // A record holds the text added, the text removed, the byte offset of the change and a
    // caption.
    EXPECT_EQ(undo_stack()[0], (clsundo{"abc", "", 0, "Keypress abc"}));
    EXPECT_TRUE(document().modified_without_save);
    EXPECT_EQ(status(), " Ln:1 Col:4");
    key(Qt::Key_Left);
    EXPECT_EQ(status(), " Ln:1 Col:3");

    document().modified_without_save = false;
    key(Qt::Key_Left);
    EXPECT_FALSE(document().modified_without_save) << "a key that changes nothing marks nothing";
    EXPECT_EQ(undo_stack().size(), 1u);

    // The caret moved by the user: what is typed next is a step of its own, as is a line break.
    QTest::keyClicks(&editor(), "z");
    key(Qt::Key_End);
    key(Qt::Key_Return);
    QTest::keyClicks(&editor(), "de");
    EXPECT_EQ(editor().text(), "azbc\r\nde");
    // The four steps are "abc", "z" at 1, the line break at 4 and "de" at 6. Left twice took the
    // caret from 3 to 1, and End put it at 4 before Return.
    ASSERT_EQ(undo_stack().size(), 4u);
    EXPECT_EQ(undo_stack()[1], (clsundo{"z", "", 1, "Keypress z"}));
    EXPECT_EQ(undo_stack()[3], (clsundo{"de", "", 6, "Keypress de"}));
}

TEST_F(key_pipeline, enter_copies_the_leading_tabs_and_one_undo_removes_the_whole_break) {
    // The caret at 7 is the end of the text: x, two line-end bytes, two tabs, a and b. Return adds
    // four bytes, the line end and two tabs, which puts the caret at 11.
    open("x\r\n\t\tab", 7);
    key(Qt::Key_Return);
    EXPECT_EQ(editor().text(), "x\r\n\t\tab\r\n\t\t");
    EXPECT_EQ(editor().selection(), (text_range{11, 0}));
    ASSERT_EQ(undo_stack().size(), 1u);
    // The copied tabs belong to the break's own record; a record of their own would need a second
    // undo.
    EXPECT_EQ(undo_stack()[0], (clsundo{"\r\n\t\t", "", 7, "Keypress \r"}));
    undo();
    EXPECT_EQ(editor().text(), "x\r\n\t\tab");

    open("\t\tfirst", 4);
    key(Qt::Key_Return);
    EXPECT_EQ(editor().text(), "\t\tfi\r\n\t\trst") << "the first line too";
    open("plain", 5);
    key(Qt::Key_Return);
    EXPECT_EQ(editor().text(), "plain\r\n");
    EXPECT_EQ(undo_stack().back(), (clsundo{"\r\n", "", 5, "Keypress \r"}));
}

TEST_F(key_pipeline, deleting_keys_record_what_they_removed_and_undo_gives_the_bytes_back) {
    struct delete_case {
        const char* name;
        std::string text;
        text_range selection;
        Qt::Key key;
        std::string after;
        clsundo record;
    };
    // Selections are a start and a length in bytes. In the two-byte case the caret is at 5 and the
    // removed character began at 3, so the record starts at 3 and undo must restore both bytes.
    // Keys that only remove get a "Deleted" caption; Tab and a letter put something in place of
    // the selection and get "Keypress" with both texts filled in.
    const delete_case cases[] = {
        {"Backspace over a line break", "ab\r\ncd", {4, 0}, Qt::Key_Backspace, "abcd", {"", "\r\n", 2, "Deleted \b"}},
        {"Backspace over a two-byte character", "caf\xC3\xA9!", {5, 0}, Qt::Key_Backspace, "caf!",
         {"", "\xC3\xA9", 3, "Deleted \b"}},
        {"Backspace over a selection", "abcdef", {1, 3}, Qt::Key_Backspace, "aef", {"", "bcd", 1, "Deleted \b"}},
        {"Delete of a selection", "abc\r\ndef", {2, 4}, Qt::Key_Delete, "abef", {"", "c\r\nd", 2, "Deleted \x7f"}},
        {"Delete before a line break", "ab\r\ncd", {2, 0}, Qt::Key_Delete, "abcd", {"", "\r\n", 2, "Deleted \x7f"}},
        {"Delete before a three-byte character", "\xE6\x97\xA5x", {0, 0}, Qt::Key_Delete, "x",
         {"", "\xE6\x97\xA5", 0, "Deleted \x7f"}},
        {"Tab over a selection", "abcd", {1, 2}, Qt::Key_Tab, "a\td", {"\t", "bc", 1, "Keypress \t"}},
        {"a letter over a selection", "abcd", {0, 3}, Qt::Key_X, "xd", {"x", "abc", 0, "Keypress x"}},
    };
    for (const delete_case& c : cases) {
        open(c.text);
        editor().set_selection(c.selection);
        key(c.key);
        EXPECT_EQ(editor().text(), c.after) << c.name;
        ASSERT_EQ(undo_stack().size(), 1u) << c.name;
        EXPECT_EQ(undo_stack()[0], c.record) << c.name;
        undo();
        EXPECT_EQ(editor().text(), c.text) << c.name;
    }
}

// A screen reader (or another assistive technology) edits through the editor's accessible text:
// each of its edits is one step of the history, undone whole, and the steps before it stay.
TEST_F(key_pipeline, each_edit_through_the_accessible_text_is_one_step_and_keeps_the_history) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor());
    QAccessibleEditableTextInterface* editable = accessible ? accessible->editableTextInterface() : nullptr;
    ASSERT_NE(editable, nullptr) << "the editor offers no editable accessible text";
    // Accessible offsets count characters where the editor counts bytes. In UTF-8 every byte after
    // a character's first has the form 10xxxxxx, so counting the other bytes counts characters:
    // the two bytes C3 A9 give 1.
    const auto characters = [](const std::string& bytes) {
        return static_cast<int>(std::count_if(bytes.begin(), bytes.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    for (const std::string& hostile : testing::hostile_typed_texts()) {
        SCOPED_TRACE(hostile.substr(0, 40));
        const QString typed = QString::fromStdString(hostile);
        const int length = characters(hostile);
        open("<p>x</p>", 3);
        QTest::keyClicks(&editor(), "ab");
        ASSERT_EQ(editor().text(), "<p>abx</p>");
        // A copy, because undo_stack() refers to the live stack that the edits are about to
        // change.
        const std::vector<clsundo> history = undo_stack();
        ASSERT_EQ(history.size(), 1u);
        struct edit_case {
            const char* member;
            std::function<void()> edit;
            std::string after;
            std::string inserted;
            std::string removed;
        };
        // The edits build on each other, so their order matters: the first puts the text before
        // "abx", the second replaces that text and the a after it, hence length + 1, and the third
        // removes it again to leave "bx".
        const edit_case edits[] = {
            {"insertText", [&] { editable->insertText(3, typed); }, "<p>" + hostile + "abx</p>", hostile, ""},
            {"replaceText", [&] { editable->replaceText(3, 3 + length + 1, typed); }, "<p>" + hostile + "bx</p>",
             hostile, hostile + "a"},
            {"deleteText", [&] { editable->deleteText(3, 3 + length); }, "<p>bx</p>", "", hostile},
        };
        // The page after each step, beginning with the typed one. The typing is one record, so the
        // stack and this list stay the same length.
        std::vector<std::string> pages{"<p>abx</p>"};
        for (const edit_case& e : edits) {
            SCOPED_TRACE(e.member);
            e.edit();
            EXPECT_EQ(editor().text(), e.after);
            pages.push_back(e.after);
            ASSERT_EQ(undo_stack().size(), pages.size()) << "not one step";
            const clsundo& step = undo_stack().back();
            EXPECT_EQ(step.Addtext, e.inserted);
            EXPECT_EQ(step.DelText, e.removed);
            EXPECT_EQ(step.ebStart, 3);
            EXPECT_TRUE(document().modified_without_save);
        }
        // Each undo takes back one edit whole, down to the typing before them.
        for (std::size_t back = pages.size() - 1; back > 0; --back) {
            // Four pages start the loop at 3: the first undo brings back pages[2] and leaves three
            // records, and the last brings back pages[0] and leaves the typing's one.
            undo();
            EXPECT_EQ(editor().text(), pages[back - 1]);
            EXPECT_EQ(undo_stack().size(), back);
        }
        EXPECT_EQ(undo_stack(), history);
        undo();
        EXPECT_EQ(editor().text(), "<p>x</p>");
    }
}

TEST_F(key_pipeline, keys_that_change_nothing_record_nothing) {
    struct quiet_case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::size_t caret;
    };
    const quiet_case cases[] = {
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, 2},     {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, 2},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, 2},     {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, 2},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, 2},        {"Backspace at the start", Qt::Key_Backspace, {}, 0},
        {"Delete at the end", Qt::Key_Delete, {}, 4},      {"Down", Qt::Key_Down, {}, 2},
    };
    for (const quiet_case& c : cases) {
        open("ab<p", c.caret);
        // At 2 the "<" is selected, so a cut or paste by the key itself would show in the text.
        // The cases at 0 and 4 need a bare caret, since Backspace and Delete would remove a
        // selection.
        editor().set_selection({c.caret, c.caret == 2 ? 1u : 0u});
        key(c.key, c.modifiers);
        EXPECT_EQ(editor().text(), "ab<p") << c.name;
        EXPECT_TRUE(undo_stack().empty()) << c.name;
    }
    EXPECT_FALSE(handling->switches().ctrl_space_pending) << "the key-up of Ctrl+Space cleared it";
}

TEST_F(key_pipeline, a_closing_that_inserts_its_own_text_is_one_step_with_the_character) {
    // Plays a tag closer that writes the typed character itself along with the end tag, and leaves
    // the caret at 3, between the tags. Returning true keeps the editor from adding its own ">",
    // which would make two.
    handling->hooks().completion.auto_close_tag = [this] {
        editor().replace_selection("></p>");
        editor().set_selection({3, 0});
        return true;
    };
    open("<p", 2);
    key(Qt::Key_Greater);
    EXPECT_EQ(editor().text(), "<p></p>");
    ASSERT_EQ(undo_stack().size(), 1u);
    EXPECT_EQ(undo_stack()[0], (clsundo{"></p>", "", 2, "Keypress >"}));
    undo();
    EXPECT_EQ(editor().text(), "<p");
}

TEST_F(key_pipeline, the_lists_acceptance_of_enter_records_only_itself) {
    bool shown = true;
    handling->hooks().completion.list_visible = [&shown] { return shown; };
    // Accepting replaces "ta" at 1 with "table" and files its own record. The pipeline must then
    // neither insert a line break nor add a second record for the same Enter.
    handling->hooks().completion.accept_selected_item = [this, &shown] {
        editor().set_selection({1, 2});
        editor().replace_selection("table");
        push_undo_record(area->documents(), clsundo{"table", "ta", 1, "autocomplete"});
        // Raised while Enter is being handled and expected down again after its key-up; left set,
        // it would carry over to the next key.
        handling->switches().skip_next_editor_keyup = true;
        shown = false;
    };
    open("<ta", 3);
    key(Qt::Key_Return);
    EXPECT_EQ(editor().text(), "<table");
    ASSERT_EQ(undo_stack().size(), 1u);
    EXPECT_EQ(undo_stack()[0].comcaption, "autocomplete");
    EXPECT_FALSE(handling->switches().skip_next_editor_keyup);
}

TEST_F(key_pipeline, a_failing_handler_is_told_and_the_key_still_does_its_work) {
    handling->hooks().fill_properties_panel = [] { throw std::runtime_error("no panel"); };
    prompts.answer_message(message_answer::ok);
    open("abc", 1);
    key(Qt::Key_Delete);
    EXPECT_EQ(editor().text(), "ac");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Error in sub editbox_KeyDown !\n\nno panel");
    QTest::keyClicks(&editor(), "xy");
    EXPECT_EQ(editor().text(), "axyc") << "typing goes on";
    EXPECT_EQ(undo_stack().size(), 2u) << "the Delete, then the two typed characters";
}

// Whether the gutter shows red (the caret line's number) anywhere.
bool shows_red(line_number_gutter& gutter) {
    // Grabbing renders the gutter afresh, which sends it a paint event, so a test that counts
    // paints must reset its count after calling this.
    const QImage image = gutter.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90) return true;
        }
    return false;
}

std::vector<std::size_t> numbers(const std::vector<gutter_row>& rows) {
    std::vector<std::size_t> shown;
    for (const gutter_row& row : rows) shown.push_back(row.number);
    return shown;
}

TEST_F(key_pipeline, an_empty_documents_gutter_shows_a_red_one) {
    open("");
    line_number_gutter& gutter = area->gutter();
    // The row's y is copied from the result, as it depends on the layout; the number, the caret
    // mark and the absent bookmark, 0, are what is compared.
    EXPECT_EQ(gutter.rows(), (std::vector<gutter_row>{{1, gutter.rows()[0].y, gutter_mark::caret, 0}}));
    EXPECT_TRUE(shows_red(gutter));
    EXPECT_EQ(gutter.view().line_height, editor().line_height()) << "rows as high as the editor's lines";
}

TEST_F(key_pipeline, the_gutter_follows_scrolling_line_count_and_the_caret_line) {
    std::string text;
    // Each line ends with a break, so the text has 301 lines, the last one empty; deleting the
    // first 295 further down leaves 6.
    for (int n = 1; n <= 300; ++n) text += "line " + std::to_string(n) + "\r\n";
    open(text);
    line_number_gutter& gutter = area->gutter();
    int paints = 0;
    struct paint_counter : QObject {
        int& count;
        explicit paint_counter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++count;
            return false;
        }
    } counter(paints);
    gutter.installEventFilter(&counter);
    // Lets repaints left over from opening run first; counted later, they would pass for the
    // effect of the scroll.
    const auto settle = [] { QTest::qWait(20); };
    settle();

    paints = 0;
    editor().SendScintilla(QsciScintillaBase::SCI_LINESCROLL, 0UL, 120L);  // as the scroll bar or the wheel does
    EXPECT_TRUE(testing::wait_until([&] { return paints > 0; })) << "scrolling repaints the gutter";
    const std::vector<std::size_t> shown = numbers(gutter.rows());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), editor().first_visible_line() + 1);
    EXPECT_EQ(shown.front(), 121u);
    const int rows_in_view = editor().viewport()->height() / editor().line_height();
    EXPECT_GE(static_cast<int>(shown.size()), rows_in_view);
    EXPECT_LE(static_cast<int>(shown.size()), rows_in_view + 1);

    // The caret line leaves the view: no red number; Left at a line's start moves the red one.
    EXPECT_FALSE(shows_red(gutter));
    editor().set_selection({editor().line_start(125), 0});
    settle();
    paints = 0;
    key(Qt::Key_Left);
    EXPECT_TRUE(testing::wait_until([&] { return paints > 0; }));
    const std::vector<gutter_row> rows = gutter.rows();
    const auto red = std::find_if(rows.begin(), rows.end(), [](const gutter_row& r) { return r.mark == gutter_mark::caret; });
    ASSERT_NE(red, rows.end());
    EXPECT_EQ(red->number, 125u);

    // Fewer lines than rows: the numbers stop at the last line.
    editor().set_selection({0, editor().line_start(295)});
    key(Qt::Key_Delete);
    testing::wait_until([&] { return numbers(gutter.rows()).back() == editor().line_count(); });
    EXPECT_EQ(numbers(gutter.rows()).back(), editor().line_count());
    EXPECT_EQ(editor().line_count(), 6u);
}

TEST_F(key_pipeline, a_bookmarked_line_shows_a_tile_with_its_place_in_the_list_instead_of_the_red_number) {
    std::string text;
    for (int n = 1; n <= 20; ++n) text += "line " + std::to_string(n) + "\r\n";
    open(text, 0);
    document().bookmarks = {9, 4, 1};
    editor().set_selection({editor().line_start(3), 0});  // the caret on line 4
    line_number_gutter& gutter = area->gutter();
    // The list was written straight into the document, so the gutter is asked to draw again.
    gutter.drawnumbers();
    const std::vector<gutter_row> rows = gutter.rows();
    EXPECT_EQ(rows[3], (gutter_row{4, rows[3].y, gutter_mark::bookmark, 2}));
    EXPECT_EQ(rows[0].mark, gutter_mark::bookmark);
    EXPECT_EQ(rows[8].bookmark, 1u);

    const QImage image = gutter.grab().toImage();
    if (!qEnvironmentVariableIsEmpty("DRAVIK_SAVE_GUTTER")) image.save(qEnvironmentVariable("DRAVIK_SAVE_GUTTER"));
    const int line_height = editor().line_height();
    // The tile fills the right edge of its row; the numbers of other rows stand on the gutter's colour.
    const QColor tile = image.pixelColor(image.width() - 3, rows[3].y + line_height / 2);
    EXPECT_GT(tile.blue(), tile.red() + 60) << "a blue tile at the right edge";
    for (int y : {rows[5].y + line_height / 2, rows[2].y + line_height - 1, rows[4].y}) {
        const QColor beside = image.pixelColor(image.width() - 3, y);
        EXPECT_LT(beside.blue(), beside.red() + 60) << "no tile over the rows around it, at y " << y;
    }
    EXPECT_FALSE(shows_red(gutter)) << "the bookmarked caret line shows no red number";
}

TEST_F(key_pipeline, mouse_release_and_vertical_keys_refresh_the_status) {
    open("one\r\ntwo\r\nthree");
    key(Qt::Key_Down);
    EXPECT_EQ(status(), " Ln:2 Col:1");
    // Offset 12 is two characters into "three", which starts at 10, so the click should report
    // column 3. The pixel or two added below keep the point inside the line and nearest to that
    // offset.
    editor().set_selection({12, 0});
    const QPoint at(static_cast<int>(editor().SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, 12L)) + 1,
                    static_cast<int>(editor().SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, 12L)) + 2);
    QTest::mouseClick(editor().viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(status(), " Ln:3 Col:3");
}

}  // namespace
}  // namespace dravik
