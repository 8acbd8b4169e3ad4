/*
 * Checks what a guarded text box does with pasted text: it takes any length tried here whole,
 * drops control characters and keeps everything else, with the cursor after the kept part. The
 * first two tests guard a window directly through guard_text_boxes; the last installs
 * text_box_guard as an event filter on the application and lets it reach a box by showing it.
 */
#include "shared/ui/text_box_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "support/event_wait.h"

namespace dravik {
namespace {

// A window with a line box, an editable combo and a text box, guarded as the application guards
// every window it shows.
struct guarded_window {
    // Guarding comes last, when the boxes have been added to the window and setEditable() has
    // given the combo its line edit. The layout makes the window the parent of the boxes, which
    // therefore go with it.
    guarded_window() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(line);
        combo->setEditable(true);
        layout->addWidget(combo);
        layout->addWidget(text);
        guard_text_boxes(window);
    }
    QDialog window;
    QLineEdit* line = new QLineEdit;
    QComboBox* combo = new QComboBox;
    QPlainTextEdit* text = new QPlainTextEdit;
};

// Pasting is what puts characters into a box that no key types.
void paste_into(QWidget& box, const QString& pasted) {
    QApplication::clipboard()->setText(pasted);
    if (auto* line = qobject_cast<QLineEdit*>(&box)) line->paste();
    if (auto* text = qobject_cast<QPlainTextEdit*>(&box)) text->paste();
}

TEST(text_box_guard, a_pasted_value_of_any_length_is_taken_whole) {
    guarded_window w;
    // Far beyond the 32767 characters a QLineEdit takes by default, where a longer paste would be
    // cut short.
    const QString long_value(1024 * 1024, QLatin1Char('x'));
    for (QWidget* box : std::initializer_list<QWidget*>{w.line, w.combo->lineEdit(), w.text}) {
        paste_into(*box, long_value);
        const QString held = qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box)->text() : w.text->toPlainText();
        EXPECT_EQ(held.size(), long_value.size()) << box->metaObject()->className();
    }
}

TEST(text_box_guard, control_characters_are_left_out_and_the_box_says_so) {
    // Dropped are NUL, escape, delete and the range around 0x80 to 0x9F, of which 0x85 and 0x9F
    // are tried. Of an escape sequence only the escape character goes, so "[31mred" remains. Tab,
    // the direction mark and the emoji stay.
    const struct {
        QString pasted;
        QString kept;
    } rows[] = {
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("ab")},
        {QStringLiteral("\x1B[31mred\x7F"), QStringLiteral("[31mred")},
        {QStringLiteral("c") + QChar(0x85) + QChar(0x9F) + QStringLiteral("d"), QStringLiteral("cd")},
        {QStringLiteral("tab\tstays"), QStringLiteral("tab\tstays")},
        {QStringLiteral("e\u202Ef \U0001F600"), QStringLiteral("e\u202Ef \U0001F600")},
    };
    for (const auto& row : rows) {
        guarded_window w;
        w.window.show();
        for (QLineEdit* line : {w.line, w.combo->lineEdit()}) {
            line->setText(QStringLiteral("<"));
            line->end(false);
            paste_into(*line, row.pasted);
            EXPECT_EQ(line->text(), QStringLiteral("<") + row.kept) << row.pasted.toStdString();
            // The position counts UTF-16 units after the "<": "ab" gives 3, and the last row gives
            // 7 because the emoji takes two.
            EXPECT_EQ(line->cursorPosition(), 1 + row.kept.size()) << row.pasted.toStdString();
        }
        w.text->setPlainText(QStringLiteral("<\n"));
        w.text->moveCursor(QTextCursor::End);
        // The line break between the two copies must survive in the text box, although it is a
        // control character too.
        paste_into(*w.text, row.pasted + QStringLiteral("\n") + row.pasted);
        EXPECT_EQ(w.text->toPlainText(), QStringLiteral("<\n") + row.kept + QStringLiteral("\n") + row.kept) << row.pasted.toStdString();
    }
}

TEST(text_box_guard, the_application_guards_each_box_as_it_is_first_shown) {
    text_box_guard guard;
    qApp->installEventFilter(&guard);
    QLineEdit line;
    // Still Qt's default, since the filter has not yet seen this box shown.
    EXPECT_EQ(line.maxLength(), 32767);
    line.show();
    EXPECT_TRUE(testing::wait_until([&line] { return line.maxLength() > 1024 * 1024; }));
    paste_into(line, QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    EXPECT_EQ(line.text(), QStringLiteral("ab"));
    // Later tests in the same process then run without the filter.
    qApp->removeEventFilter(&guard);
}

}  // namespace
}  // namespace dravik
