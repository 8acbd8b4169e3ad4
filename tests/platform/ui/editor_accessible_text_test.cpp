// A screen reader's requests to the code editor's accessible text: ranges at and past both ends,
// reversed and negative, answer the text they cover within the page and never crash the editor.
#include "platform/ui/code_editor.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>

namespace dravik {
namespace {

// Each test gets a fresh editor, so edits and selections made in one never reach another. Both
// interface pointers stay null when the editor offers no accessible object; since a constructor
// cannot hold a fatal assertion, each test asserts the pointer it uses before calling through it.
struct accessible_editor : ::testing::Test {
    accessible_editor() {
        // "é" takes two bytes: offsets count characters, the editor's positions bytes.
        editor.set_text("<p>caf\xC3\xA9</p>");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor);
        text = accessible ? accessible->textInterface() : nullptr;
        editable = accessible ? accessible->editableTextInterface() : nullptr;
    }

    code_editor editor;
    QAccessibleTextInterface* text = nullptr;
    QAccessibleEditableTextInterface* editable = nullptr;
    // The page is 11 UTF-16 units here but 12 bytes in the editor. Its size can stand for the
    // character count only because no character in it needs a surrogate pair.
    const QString page = QString::fromUtf8("<p>caf\xC3\xA9</p>");
};

TEST_F(accessible_editor, text_ranges_outside_the_page_are_clamped_to_it) {
    ASSERT_NE(text, nullptr) << "the editor offers no accessible text";
    const int n = static_cast<int>(page.size());
    ASSERT_EQ(text->characterCount(), n);
    struct range_case {
        int start;
        int end;
        QString expected;
    };
    // With n at 11, the range from 15 to 2 is put in order and cut to 2 to 11, giving the nine
    // characters from the first ">" on. A range wholly outside, such as -50 to -10, collapses to
    // an empty one at the nearer end.
    const range_case cases[] = {
        {0, n, page},
        {n - 2, n + 1, page.mid(n - 2)},  // what screen readers ask around the caret at the end
        {n - 2, n + 100, page.mid(n - 2)},
        {n, n + 1, QString()},
        {n + 5, n + 9, QString()},
        {-1, 3, QStringLiteral("<p>")},
        {-50, -10, QString()},
        {-3, n + 3, page},
        {5, 3, page.mid(3, 2)},  // reversed: the characters between the two
        {n + 4, 2, page.mid(2)},
        {6, 7, QStringLiteral("\xE9")},
        {3, 3, QString()},
    };
    for (const range_case& c : cases)
        EXPECT_EQ(text->text(c.start, c.end), c.expected) << c.start << ", " << c.end;
}

TEST_F(accessible_editor, offsets_outside_the_page_answer_within_it) {
    ASSERT_NE(text, nullptr);
    const int n = static_cast<int>(page.size());
    for (int offset : {-100, -2, -1, 0, n - 1, n, n + 1, n + 100}) {
        SCOPED_TRACE(offset);
        int start = -7;
        int end = -7;
        const QString around = text->textAtOffset(offset, QAccessible::CharBoundary, &start, &end);
        EXPECT_LE(around.size(), 1);
        // The answers of these calls are not compared: they only have to return for every offset.
        text->textBeforeOffset(offset, QAccessible::WordBoundary, &start, &end);
        text->textAfterOffset(offset, QAccessible::LineBoundary, &start, &end);
        text->characterRect(offset);
        text->attributes(offset, &start, &end);
        text->scrollToSubstring(offset, offset + 3);
        text->setCursorPosition(offset);
        // The caret is a byte position, so its upper bound is the text's 12 bytes, not the 11
        // characters.
        const int caret = static_cast<int>(editor.selection().start);
        EXPECT_GE(caret, 0);
        EXPECT_LE(caret, static_cast<int>(editor.text().size()));
        text->setSelection(0, offset, offset + 5);
        const text_range chosen = editor.selection();
        EXPECT_LE(chosen.start + chosen.length, editor.text().size());
    }
    EXPECT_EQ(QString::fromUtf8(std::string(editor.text())), page) << "reading changed nothing";
}

TEST_F(accessible_editor, edits_at_offsets_outside_the_page_land_at_its_ends) {
    ASSERT_NE(editable, nullptr) << "the editor offers no editable accessible text";
    // This count stays at 11 while the text grows, and each edit below builds on the one before.
    const int n = static_cast<int>(page.size());
    editable->insertText(n + 10, QStringLiteral("!"));
    EXPECT_EQ(QString::fromUtf8(std::string(editor.text())), page + u'!');
    editable->insertText(-4, QStringLiteral("^"));
    EXPECT_EQ(QString::fromUtf8(std::string(editor.text())), u'^' + page + u'!');
    // The text is now 13 characters with "!" at offset 12, so 12 to 61 is cut to that one
    // character.
    editable->deleteText(n + 1, n + 50);
    EXPECT_EQ(QString::fromUtf8(std::string(editor.text())), u'^' + page);
    // The range from -9 to 1 becomes 0 to 1, which covers just the "^" inserted above.
    editable->replaceText(-9, 1, QStringLiteral("<"));
    EXPECT_EQ(QString::fromUtf8(std::string(editor.text())), QStringLiteral("<") + page);
}

}  // namespace
}  // namespace dravik
