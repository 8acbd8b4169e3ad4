// Alt+letter keys on the field captions of the insert dialogs opened from the menus: every
// caption that names a field has a key of its own in its dialog, no button's key is taken, and
// Alt with the key puts the focus in the field. Keys are read as Qt reads them.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QElapsedTimer>
#include <QMap>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "support/event_wait.h"
#include "support/every_tab_page.h"

namespace dravik {
namespace {

struct field_keys_in_window : testing::main_window_fixture {
    bool choose(const std::string& key) {
        for (menu_bar_id bar : {menu_bar_id::SmartMenuXP1, menu_bar_id::SmartMenuXP2}) {
            const int position = window.bars()[bar].find(key);
            if (position < 0) continue;
            window.menu_views().view(bar).action_at(position)->trigger();
            return true;
        }
        return false;
    }
    // Opens the dialog of the menu item `item` and lets `act` work in it; the dialog is cancelled
    // after. Some insert dialogs are modal, others keep the command waiting while they are shown.
    void in_dialog(const char* item, const std::function<void(QDialog&)>& act) {
        QSet<QWidget*> before;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) before.insert(top);
        bool acted = false;
        auto poll = std::make_shared<std::function<void()>>();
        QElapsedTimer clock;
        clock.start();
        *poll = [&, poll] {
            QDialog* shown = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (!before.contains(top) && top->isVisible() && qobject_cast<QDialog*>(top)) shown = static_cast<QDialog*>(top);
            if (!shown) {
                if (clock.elapsed() < testing::hang_limit.count()) QTimer::singleShot(10, *poll);
                return;
            }
            acted = true;
            act(*shown);
            shown->reject();
        };
        QTimer::singleShot(0, *poll);
        ASSERT_TRUE(choose(item)) << item;
        EXPECT_TRUE(testing::wait_until([&acted] { return acted; })) << item << " opened no dialog";
        *poll = nullptr;
    }
};

// The key Qt finds in a caption, as the letter (upper case), or "" when it finds none.
QString key_of(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QString() : QKeySequence(key[0].key()).toString();
}

// The labels of `dialog` that name a field and are shown.
QList<QLabel*> field_labels(QDialog& dialog) {
    QList<QLabel*> labels;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() && label->isVisible() && !label->text().trimmed().isEmpty()) labels << label;
    return labels;
}

// What is wrong with the keys of what `dialog` shows now: a field caption without one, a key
// that two captions or buttons share. A key works only while its caption is shown.
QStringList key_faults(QDialog& dialog) {
    QStringList faults;
    QMap<QString, QString> used;  // key: the caption that has it
    const auto use = [&](const QString& caption, bool must_have_one) {
        const QString key = key_of(caption);
        if (key.isEmpty()) {
            if (must_have_one) faults << QStringLiteral("no key: ") + caption;
            return;
        }
        if (used.contains(key)) faults << key + QStringLiteral(" of ") + caption + QStringLiteral(" and ") + used[key];
        used[key] = caption;
    };
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisible()) use(button->text(), false);
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
        if (box->isVisible()) use(box->title(), false);
    for (QTabBar* bar : dialog.findChildren<QTabBar*>())
        if (bar->isVisible())
            for (int tab = 0; tab < bar->count(); ++tab) use(bar->tabText(tab), false);
    for (QLabel* label : field_labels(dialog)) use(label->text(), true);
    return faults;
}

TEST_F(field_keys_in_window, every_field_caption_of_the_insert_dialogs_has_a_key_of_its_own) {
    const char* items[] = {
        "mnu_insert_picture", "mnurolloverimage",  "mnudepressibleimage", "mnuimageplaceholder", "mnulink",
        "mnulistfrm",         "mnuflash",          "mnuappletjava",       "mnuactivecomponent",  "mnuemail",
        "mnunanchor",         "mnudhtmlmenu",      "mnudropdownmenu",     "mnudottedline",       "mnudate",
        "mnu_insert_meta",    "mnuform",           "mnuformtextfield",    "mnuformpassword",     "mnuformcheckbox",
        "mnuformradio",       "mnuformsubmit",     "mnuformreset",        "mnuformfile",         "mnuformhidden",
        "mnuformimage",       "mnuformbutton",     "mnuformtextarea",     "mnuformselect",       "mnufrwiz",
        "mnupageprop",        "mnuspecialch",
    };
    window.show();
    for (const char* item : items) {
        // The dropdown menu writes its files beside the page: the page is saved first.
        if (std::string_view(item) == "mnudropdownmenu")
            prompts.answer_message(message_answer::yes).answer_save(folder.file("page.html"));
        in_dialog(item, [item](QDialog& dialog) {
            EXPECT_EQ(testing::faults_on_every_tab_page(dialog, [&dialog](QWidget&) { return key_faults(dialog); }).join(QStringLiteral("; ")).toStdString(), "") << item;
        });
    }
}

// The caption as the label shows it: a key's mark is not shown, "&&" shows as "&".
QString shown_caption(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

TEST_F(field_keys_in_window, alt_with_a_captions_key_puts_the_focus_in_its_field) {
    struct key_case {
        const char* item;
        const char* field;
        const char* caption;  // as the user reads it, unchanged by its key
    };
    const key_case cases[] = {
        {"mnulink", "txtlinktxt", "Description:"},
        {"mnuemail", "txtsubject", "Subject:"},
        {"mnudate", "lstdate", "Date Format:"},
        {"mnupageprop", "txtmetakeywords", "Keywords:"},  // on a page of its own
        {"mnuformtextfield", "txttextsize_text", "Size (Number of Characters):"},  // in a number box
    };
    window.show();
    for (const key_case& c : cases) {
        in_dialog(c.item, [&c](QDialog& dialog) {
            auto* field = dialog.findChild<QWidget*>(QString::fromUtf8(c.field));
            ASSERT_NE(field, nullptr) << c.field;
            for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
                for (int page = 0; page < tabs->count(); ++page)
                    if (tabs->widget(page)->isAncestorOf(field)) tabs->setCurrentIndex(page);
            QLabel* caption = nullptr;
            for (QLabel* label : field_labels(dialog))
                if (label->buddy() == field || (label->buddy() && label->buddy()->isAncestorOf(field))) caption = label;
            ASSERT_NE(caption, nullptr) << c.item << ": no caption names " << c.field;
            EXPECT_EQ(shown_caption(caption->text()).toStdString(), c.caption) << c.item;
            const QKeySequence key = QKeySequence::mnemonic(caption->text());
            ASSERT_FALSE(key.isEmpty()) << c.item << " " << c.caption;

            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, testing::hang_limit_ms)) << c.item;
            auto* ok = dialog.findChild<QAbstractButton*>(QStringLiteral("cmdok"));
            ASSERT_NE(ok, nullptr) << c.item;
            ok->setFocus();
            ASSERT_FALSE(field->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), key[0].key(), Qt::AltModifier);
            EXPECT_TRUE(field->hasFocus()) << c.item << ": Alt+" << key_of(caption->text()).toStdString()
                                           << " left the focus in " << QApplication::focusWidget()->objectName().toStdString();
        });
    }
}

}  // namespace
}  // namespace dravik
