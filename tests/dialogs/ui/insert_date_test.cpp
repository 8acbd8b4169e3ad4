// The Insert Date dialog shown modeless through the dialog interface while its caller waits, and
// the refresh every save runs first: what OK writes, what a save or a document switch during the
// wait leaves, and the undo step a refresh that changed a date makes.
#include "dialogs/ui/insert_date.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "dialogs/autodates.h"
#include "editor/editing_fixture.h"
#include "editor/undo_commands.h"
#include "editor/undo_stacks.h"
#include "shared/hand_over_values.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;
using testing::choose_entry;

// The first figure is the weekday and is given by hand, not worked out from the date: 3 stands for
// Wednesday, then year, month, day, hour and minute follow. Changing the day alone leaves the
// weekday as it was.
const date_reading wednesday_5_january_2011_14_07{3, 2011, 1, 5, 14, 7};

struct date_dialog : testing::editing_fixture {
    QWidget owner;
    hand_over_values hand_over;
    // Declared after `owner`, so it is destroyed before the widget it points to.
    dialog_interface dialogs{&owner, ui};
    date_reading now = wednesday_5_january_2011_14_07;

    void SetUp() override {
        editing_fixture::SetUp();
        // The clock is a lambda over `now`, so a test that changes the field later changes what
        // the dialog and the refresh read.
        register_insert_date_dialog(dialogs, [this] {
            return insert_date_services{*documents, hand_over, {}, [this] { return now; }};
        });
        // Puts the refresh behind the `calculate_autodate` hook. The tests call that hook directly
        // to stand for a save.
        connect_autodate_refresh(documents->hooks(), *documents, dialogs, [this] { return now; });
        // The bar marks the caret and is not part of the text: insertions land at offset 3,
        // between the tags.
        open("<p>|</p>");
    }

    // Shows the dialog as its command does, waiting while it is shown; `act` works in it.
    void show(const std::function<void(QWidget&)>& act) {
        bool acted = false;
        // Queued before the call that waits, since that call returns once the dialog is closed.
        // The timer fires inside the wait's own event loop.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = dialogs.open_window("insert_date");
            ASSERT_NE(dialog, nullptr);
            ASSERT_FALSE(dialog->isModal()) << "the user may go on working meanwhile";
            acted = true;
            act(*dialog);
            // A dialog left open would keep the wait below from ending, so it is closed here and
            // the test fails instead of hanging.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                dialog->close();
            }
        });
        EXPECT_EQ(dialogs.show("insert_date", "Insert Date", dialog_showing::wait_while_shown), dialog_outcome::closed);
        EXPECT_TRUE(acted);
    }
    std::string text() const { return std::string(shown.text()); }
};

TEST_F(date_dialog, lists_render_one_reading_of_the_clock_and_start_at_no_day_and_no_time) {
    show([](QWidget& d) {
        auto& week = child<QComboBox>(d, "cmbweek");
        EXPECT_EQ(week.count(), 7);
        EXPECT_EQ(week.currentText(), QStringLiteral("No Day"));
        EXPECT_EQ(week.itemText(6), QStringLiteral("wed,"));
        EXPECT_EQ(child<QComboBox>(d, "lstdate").currentText(), QStringLiteral("January 5,2011"));
        EXPECT_EQ(child<QComboBox>(d, "cmbtime").currentText(), QStringLiteral("No Time"));
        // The same 14:07 on the twelve-hour clock: 14 - 12 = 2.
        EXPECT_EQ(child<QComboBox>(d, "cmbtime").itemText(2), QStringLiteral("2:07 PM"));
        EXPECT_FALSE(child<QCheckBox>(d, "chkautoupdate").isChecked());
        choose_entry(child<QComboBox>(d, "lstdate"), QStringLiteral("5-1-2011"));
        child<QPushButton>(d, "cmdok").click();
    });
    // With no weekday the space that would follow it is still written, while no time adds nothing
    // after the date.
    EXPECT_EQ(text(), "<p> 5-1-2011</p>");
    EXPECT_EQ(hand_over.last_inserted_text, " 5-1-2011");
    EXPECT_TRUE(coloured.empty()) << "a date is not coloured";
}

TEST_F(date_dialog, ticked_box_writes_a_marker_of_the_chosen_entries) {
    show([](QWidget& d) {
        choose_entry(child<QComboBox>(d, "cmbweek"), QStringLiteral("Wednesday"));
        choose_entry(child<QComboBox>(d, "lstdate"), QStringLiteral("5-1-2011"));
        choose_entry(child<QComboBox>(d, "cmbtime"), QStringLiteral("14:07"));
        child<QCheckBox>(d, "chkautoupdate").setChecked(true);
        child<QPushButton>(d, "cmdok").click();
    });
    // The digits record which entries were chosen. The middle one is the date's: 5-1-2011 is entry
    // 2, counted from 0. The 1s beside it stand for the weekday and the time.
    EXPECT_EQ(text(), "<p><!--#AUTODATE#BEGIN#121#-->Wednesday 5-1-2011 14:07<!--#AUTODATE#END#--></p>");
}

TEST_F(date_dialog, typed_weekday_is_written_as_typed_and_recorded_as_no_day) {
    show([](QWidget& d) {
        // This text is not in the list, so it has no entry number to record. The marker gets 0,
        // the same as for No Day, while the words themselves are kept.
        child<QComboBox>(d, "cmbweek").setEditText(QStringLiteral("Today,"));
        child<QCheckBox>(d, "chkautoupdate").setChecked(true);
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(text(), "<p><!--#AUTODATE#BEGIN#000#-->Today, January 5,2011<!--#AUTODATE#END#--></p>");
}

TEST_F(date_dialog, cancel_inserts_nothing_and_leaves_no_answer) {
    // Filled beforehand so that the empty value at the end proves Cancel cleared it.
    hand_over.last_inserted_text = "left over";
    show([](QWidget& d) { child<QPushButton>(d, "cmdcancel").click(); });
    EXPECT_EQ(text(), "<p></p>");
    EXPECT_EQ(hand_over.last_inserted_text, "");
}

TEST_F(date_dialog, save_during_the_wait_closes_it_without_inserting) {
    // No button is pressed here. The hook itself has to close the dialog, or `show` reports it as
    // still open.
    show([this](QWidget&) { documents->hooks().calculate_autodate(); });
    EXPECT_EQ(text(), "<p></p>");
    EXPECT_EQ(hand_over.last_inserted_text, "");
}

TEST_F(date_dialog, ok_after_a_document_switch_inserts_nowhere) {
    show([this](QWidget& d) {
        // The dialog was opened on the first document. OK must write neither there nor into the
        // one now in front.
        new_document("<b></b>");
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(text(), "<b></b>");
    EXPECT_EQ(record(2).rtfText.text, "<p></p>");
    EXPECT_EQ(hand_over.last_inserted_text, "");
}

TEST_F(date_dialog, refresh_records_one_step_only_when_a_date_changed) {
    const std::string current = build_autodate_marker({0, 3, 0}, " 5.1.2011");
    type_over({3, 0}, current);
    // The typed marker gets its undo step by hand, so the stack holds one step before the first
    // refresh.
    push_undo_record(*documents->shown_document(), clsundo{current, "", 3, "Insert Date"});
    documents->hooks().calculate_autodate();
    EXPECT_EQ(documents->shown_document()->UNDOSTACK.size(), 1u) << "nothing changed";

    // The weekday stays 3, which does no harm because this marker shows no weekday.
    now.day = 6;
    // The caret is put away from the date, so the check further down shows that the refresh leaves
    // it where the user had it.
    shown.set_selection({1, 0});
    documents->hooks().calculate_autodate();
    EXPECT_EQ(text(), "<p>" + build_autodate_marker({0, 3, 0}, " 6.1.2011") + "</p>");
    const std::vector<clsundo>& steps = documents->shown_document()->UNDOSTACK;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps.back().comcaption, "Update Dates");
    EXPECT_EQ(shown.selection(), (text_range{1, 0}));
    // One step back restores the 5.1.2011 marker. Had the refresh been merged with the insertion,
    // the marker would be gone too.
    undo_last_actions(*documents, 1);
    EXPECT_EQ(text(), "<p>" + current + "</p>") << "the refresh alone is undone";
}

}  // namespace
}  // namespace dravik
