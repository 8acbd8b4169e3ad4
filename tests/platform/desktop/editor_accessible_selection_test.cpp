// What a screen reader hears of the selection in the code editor: every change of it announced
// (made by the keys, by the accessible text itself, with several selections at once, and its
// going away), with the caret's moves, and the count and each selection answered in characters.
// On a real display with the accessibility bus up, as a screen reader has it: only then does the
// platform's accessibility bridge turn the editor's events on.
#include "platform/ui/code_editor.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/accessibility_bus.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// The accessibility events of one kind the editor sent, each with its offsets.
struct heard_event {
    QAccessible::Event type;
    int start = -1;  // a selection's first character, or the caret's offset
    int end = -1;
};

std::vector<heard_event>& heard() {
    static std::vector<heard_event> events;
    return events;
}

const QObject*& listened_object() {
    static const QObject* object = nullptr;
    return object;
}

// What the screen reader's side of the bridge gets: the editor's selection and caret events.
void listen(QAccessibleEvent* event) {
    if (event->object() != listened_object()) return;
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        heard().push_back({event->type(), selection->selectionStart(), selection->selectionEnd()});
    } else if (event->type() == QAccessible::TextCaretMoved) {
        const int caret = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
        heard().push_back({event->type(), caret, caret});
    }
}

using selections = std::vector<std::pair<int, int>>;

// One thing a user (or the screen reader itself) does to the selection, and what is then heard
// and answered: the selections that hold text from the start of the page on, the offsets the
// selection event carries (those of the selection the caret is in; the caret's when none is
// left), and where the caret event puts the caret when the caret moved. No selection event is
// expected when the selections stay as they were.
struct selection_step {
    std::string name;
    std::function<void()> act;
    selections selected;
    std::optional<std::pair<int, int>> announced;
    std::optional<int> caret_moved_to;
};

class accessible_selection : public ::testing::Test {
protected:
    // Before the first widget: the bridge looks for the buses once, when it is first asked for.
    static void SetUpTestSuite() {
        if (testing::desktop_unavailable().empty()) bus = new testing::accessibility_bus;
    }
    static void TearDownTestSuite() {
        delete bus;
        bus = nullptr;
    }

    void SetUp() override {
        if (!testing::desktop_unavailable().empty())
            GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
        if (!bus->unavailable().empty()) GTEST_SKIP() << "no accessibility bus: " << bus->unavailable();
        // The bridge turns on once it has found the accessibility bus.
        ASSERT_TRUE(testing::wait_until([] { return QAccessible::isActive(); }))
            << "the accessibility bridge did not turn on";
        // Characters of one, two, three and four bytes: offsets count characters, positions bytes.
        editor.set_text(first_line + "\r\n" + second_line);
        editor.resize(600, 200);
        editor.show();
        listened_object() = &editor;
        heard().clear();
        previous_handler = QAccessible::installUpdateHandler(listen);
        listening = true;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor);
        text = accessible ? accessible->textInterface() : nullptr;
    }
    void TearDown() override {
        if (!listening) return;
        QAccessible::installUpdateHandler(previous_handler);
        listened_object() = nullptr;
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&editor, k, modifiers); }
    long send(unsigned int message, unsigned long w = 0, long l = 0) { return editor.SendScintilla(message, w, l); }
    // The byte position of the character at `offset` of the page.
    long position_of(int offset) { return send(QsciScintillaBase::SCI_POSITIONRELATIVE, 0, offset); }

    selections answered() const {
        selections answer;
        for (int i = 0; i < text->selectionCount(); ++i) {
            int start = -1;
            int end = -1;
            text->selection(i, &start, &end);
            answer.emplace_back(start, end);
        }
        return answer;
    }

    std::vector<heard_event> heard_since(std::size_t since, QAccessible::Event type) const {
        std::vector<heard_event> found;
        for (std::size_t i = since; i < heard().size(); ++i)
            if (heard()[i].type == type) found.push_back(heard()[i]);
        return found;
    }

    const std::string first_line = "<p>caf\xC3\xA9 \xE6\xBC\xA2 \xF0\x9F\x98\x80</p>";  // 15 characters
    const std::string second_line = "<b>x</b>";
    static constexpr int first_length = 15;
    static constexpr int second_start = first_length + 2;
    static constexpr int page_length = second_start + 8;

    code_editor editor;
    QAccessibleTextInterface* text = nullptr;
    static inline testing::accessibility_bus* bus = nullptr;
    QAccessible::UpdateHandler previous_handler = nullptr;
    bool listening = false;
};

TEST_F(accessible_selection, every_change_of_the_selection_is_heard_and_answered_in_characters) {
    ASSERT_NE(text, nullptr) << "the editor offers no accessible text";
    ASSERT_EQ(text->characterCount(), page_length);
    // Wait for the editor to settle on its caret at the start before anything is done.
    ASSERT_TRUE(testing::wait_until([&] { return text->cursorPosition() == 0; }));

    const selection_step steps[] = {
        {"Shift+End selects the first line", [&] { key(Qt::Key_End, Qt::ShiftModifier); },
         {{0, first_length}}, std::pair{0, first_length}, first_length},
        {"Shift+Left gives back its last character", [&] { key(Qt::Key_Left, Qt::ShiftModifier); },
         {{0, first_length - 1}}, std::pair{0, first_length - 1}, first_length - 1},
        {"Right clears it, the caret at its end", [&] { key(Qt::Key_Right); },
         {}, std::pair{first_length - 1, first_length - 1}, std::nullopt},
        {"Right with nothing selected moves the caret only", [&] { key(Qt::Key_Right); },
         {}, std::nullopt, first_length},
        {"Ctrl+A selects the whole page, the caret at its start", [&] { key(Qt::Key_A, Qt::ControlModifier); },
         {{0, page_length}}, std::pair{0, page_length}, 0},
        {"Left clears it", [&] { key(Qt::Key_Left); }, {}, std::pair{0, 0}, std::nullopt},
        {"Shift+Down selects across a line end", [&] { key(Qt::Key_Down, Qt::ShiftModifier); },
         {{0, second_start}}, std::pair{0, second_start}, second_start},
        {"Ctrl+Shift+Home from inside the second line", [&] {
             key(Qt::Key_End);
             key(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
         },
         {{0, page_length}}, std::pair{0, page_length}, 0},
        {"Home clears it", [&] { key(Qt::Key_Home); }, {}, std::pair{0, 0}, std::nullopt},
        {"two selections at once, made without the mouse", [&] {
             send(QsciScintillaBase::SCI_SETSELECTION, position_of(second_start + 3), position_of(second_start));
             send(QsciScintillaBase::SCI_ADDSELECTION, position_of(10), position_of(7));
         },
         {{7, 10}, {second_start, second_start + 3}}, std::pair{7, 10}, 10},
        {"one of them emptied leaves the other", [&] { send(QsciScintillaBase::SCI_SETSELECTIONNSTART, 1, position_of(10)); },
         {{second_start, second_start + 3}}, std::pair{second_start, second_start + 3}, std::nullopt},
        {"Ctrl+Home leaves one caret", [&] { key(Qt::Key_Home, Qt::ControlModifier); }, {}, std::pair{0, 0}, 0},
        {"the screen reader sets a selection", [&] { text->setSelection(0, 3, 8); },
         {{3, 8}}, std::pair{3, 8}, 8},
        {"it adds a second one", [&] { text->addSelection(11, 14); },
         {{3, 8}, {11, 14}}, std::pair{11, 14}, 14},
        {"it moves the first one", [&] { text->setSelection(0, 0, 2); },
         {{0, 2}, {11, 14}}, std::pair{11, 14}, std::nullopt},
        {"it removes the second one", [&] { text->removeSelection(1); },
         {{0, 2}}, std::pair{0, 2}, 2},
        {"it removes the last one, the caret staying", [&] { text->removeSelection(0); },
         {}, std::pair{2, 2}, std::nullopt},
        {"it adds one with nothing selected", [&] { text->addSelection(second_start, page_length); },
         {{second_start, page_length}}, std::pair{second_start, page_length}, page_length},
    };
    for (const selection_step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::size_t since = heard().size();
        step.act();
        // The caret event and the selection event of one change come together, on the editor's
        // next update: the one awaited is there only once the other one is too.
        ASSERT_TRUE(testing::wait_until([&] {
            return !heard_since(since, step.announced ? QAccessible::TextSelectionChanged : QAccessible::TextCaretMoved)
                        .empty();
        })) << "nothing heard";
        const std::vector<heard_event> announcements = heard_since(since, QAccessible::TextSelectionChanged);
        if (step.announced) {
            ASSERT_EQ(announcements.size(), 1u);
            EXPECT_EQ(std::pair(announcements[0].start, announcements[0].end), *step.announced);
        } else {
            EXPECT_TRUE(announcements.empty()) << "a selection announced while none changed";
        }
        const std::vector<heard_event> moves = heard_since(since, QAccessible::TextCaretMoved);
        if (step.caret_moved_to) {
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_EQ(moves[0].start, *step.caret_moved_to);
            EXPECT_EQ(text->cursorPosition(), *step.caret_moved_to);
        } else {
            EXPECT_TRUE(moves.empty()) << "the caret did not move";
        }
        EXPECT_EQ(text->selectionCount(), static_cast<int>(step.selected.size()));
        EXPECT_EQ(answered(), step.selected);
        // Past the last selection and before the first there is none.
        for (int beyond : {-1, text->selectionCount()}) {
            int start = -1;
            int end = -1;
            text->selection(beyond, &start, &end);
            EXPECT_EQ(std::pair(start, end), std::pair(0, 0)) << "selection " << beyond;
        }
    }
    EXPECT_EQ(std::string(editor.text()), first_line + "\r\n" + second_line) << "selecting changed nothing";
}

}  // namespace
}  // namespace dravik
