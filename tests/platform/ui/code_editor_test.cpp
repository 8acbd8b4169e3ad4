#include "platform/ui/code_editor.h"

#include <gtest/gtest.h>

#include <QAction>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/editor_contract.h"
#include "platform/utf8.h"
#include "support/event_wait.h"

namespace dravik {

namespace testing {
template <>
std::unique_ptr<code_editor> make_editor<code_editor>(const std::string& text) {
    auto made = std::make_unique<code_editor>();
    made->set_text(text);
    return made;
}

INSTANTIATE_TYPED_TEST_SUITE_P(scintilla, editor_contract, code_editor);
}  // namespace testing

namespace {

// Text with its selection marked: "|" the caret, "[" ... "]" a selection (caret at the "]").
void load(editor& e, std::string marked) {
    std::size_t open = marked.find('[');
    if (open != std::string::npos) {
        std::size_t close = marked.find(']');
        marked.erase(close, 1);
        marked.erase(open, 1);
        e.set_text(marked);
        e.set_selection({open, close - 1 - open});
        return;
    }
    std::size_t caret = marked.find('|');
    marked.erase(caret, 1);
    e.set_text(marked);
    e.set_selection({caret, 0});
}

std::string marked(const editor& e) {
    std::string text(e.text());
    text_range s = e.selection();
    if (s.length == 0) return text.insert(s.start, "|");
    return text.insert(s.end(), "]").insert(s.start, "[");
}

// One key on a marked text and the marked text it leaves.
struct key_case {
    const char* before;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* after;
};

class code_editor_test : public ::testing::Test {
protected:
    code_editor_test() {
        ed.resize(400, 300);
        ed.add_change_listener([this] { ++changes; });
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&ed, k, modifiers); }
    void expect_keys(const std::vector<key_case>& cases) {
        for (const key_case& c : cases) {
            load(ed, c.before);
            key(c.key, c.modifiers);
            EXPECT_EQ(marked(ed), c.after) << "from " << c.before;
        }
    }
    // A key that types `text` (a letter of another alphabet, an accented one).
    void key_typing(const QString& text, Qt::Key k = Qt::Key_unknown) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(&ed, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(&ed, &release);
    }
    void mouse(QEvent::Type type, std::size_t position, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        auto at = static_cast<unsigned long>(position);
        QPointF point(ed.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, static_cast<long>(at)) + 1,
                      ed.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, static_cast<long>(at)) + 2);
        Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, point, ed.viewport()->mapToGlobal(point), button == Qt::NoButton ? Qt::NoButton : button,
                          held, modifiers);
        QApplication::sendEvent(ed.viewport(), &event);
    }

    code_editor ed;
    int changes = 0;
};

// Scintilla keeps the text in two parts around the place of the last edit. Reading the whole text
// joins them by moving every byte after that place; a range read moves at most the range, and
// across the edit only the part of it on the nearer side.
TEST(code_editor_text, a_range_read_moves_no_more_of_the_text_than_the_range) {
    code_editor ed;
    ed.set_text(std::string(200000, 'a'));
    const auto gap = [&ed] { return static_cast<std::size_t>(ed.SendScintilla(QsciScintillaBase::SCI_GETGAPPOSITION)); };
    ed.set_selection({10000, 0});
    ed.replace_selection("x");
    ASSERT_EQ(gap(), 10001u);
    EXPECT_EQ(ed.bytes_in({0, 10001}).size(), 10001u);
    EXPECT_EQ(gap(), 10001u) << "the bytes before the edit are read where they stand";
    EXPECT_EQ(ed.bytes_in({10001, 50}), std::string(50, 'a'));
    EXPECT_EQ(gap(), 10001u) << "so are those after it";
    EXPECT_EQ(ed.bytes_in({9990, 20}), std::string(10, 'a') + "x" + std::string(9, 'a'));
    EXPECT_GE(gap(), 9990u) << "a range across the edit is joined within the range";
    EXPECT_EQ(ed.bytes_in({199990, 50}), std::string(11, 'a')) << "cut to the text";
    EXPECT_EQ(ed.bytes_in({300000, 5}), "");
    EXPECT_EQ(ed.text().size(), 200001u);
    EXPECT_EQ(gap(), 200001u) << "the whole text is joined at its end";
    // Across the edit, the range is joined at whichever of its ends is nearer: the text around a
    // tag typed in, read from its "<" far back to just past the caret, moves only the bytes past it.
    ed.set_selection({150000, 0});
    ed.replace_selection("y");
    ASSERT_EQ(gap(), 150001u);
    EXPECT_EQ(ed.bytes_in({1000, 149010}).substr(148999), "ay" + std::string(9, 'a'));
    EXPECT_EQ(gap(), 150010u) << "a range reaching far back is joined at its end";
    EXPECT_EQ(ed.bytes_in({150005, 40000}).size(), 40000u);
    EXPECT_EQ(gap(), 150005u) << "one reaching far ahead is joined at its start";
}

// While the caret rests on a line of megabytes, the editor counts its characters on to its end
// between events, so End there counts nothing more; a count anywhere on the line is still what a
// count from the line's start gives, after edits at its end, behind and ahead of the counted place,
// and after it rested again.
TEST(code_editor_text, a_long_line_counted_while_the_caret_rests_stays_right_after_edits) {
    code_editor ed;
    ed.resize(600, 300);
    ed.show();
    std::string line;
    while (line.size() < 3'000'000) line += "\xE6\xBC\xA2" "a\xC3\xA9 \xF0\x9F\x98\x80";
    ed.set_text("<p>\r\n" + line + "\r\n</p>");
    const std::size_t start = ed.line_start(1);
    const auto line_end = [&ed] { return ed.line_end(1); };
    const auto expect_counts = [&](const std::string& after) {
        for (const std::size_t at : {line_end(), line_end() - 4, start + (line_end() - start) / 10 * 5, start + 1, start}) {
            const std::string before(ed.bytes_in({start, at - start}));
            EXPECT_EQ(ed.characters_before(at), utf8_count(before, before.size())) << after << ", at " << at - start;
        }
    };
    const auto rest = [&](const std::string& after) {
        ASSERT_TRUE(testing::wait_until([&ed] { return ed.resting_count_done(); })) << after << ": never counted to the end";
    };
    ed.set_selection({start + 10, 0});
    rest("opened");
    expect_counts("counted while resting");
    // A line that ends in half a character is counted up to the character before it: a byte
    // typed after it may complete it.
    struct edit {
        const char* name;
        std::function<text_range()> replaced;
        const char* inserted;
        bool ends_whole = true;
    };
    const edit edits[] = {
        {"typed at the end", [&] { return text_range{line_end(), 0}; }, "\xE6\xBC\xA2"},
        {"deleted at the end", [&] { return text_range{line_end() - 3, 3}; }, ""},
        {"half a character typed at the end", [&] { return text_range{line_end(), 0}; }, "\xC3", false},
        {"the character completed", [&] { return text_range{line_end(), 0}; }, "\xA9"},
        {"typed in the middle", [&] { return text_range{start + (line_end() - start) / 2, 0}; }, "xy"},
        {"deleted at the start", [&] { return text_range{start, 1}; }, ""},
    };
    for (const edit& e : edits) {
        ed.set_selection(e.replaced());
        ed.replace_selection(e.inserted);
        expect_counts(e.name);
        if (!e.ends_whole) continue;
        rest(e.name);
        expect_counts(std::string(e.name) + ", rested");
    }
}

// The control counts the caret's column for its cursor signal only when the signal has a receiver;
// one that connects still gets the line and the column (in characters, a tab to the next stop).
TEST(code_editor_text, a_receiver_of_the_cursor_signal_gets_the_line_and_column) {
    code_editor ed;
    ed.set_text("ab\r\nc\xC3\xA9\tx");
    ed.resize(300, 100);
    ed.show();
    std::vector<std::pair<int, int>> told;
    QObject::connect(&ed, &QsciScintilla::cursorPositionChanged, &ed,
                     [&told](int line, int column) { told.emplace_back(line, column); });
    const int tab = static_cast<int>(ed.SendScintilla(QsciScintillaBase::SCI_GETTABWIDTH));
    struct moved {
        std::size_t caret;
        std::pair<int, int> line_and_column;
    };
    for (const moved& m : {moved{ed.length(), {1, tab + 1}}, moved{1, {0, 1}}, moved{5, {1, 1}}}) {
        ed.set_selection({m.caret, 0});
        ASSERT_TRUE(testing::wait_until([&] { return !told.empty() && told.back() == m.line_and_column; }))
            << "caret " << m.caret << "; last told " << (told.empty() ? -1 : told.back().first) << ","
            << (told.empty() ? -1 : told.back().second);
    }
}

// Code reads left to right whatever the direction around the editor: a right-to-left window it
// sits in, or the whole application right to left (as `-reverse` or a right-to-left language starts
// it), which the editor's own drawing surfaces take on unless told otherwise. The lines of a new
// page, markup read backwards in either (`<body/>` for `</body>`), and a line of Arabic and Hebrew
// text, whose runs read right to left inside their places on a left-to-right line either way.
TEST(code_editor_direction, code_is_drawn_alike_in_a_right_to_left_window_and_application) {
    struct direction_case {
        const char* name;
        Qt::LayoutDirection window;
        Qt::LayoutDirection application;
    };
    const auto drawn = [](const direction_case& c, const char* text) {
        QGuiApplication::setLayoutDirection(c.application);
        QImage image;
        {
            QWidget window;
            window.setLayoutDirection(c.window);
            auto* ed = new code_editor(&window);
            ed->set_text(text);
            ed->resize(400, 160);
            image = ed->grab().toImage();
        }
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        return image;
    };
    const char* page =
        "<!DOCTYPE html>\r\n<meta charset=\"utf-8\">\r\n<title>New Page</title>\r\n</body>\r\n<body/>\r\n"
        "<p>\u0645\u0631\u062D\u0628\u0627 123 <b>\u05E9\u05DC\u05D5\u05DD</b> end</p>";
    const direction_case left_to_right{"left to right", Qt::LeftToRight, Qt::LeftToRight};
    const QImage expected = drawn(left_to_right, page);
    EXPECT_NE(expected, drawn(left_to_right, "")) << "the code is drawn at all";
    for (const direction_case& c : {direction_case{"a right-to-left window", Qt::RightToLeft, Qt::LeftToRight},
                                    direction_case{"a right-to-left application", Qt::LeftToRight, Qt::RightToLeft},
                                    direction_case{"both", Qt::RightToLeft, Qt::RightToLeft}})
        EXPECT_EQ(drawn(c, page), expected) << c.name;
}

TEST_F(code_editor_test, one_key_runs_down_press_change_up_in_order) {
    load(ed, "a|b");
    changes = 0;
    std::vector<std::string> log;
    ed.add_key_down_handler([&](editor_key& k) { log.push_back("down " + std::to_string(k.key_code)); });
    ed.add_key_press_handler([&](editor_char& c) { log.push_back("press " + c.text + " " + marked(ed)); });
    ed.add_change_listener([&] { log.push_back("change " + marked(ed)); });
    ed.add_key_up_handler([&](const editor_key& k) { log.push_back("up " + std::to_string(k.key_code)); });

    key(Qt::Key_C);
    EXPECT_EQ(log, (std::vector<std::string>{"down 67", "press c a|b", "change ac|b", "up 67"}));

    log.clear();
    key(Qt::Key_Right);  // no character, no change
    EXPECT_EQ(log, (std::vector<std::string>{"down 39", "up 39"}));
    EXPECT_EQ(marked(ed), "acb|");
}

TEST_F(code_editor_test, key_start_and_end_enclose_a_keys_events_and_come_before_its_change) {
    load(ed, "a|b");
    std::vector<std::string> log;
    ed.add_key_start_handler([&] { log.push_back("start " + marked(ed)); });
    ed.add_key_down_handler([&](editor_key&) { log.push_back("down"); });
    ed.add_key_press_handler([&](editor_char&) { log.push_back("press"); });
    ed.add_key_end_handler([&] { log.push_back("end " + marked(ed)); });
    ed.add_change_listener([&] { log.push_back("change"); });
    ed.add_key_up_handler([&](const editor_key&) { log.push_back("up"); });

    key(Qt::Key_C);
    EXPECT_EQ(log, (std::vector<std::string>{"start a|b", "down", "press", "end ac|b", "change", "up"}));
    log.clear();
    key(Qt::Key_Left);
    EXPECT_EQ(log, (std::vector<std::string>{"start ac|b", "down", "end a|cb", "up"}));
    log.clear();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("x"));
    QApplication::sendEvent(&ed, &commit);
    EXPECT_EQ(log, (std::vector<std::string>{"start a|cb", "press", "end ax|cb", "change"}));

    // A key that arrives while a handler waits belongs to the key being handled.
    log.clear();
    bool nested = false;
    ed.add_key_down_handler([&](editor_key& k) {
        if (k.key_code != 'N' || nested) return;
        nested = true;
        key(Qt::Key_M);
    });
    key(Qt::Key_N);
    EXPECT_EQ(log.front(), "start ax|cb");
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("start"); }), 1);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("end"); }), 1);
    EXPECT_EQ(log.back(), "up");
}

TEST_F(code_editor_test, change_runs_once_per_key_after_the_handlers_own_edits) {
    load(ed, "\t\tx|");
    changes = 0;
    // As the system's handlers do: Tab's key-down inserts the tab itself; Enter's key-press
    // inserts the line break with the line's indentation.
    ed.add_key_down_handler([&](editor_key& k) {
        if (k.key_code == key_codes::tab) {
            ed.replace_selection("\t");
            k.swallow();
        }
    });
    ed.add_key_press_handler([&](editor_char& c) {
        if (c.text == "\r") {
            ed.replace_selection("\r\n\t\t");
            c.swallow();
        }
    });
    std::vector<std::string> seen;
    ed.add_change_listener([&] { seen.push_back(marked(ed)); });

    key(Qt::Key_Return);
    EXPECT_EQ(seen, std::vector<std::string>{"\t\tx\r\n\t\t|"});
    key(Qt::Key_Tab);
    EXPECT_EQ(seen.back(), "\t\tx\r\n\t\t\t|") << "the key-press of a swallowed Tab types nothing more";
    EXPECT_EQ(changes, 2);

    // A handler's edit and the editor's own typing of the same key make one change.
    ed.add_key_down_handler([&](editor_key& k) {
        if (k.key_code == 'Q') ed.replace_selection("<");
    });
    key(Qt::Key_Q);
    EXPECT_EQ(seen.back(), "\t\tx\r\n\t\t\t<q|");
    EXPECT_EQ(changes, 3);
}

TEST_F(code_editor_test, swallowed_keys_and_characters_do_nothing) {
    struct swallow_case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool at_key_down;
        const char* expected_press;  // what key-press saw ("" when it did not run)
    };
    const swallow_case cases[] = {
        {"letter at key-down", Qt::Key_X, Qt::NoModifier, true, "x"},
        {"letter at key-press", Qt::Key_X, Qt::NoModifier, false, "x"},
        {"Backspace at key-down", Qt::Key_Backspace, Qt::NoModifier, true, "\b"},
        {"Enter at key-press", Qt::Key_Return, Qt::NoModifier, false, "\r"},
        {"Ctrl+Space at key-down", Qt::Key_Space, Qt::ControlModifier, true, " "},
        {"Delete at key-down", Qt::Key_Delete, Qt::NoModifier, true, ""},
        {"Right at key-down", Qt::Key_Right, Qt::NoModifier, true, ""},
    };
    for (const swallow_case& c : cases) {
        SCOPED_TRACE(c.name);
        code_editor fresh;
        load(fresh, "ab|cd");
        int fresh_changes = 0;
        fresh.add_change_listener([&] { ++fresh_changes; });
        std::string pressed;
        int ups = 0;
        fresh.add_key_down_handler([&](editor_key& k) {
            if (c.at_key_down) k.swallow();
        });
        fresh.add_key_press_handler([&](editor_char& typed) {
            pressed = typed.text;
            if (!c.at_key_down) typed.swallow();
        });
        fresh.add_key_up_handler([&](const editor_key& k) {
            if (k.key_code != key_codes::control) ++ups;
        });
        QTest::keyClick(&fresh, c.key, c.modifiers);
        EXPECT_EQ(marked(fresh), "ab|cd");
        EXPECT_EQ(fresh_changes, 0);
        EXPECT_EQ(pressed, c.expected_press);
        EXPECT_EQ(ups, 1);
    }
}

TEST_F(code_editor_test, keys_that_pass_are_done_by_the_editor) {
    expect_keys({
        {"\xC3\xA9|x", Qt::Key_Backspace, Qt::NoModifier, "|x"},  // a whole UTF-8 character
        {"a\r\n|b", Qt::Key_Backspace, Qt::NoModifier, "a|b"},     // CR LF as one
        {"[ab]c", Qt::Key_Backspace, Qt::NoModifier, "|c"},
        {"abc def|", Qt::Key_Backspace, Qt::ControlModifier, "abc de|"},  // one character, not a word
        {"a|\r\nb", Qt::Key_Delete, Qt::NoModifier, "a|b"},
        {"|\xC3\xA9" "a", Qt::Key_Delete, Qt::NoModifier, "|a"},
        {"a[bc]", Qt::Key_Delete, Qt::NoModifier, "a|"},
        {"a|b", Qt::Key_Return, Qt::NoModifier, "a\r\n|b"},
        {"a|b", Qt::Key_Enter, Qt::KeypadModifier, "a\r\n|b"},
        {"a|b", Qt::Key_Tab, Qt::NoModifier, "a\t|b"},
        {"[x\r\ny]", Qt::Key_Tab, Qt::NoModifier, "\t|"},  // no block indent
        {"[ab]c", Qt::Key_X, Qt::NoModifier, "x|c"},
        {"a|", Qt::Key_Space, Qt::NoModifier, "a |"},
        {"|", Qt::Key_Backspace, Qt::NoModifier, "|"},
        {"|", Qt::Key_Delete, Qt::NoModifier, "|"},
    });
}

TEST_F(code_editor_test, a_change_made_inside_the_control_still_reaches_the_listeners) {
    load(ed, "ab|");
    changes = 0;
    // As an assistive technology's text insertion does.
    ed.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, "<");
    EXPECT_EQ(ed.text(), "<ab");
    EXPECT_EQ(changes, 1);
}

TEST_F(code_editor_test, typed_characters_count_in_bytes) {
    key_typing(QString::fromUtf8("\xC3\xA9"), Qt::Key_Eacute);
    EXPECT_EQ(ed.selection(), (text_range{2, 0}));
    key_typing(QString::fromUtf8("\xF0\x9F\x98\x80"));  // outside the basic plane
    EXPECT_EQ(marked(ed), "\xC3\xA9\xF0\x9F\x98\x80|");
    EXPECT_EQ(changes, 2);
}

TEST_F(code_editor_test, ctrl_space_types_a_space_though_x11_gives_it_no_text) {
    std::string pressed;
    ed.add_key_press_handler([&](editor_char& c) { pressed = c.text; });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::ControlModifier, QString());
    QApplication::sendEvent(&ed, &press);
    EXPECT_EQ(pressed, " ");
    EXPECT_EQ(marked(ed), " |");
}

TEST_F(code_editor_test, input_method_text_goes_through_key_press) {
    load(ed, "<|>");
    changes = 0;
    std::vector<std::string> log;
    ed.add_key_down_handler([&](editor_key&) { log.push_back("down"); });
    ed.add_key_press_handler([&](editor_char& c) { log.push_back("press " + c.text); });
    ed.add_change_listener([&] { log.push_back("change " + marked(ed)); });

    QInputMethodEvent composing(QString::fromUtf8("\xE3\x81\xAB"), {});
    QApplication::sendEvent(&ed, &composing);
    EXPECT_EQ(marked(ed), "<|>") << "text still being composed is no change";
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"));
    QApplication::sendEvent(&ed, &commit);
    EXPECT_EQ(log, (std::vector<std::string>{"press \xE6\x97\xA5\xE6\x9C\xAC", "change <\xE6\x97\xA5\xE6\x9C\xAC|>"}));
}

TEST_F(code_editor_test, key_codes_reach_the_handlers) {
    std::vector<int> down;
    std::vector<int> up;
    ed.add_key_down_handler([&](editor_key& k) { down.push_back(k.key_code * 10 + k.shift); });
    ed.add_key_up_handler([&](const editor_key& k) { up.push_back(k.key_code * 10 + k.shift); });
    key(Qt::Key_Equal);
    key(Qt::Key_C, Qt::ControlModifier);  // Ctrl goes down and up around the C, as on the keyboard
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(down, (std::vector<int>{1870, 172, 672, 161, 91}));
    EXPECT_EQ(up, (std::vector<int>{1870, 672, 170, 91, 160}));
}

// What the control does not do itself, the window's shortcuts (the Edit menu's) must still see.
TEST(code_editor_shortcuts, keys_the_control_leaves_alone_reach_the_windows_shortcuts) {
    QWidget window;
    auto* ed = new code_editor(&window);
    std::vector<std::string> triggered;
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_V),
                                     QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_A),
                                     QKeySequence(Qt::CTRL | Qt::Key_Right)}) {
        auto* action = new QAction(&window);
        action->setShortcut(keys);
        QObject::connect(action, &QAction::triggered, [&triggered, keys] { triggered.push_back(keys.toString().toStdString()); });
        window.addAction(action);
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));
    ed->setFocus();
    ed->set_text("abc");
    for (Qt::Key k : {Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_A, Qt::Key_Right}) QTest::keyClick(ed, k, Qt::ControlModifier);
    EXPECT_EQ(triggered, (std::vector<std::string>{"Ctrl+C", "Ctrl+V", "Ctrl+X", "Ctrl+A", "Ctrl+Right"}));
    EXPECT_EQ(ed->text(), "abc");
}

TEST_F(code_editor_test, editing_keys_of_the_control_are_off) {
    QApplication::clipboard()->setText("PASTED");
    const char* line = "one\r\ntw|o";  // the key leaves every text as it was
    const key_case commands[] = {
        {"ab|c", Qt::Key_V, Qt::ControlModifier, "ab|c"},  // paste
        {"a[bc]", Qt::Key_X, Qt::ControlModifier, "a[bc]"},  // cut
        {"a[bc]", Qt::Key_Insert, Qt::ShiftModifier, "a[bc]"},  // paste
        {line, Qt::Key_D, Qt::ControlModifier, line},  // duplicate the line
        {line, Qt::Key_L, Qt::ControlModifier, line},  // cut the line
        {line, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier, line},  // delete the line
        {line, Qt::Key_T, Qt::ControlModifier, line},  // swap lines
        {"[ab]", Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier, "[ab]"},  // upper case
        {"ab|", Qt::Key_Z, Qt::ControlModifier, "ab|"},  // undo
        {"ab|", Qt::Key_Y, Qt::ControlModifier, "ab|"},  // redo
        {"ab|", Qt::Key_Escape, Qt::NoModifier, "ab|"},  // cancel
    };
    for (const key_case& c : commands) {
        load(ed, c.before);
        key(Qt::Key_X);  // something for an undo to take back
        load(ed, c.before);
        changes = 0;
        key(c.key, c.modifiers);
        EXPECT_EQ(marked(ed), c.after);
        EXPECT_EQ(changes, 0) << c.before;
    }
    EXPECT_EQ(ed.SendScintilla(QsciScintillaBase::SCI_GETUNDOCOLLECTION), 0);
    EXPECT_EQ(ed.SendScintilla(QsciScintillaBase::SCI_CANUNDO), 0);
}

TEST_F(code_editor_test, insert_key_does_not_switch_to_overtype) {
    load(ed, "|ab");
    key(Qt::Key_Insert);
    key(Qt::Key_X);
    EXPECT_EQ(marked(ed), "x|ab");
}

TEST_F(code_editor_test, navigation_and_selection_keys_stay) {
    expect_keys({
        {"a|\xC3\xA9z", Qt::Key_Right, Qt::NoModifier, "a\xC3\xA9|z"},
        {"a|bc", Qt::Key_Right, Qt::ShiftModifier, "a[b]c"},
        {"ab|c\r\nd", Qt::Key_End, Qt::ControlModifier, "abc\r\nd|"},
        {"ab|c\r\nd", Qt::Key_Home, Qt::NoModifier, "|abc\r\nd"},
        {"ab\r\nc|d", Qt::Key_Up, Qt::NoModifier, "a|b\r\ncd"},
        {"a|b", Qt::Key_A, Qt::ControlModifier, "[ab]"},
    });
    load(ed, "|ab\r\ncd");
    key(Qt::Key_B);
    key(Qt::Key_Down);
    EXPECT_EQ(marked(ed), "bab\r\nc|d") << "typing sets the column that Up and Down keep";
}

TEST_F(code_editor_test, the_styles_of_a_long_range_come_back_whole_and_in_place) {
    // Long enough to be read in several pieces, with a style change near each piece's edge.
    rich_text text{std::string(100'000, 'a'), std::vector<style_number>(100'000, 5)};
    for (std::size_t at = 0; at < text.styles.size(); at += 997) text.styles[at] = text_styles::tag(1);
    text.styles.back() = 7;
    ed.set_rich_text(text);
    EXPECT_EQ(ed.styles_in({0, text.text.size()}), text.styles);
    EXPECT_EQ(ed.styles_in({32'760, 20}), std::vector<style_number>(text.styles.begin() + 32'760, text.styles.begin() + 32'780));
}

TEST_F(code_editor_test, typing_style_applies_to_the_next_typed_character_only_where_it_was_set) {
    ed.set_rich_text({"x", {5}});
    ed.set_selection({1, 0});
    ed.set_selection_style(text_styles::tag(1));
    key(Qt::Key_A);
    key(Qt::Key_B);
    EXPECT_EQ(ed.styles_in({0, 3}), (std::vector<style_number>{5, text_styles::tag(1), text_styles::tag(1)}));

    ed.set_selection_style(text_styles::plain);
    key(Qt::Key_Left);
    key(Qt::Key_Right);
    key(Qt::Key_C);
    EXPECT_EQ(ed.style_at(3), text_styles::tag(1)) << "the caret moved: the typing style is gone";
}

TEST_F(code_editor_test, a_press_inside_the_selection_starts_no_drag) {
    load(ed, "[hello] world");
    int ups = 0;
    ed.add_mouse_up_handler([&] {
        ++ups;
        EXPECT_EQ(ed.selection(), (text_range{2, 0})) << "mouse-up comes after the caret moved";
    });
    mouse(QEvent::MouseButtonPress, 2, Qt::LeftButton);
    EXPECT_EQ(ed.selection(), (text_range{2, 0})) << "the text under the mouse is no longer selected";
    mouse(QEvent::MouseButtonRelease, 2, Qt::LeftButton);
    EXPECT_EQ(ups, 1);
}

// A rectangular selection would let a replacement edit several lines at once, past the
// selection start and length that the undo records describe.
TEST_F(code_editor_test, no_rectangular_selection_by_mouse_or_keys) {
    load(ed, "|abc\r\nabc\r\nabc");
    mouse(QEvent::MouseButtonPress, 1, Qt::LeftButton, Qt::ControlModifier);
    mouse(QEvent::MouseMove, 12, Qt::NoButton, Qt::ControlModifier);
    mouse(QEvent::MouseButtonRelease, 12, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(ed.SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE), 0);
    EXPECT_EQ(ed.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS), 1);

    load(ed, "a|bc\r\nabc");
    key(Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(ed.SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE), 0);
}

TEST_F(code_editor_test, dropped_text_is_refused) {
    load(ed, "ab|");
    changes = 0;
    QMimeData data;
    data.setText("DROPPED");
    QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ed.viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ed.viewport(), &drop);
    EXPECT_EQ(ed.text(), "ab");
    EXPECT_EQ(changes, 0);
}

TEST_F(code_editor_test, right_click_opens_no_menu) {
    load(ed, "ab|");
    bool menu_shown = false;
    // A menu would run its own event loop; close it from there, so a fault fails instead of hanging.
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menu_shown = true;
            popup->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), ed.viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ed.viewport(), &event);
    QApplication::processEvents();
    EXPECT_FALSE(menu_shown);
}

TEST_F(code_editor_test, got_focus_reaches_its_handler) {
    int focused = 0;
    ed.add_got_focus_handler([&] { ++focused; });
    ed.show();
    ed.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ed, dravik::testing::hang_limit_ms));
    ed.setFocus();
    QApplication::processEvents();
    EXPECT_GE(focused, 1);
}

TEST_F(code_editor_test, first_visible_line_and_caret_point_follow_the_view) {
    std::string lines;
    for (int i = 0; i < 100; ++i) lines += "line " + std::to_string(i) + "\r\n";
    ed.set_text(lines);
    ed.set_first_visible_line(40);
    EXPECT_EQ(ed.first_visible_line(), 40u);
    EXPECT_EQ(ed.line_count(), 101u);

    ed.set_selection({ed.line_start(41), 0});
    QPoint first = ed.caret_point();
    ed.set_selection({ed.line_start(43) + 3, 0});
    QPoint later = ed.caret_point();
    EXPECT_GT(later.y(), first.y());
    EXPECT_GT(later.x(), first.x());

    ed.set_text("short");
    EXPECT_EQ(ed.first_visible_line(), 0u);
}

TEST_F(code_editor_test, view_and_line_heights_are_those_on_screen) {
    ed.set_text("one\r\ntwo\r\nthree");
    ed.resize(400, 230);
    EXPECT_EQ(ed.view_height(), 230);
    ed.set_selection({ed.line_start(1), 0});
    const int second = ed.caret_point().y();
    ed.set_selection({ed.line_start(2), 0});
    EXPECT_EQ(ed.line_height(), ed.caret_point().y() - second);
    EXPECT_GT(ed.line_height(), 0);
}

// A character that reorders the text drawn after it, or takes no room, is drawn as a mark of its
// own: every character of a line stands to the right of the one before it, and each such
// character takes room.
TEST(code_editor_text, direction_controls_and_zero_width_characters_are_drawn_as_marks_in_order) {
    code_editor ed;
    ed.resize(1600, 200);
    ed.show();
    const char* const invisible[] = {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068",
                                     "\u2069", "\u200E", "\u200F", "\u200B", "\u200C", "\u200D", "\uFEFF", "\u2060"};
    for (const char* character : invisible) {
        const std::string before = "<a href=\"x\">";
        const std::string line = before + character + "abc\xC3\xA9" "d</a>";
        ed.set_text(line);
        const auto x = [&ed](std::size_t at) {
            return ed.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, static_cast<long>(at));
        };
        const std::size_t mark = before.size();
        const std::size_t after_mark = mark + std::string(character).size();
        EXPECT_GT(x(after_mark), x(mark) + 4) << "the character at " << mark << " takes room: " << line;
        // Each character's place, from one UTF-8 sequence's start to the next.
        const auto is_start = [&line](std::size_t at) { return (static_cast<unsigned char>(line[at]) & 0xC0) != 0x80; };
        for (std::size_t at = after_mark; at < line.size(); ++at) {
            if (!is_start(at)) continue;
            std::size_t next = at + 1;
            while (next < line.size() && !is_start(next)) ++next;
            if (next < line.size()) EXPECT_GT(x(next), x(at)) << "at " << at << " of " << line;
        }
    }
}

}  // namespace
}  // namespace dravik
