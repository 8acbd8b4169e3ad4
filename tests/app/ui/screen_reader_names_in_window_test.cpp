// What a screen reader meets in the link, picture and form dialogs opened from the menus: a title
// for the window and a name for every text field on every page, read through Qt's accessibility
// interface, the one the desktop's screen reader bridge reads.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "support/act_in_modal.h"
#include "support/every_tab_page.h"

namespace dravik {
namespace {

// Opens dialogs by menu key and asks Qt's accessibility interface for the name of their text
// fields. One group of functions decides which widgets count as fields and collects those without
// a name; the fixture finds the menu item on either of two bars. The handler for a dialog is set
// up before the item is triggered and ends by rejecting the dialog, which lets the trigger return.
// One test looks for missing names across many dialogs, the other compares a few names exactly.
bool is_text_field(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    // A combo box or spin box holds an inner line edit. The outer control is what counts as the
    // field, so the inner one is skipped and not reported a second time.
    if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent)) return false;
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget);
}

QString spoken_name(QWidget& widget) {
    // Qt may have no interface for a widget. That yields an empty name, so the field is reported
    // as unnamed and not passed over.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&widget);
    return reader ? reader->text(QAccessible::Name).trimmed() : QString();
}

// The shown text fields of `window` that a screen reader finds no name for.
QStringList unnamed_fields(QWidget& window) {
    QStringList unnamed;
    for (QWidget* field : window.findChildren<QWidget*>())
        if (is_text_field(*field) && field->isVisible() && spoken_name(*field).isEmpty())
            unnamed << field->objectName() + QStringLiteral(" in ") + field->parentWidget()->objectName();
    return unnamed;
}

struct screen_reader_in_window : testing::main_window_fixture {
    // Tries the bars in turn, since a key belongs to one bar and the search gives a negative
    // position on the other. False means that neither bar has the key, and nothing was triggered.
    bool choose(const std::string& key) {
        for (menu_bar_id bar : {menu_bar_id::SmartMenuXP1, menu_bar_id::SmartMenuXP2}) {
            const int position = window.bars()[bar].find(key);
            if (position < 0) continue;
            window.menu_views().view(bar).action_at(position)->trigger();
            return true;
        }
        return false;
    }
};

TEST_F(screen_reader_in_window, every_text_field_of_the_link_picture_and_form_dialogs_has_a_name) {
    const char* items[] = {
        "mnulink",          "mnuemail",        "mnu_insert_picture", "mnuimageplaceholder", "mnurolloverimage",
        "mnudepressibleimage", "mnuform",      "mnuformtextfield",   "mnuformpassword",     "mnuformcheckbox",
        "mnuformradio",     "mnuformsubmit",   "mnuformreset",       "mnuformfile",         "mnuformhidden",
        "mnuformimage",     "mnuformbutton",   "mnuformtextarea",    "mnuformselect",
    };
    window.show();
    for (const char* item : items) {
        bool acted = false;
        testing::act_in_modal<QDialog>(
            [item](QDialog& dialog) {
                EXPECT_FALSE(dialog.windowTitle().trimmed().isEmpty()) << item << " has no title";
                // The faults are joined into one string and compared with an empty one, so a
                // failure prints the fields by name instead of a bare count.
                EXPECT_EQ(testing::faults_on_every_tab_page(dialog, unnamed_fields).join(QStringLiteral(", ")).toStdString(), "") << item;
                // The menu action waits for its dialog, so the dialog must be closed here before
                // the loop can go on to the next item.
                dialog.reject();
            },
            acted);
        ASSERT_TRUE(choose(item)) << item;
        // The dialog checks run only inside the handler, so an item that opened no dialog would
        // otherwise pass unnoticed.
        EXPECT_TRUE(acted) << item;
    }
}

TEST_F(screen_reader_in_window, a_field_is_named_by_the_label_beside_it) {
    struct name_case {
        const char* item;
        const char* field;
        const char* name;
    };
    // Field names are not unique across dialogs: txtlinktxt is in both the link and the picture
    // dialog, so each case also names the menu item that opens its dialog.
    const name_case cases[] = {
        {"mnulink", "txtlinktxt", "Description"},
        {"mnulink", "cmblinktarget", "Target"},
        {"mnu_insert_picture", "cmb_img_file", "Filename"},
        {"mnu_insert_picture", "txtlinktxt", "Description"},
        {"mnuformtextfield", "txttextsize_text", "Size (Number of Characters)"},
    };
    window.show();
    for (const name_case& c : cases) {
        bool acted = false;
        testing::act_in_modal<QDialog>(
            [&c](QDialog& dialog) {
                auto* field = dialog.findChild<QWidget*>(QString::fromUtf8(c.field));
                ASSERT_NE(field, nullptr) << c.field;
                // The whole name must match after trimming, so stray characters from the label,
                // such as a colon, would fail here.
                EXPECT_EQ(spoken_name(*field).toStdString(), c.name) << c.item << " " << c.field;
                dialog.reject();
            },
            acted);
        ASSERT_TRUE(choose(c.item)) << c.item;
        EXPECT_TRUE(acted) << c.item;
    }
}

}  // namespace
}  // namespace dravik
