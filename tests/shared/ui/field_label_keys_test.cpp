// Alt+letter keys for field captions: which letter each caption gets beside the buttons' keys and
// the other captions, an "&" that belongs to a caption kept, captions that may not change left
// alone, and Alt with the letter moving the focus to the field.
#include "shared/ui/field_label_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "support/event_wait.h"

namespace dravik {
namespace {

struct caption_case {
    const char* caption;
    const char* shown;
    char key;  // 0: none
};

TEST(field_label_keys, reads_captions_as_the_labels_show_them) {
    const caption_case cases[] = {
        {"&Width && Height:", "Width & Height:", 'w'},
        {"Width & Height:", "Width & Height:", 0},
        {"Tom&&Jerry", "Tom&Jerry", 0},
        {"Fi&nd what:", "Find what:", 'n'},
        {"Size &3", "Size 3", '3'},
        {"Caf&\u00e9", "Caf&\u00e9", 0},  // Alt with a letter no keyboard layout may type is no key
        {"Ends with &", "Ends with &", 0},
    };
    for (const caption_case& c : cases) {
        EXPECT_EQ(caption_shown(QString::fromUtf8(c.caption)).toStdString(), c.shown) << c.caption;
        EXPECT_EQ(caption_key(QString::fromUtf8(c.caption)), c.key ? QChar(QLatin1Char(c.key)) : QChar()) << c.caption;
    }
}

// A window with three buttons that have keys (O, C, N) and a caption that has its own (Q), the
// captions to key, a tab control whose two pages are never shown at once, and captions that must
// stay as they are.
struct keyed_window : ::testing::Test {
    QWidget window;
    QGridLayout* grid = new QGridLayout(&window);
    QTabWidget* tabs = new QTabWidget(&window);
    int row = 0;

    QLineEdit* field(const char* caption, QWidget* page = nullptr) {
        QWidget& parent = page ? *page : window;
        auto* label = new QLabel(QString::fromUtf8(caption), &parent);
        auto* edit = new QLineEdit(&parent);
        label->setBuddy(edit);
        auto* layout = page ? static_cast<QGridLayout*>(page->layout()) : grid;
        layout->addWidget(label, row, 0);
        layout->addWidget(edit, row++, 1);
        return edit;
    }
    QLabel* label_of(const QLineEdit* edit) {
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->buddy() == edit) return label;
        return nullptr;
    }
    QWidget* page(const char* title) {
        auto* page = new QWidget;
        new QGridLayout(page);
        tabs->addTab(page, QString::fromUtf8(title));
        return page;
    }
};

TEST_F(keyed_window, each_caption_gets_a_free_letter_and_reads_as_before) {
    for (const char* caption : {"&OK", "&Cancel", "&Next"}) grid->addWidget(new QPushButton(QString::fromUtf8(caption)), row++, 2);
    QLineEdit* query = field("&Query:");
    QLineEdit* width = field("Width & Height:");
    QLineEdit* name = field("Name:");
    QLineEdit* notes = field("Notes:");
    QLineEdit* no_room = field("Co:");
    QLineEdit* rich = field("<b>Bold:</b>");
    QLineEdit* hidden = field("Hidden:");
    label_of(hidden)->hide();
    auto* value = new QLabel(QStringLiteral("a value & more"), &window);  // names no field
    grid->addWidget(value, row++, 0);
    grid->addWidget(tabs, row++, 0, 1, 2);
    QLineEdit* first_size = field("Size:", page("One"));
    QLineEdit* second_size = field("Size:", page("Two"));

    give_field_labels_keys(window);
    const struct {
        QLineEdit* field;
        const char* caption;
        const char* why;
    } expected[] = {
        {query, "&Query:", "a key of its own is kept"},
        {width, "&Width && Height:", "its own \"&\" stays a character"},
        {name, "N&ame:", "N is the button's: the next letter"},
        {notes, "No&tes:", "N and O are taken, and S is the sizes'"},
        {no_room, "Co:", "C and O are the buttons': no key"},
        {rich, "<b>Bold:</b>", "rich text is left as it is"},
        {hidden, "Hidden:", "a caption its window hides is left"},
        {first_size, "&Size:", "a page of its own"},
        {second_size, "&Size:", "never shown with the first page: the same key"},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(label_of(e.field)->text().toStdString(), e.caption) << e.why;
        EXPECT_EQ(label_of(e.field)->buddy(), e.field);
    }
    EXPECT_EQ(value->text(), "a value & more");

    // Once more, as a window paired by its frame and by its showing is: nothing changes.
    give_field_labels_keys(window);
    for (const auto& e : expected) EXPECT_EQ(label_of(e.field)->text().toStdString(), e.caption);
}

TEST_F(keyed_window, alt_with_the_letter_puts_the_focus_in_the_field_of_the_shown_page) {
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    grid->addWidget(ok, row++, 2);
    QLineEdit* width = field("Width & Height:");
    grid->addWidget(tabs, row++, 0, 1, 2);
    page("One");
    QLineEdit* size = field("Size:", page("Two"));
    give_field_labels_keys(window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing::hang_limit_ms));

    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(width->hasFocus());
    QTest::keyClick(width, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(width->hasFocus()) << "the caption of a page not shown takes no key";
    tabs->setCurrentIndex(1);
    QTest::keyClick(width, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(size->hasFocus());
}

}  // namespace
}  // namespace dravik
