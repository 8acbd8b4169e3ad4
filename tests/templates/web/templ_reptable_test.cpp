// The Insert Repeated Table dialog driven headless over a set of open documents: its arrows, its
// checks at every change and at OK, OK's insertion and the preview's painted rows.
#include "templates/ui/templ_reptable.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "editor/document_fixture.h"
#include "shared/hand_over_values.h"
#include "shared/table_rows.h"
#include "shared/ui/dialog_preview.h"
#include "shared/ui/text_stepper.h"
#include "support/event_wait.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
using testing::child;

constexpr const char* to_below_from =
    "Error . The line the repeated table starts from is greater than the line the repeated table ends.";

// Holds a dialog that is shown and whose preview has settled before each test starts. The dialog
// is the last member and so is destroyed first, while hand_over, which it was given, still exists.
struct templ_reptable_test : testing::document_fixture {
    hand_over_values hand_over;
    int colourings = 0;
    std::unique_ptr<templ_reptable> dialog;

    void SetUp() override {
        document_fixture::SetUp();
        // Counts the requests to colour a range, so a test can show that inserting the table makes
        // none.
        hooks.set_color_syntax_range = [this](std::size_t, std::size_t) { ++colourings; };
        start();
        dialog = std::make_unique<templ_reptable>(repeated_table_services{*documents, hand_over, ui, {}});
        dialog->show();
        settle();
    }
    // The preview is brought up to date asynchronously. Without this wait a script could still
    // read the table from before the last change.
    void settle() { ASSERT_TRUE(dravik::testing::wait_until([this] { return dialog->preview().settled(); })); }
    text_stepper& field(const char* name) { return child<text_stepper>(*dialog, name); }
    std::string text(const char* name) { return field(name).text().toStdString(); }
    void set(const char* name, const char* value) { field(name).setText(value); }
    // Presses the field's up (true) or down arrow as the user does.
    void press(const char* name, bool up) {
        // The two arrows are tool buttons inside the stepper and are told apart by arrow type.
        // Clicking them goes through the stepper's limits, which set() bypasses by writing the
        // text directly.
        QList<QToolButton*> arrows = field(name).findChildren<QToolButton*>();
        for (QToolButton* button : arrows)
            if (button->arrowType() == (up ? Qt::UpArrow : Qt::DownArrow)) button->click();
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> told;
        for (const asked_prompt& asked : ui.asked()) told.push_back(asked.text);
        return told;
    }
    // Gives one part for each row, with a dash for a row without colour: four rows with the middle
    // two painted read -|colour|colour|-. A table without rows gives an empty string, which is why
    // a script that does not answer gets a text of its own.
    std::string row_colours() {
        settle();
        return dialog->preview()
            .run_script_and_wait("Array.from(document.querySelector('table').rows).map(r => r.bgColor || '-').join('|')", dravik::testing::hang_limit)
            .value_or("<no answer>");
    }
};

TEST_F(templ_reptable_test, ok_with_the_defaults_inserts_the_table_uncoloured_over_the_selection) {
    // Taken before the insertion: the text that must remain once the first two characters,
    // selected next, have been replaced.
    const std::string rest = std::string(shown.text()).substr(2);
    shown.set_selection({0, 2});
    child<QPushButton>(*dialog, "cmdok").click();
    repeated_table_fields defaults;
    // The expected table is built from default fields, so this also checks that the dialog starts
    // with those same values.
    const std::string table = repeated_table_html(defaults).html;
    EXPECT_EQ(std::string(shown.text()), table + rest);
    EXPECT_EQ(hand_over.last_inserted_text, table);
    EXPECT_EQ(colourings, 0);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(ui.asked().empty());
}

TEST_F(templ_reptable_test, arrows_stop_at_zero_and_from_and_to_stop_at_rows) {
    set("txtrepto", "2");
    // To already stands at 2, so raising From from 1 to 2 does not pass it and no message comes
    // up.
    press("txtrepfrom", true);
    EXPECT_EQ(text("txtrepfrom"), "2");
    press("txtrepfrom", true);
    EXPECT_EQ(text("txtrepfrom"), "2") << "From equal to Rows stays";
    press("Text1_5", false);
    EXPECT_EQ(text("Text1_5"), "0");
    press("Text1_0", true);
    EXPECT_EQ(text("Text1_0"), "3") << "Rows has no upper bound";
    press("txtrepto", true);
    press("txtrepto", true);
    // The first press takes To from 2 to 3, the value Rows has just been given, and the second has
    // no effect.
    EXPECT_EQ(text("txtrepto"), "3");
    EXPECT_TRUE(ui.asked().empty());
}

TEST_F(templ_reptable_test, clearing_rows_makes_it_one_and_words_do_no_harm) {
    ui.answer_message(message_answer::ok);  // Rows 0 is below From 1, until it reads 1
    set("Text1_0", "");
    EXPECT_EQ(text("Text1_0"), "1");
    // The word counts as no rows, which is again below From, so a second message is due. Unlike an
    // empty field, the word is left standing.
    ui.answer_message(message_answer::ok);
    set("Text1_0", "abc");
    EXPECT_EQ(text("Text1_0"), "abc");
    EXPECT_EQ(row_colours(), "") << "no rows: nothing painted";
    // Both queued answers were used, so each of the two changes raised its message.
    EXPECT_EQ(ui.unanswered(), 0u);
}

TEST_F(templ_reptable_test, to_below_from_is_told_at_once_and_again_at_ok_which_still_inserts) {
    set("Text1_0", "3");
    set("txtrepto", "2");
    // Queued only now, since Rows 3 and To 2 are valid while From is 1. Setting From to 3 then
    // makes it greater than To.
    ui.answer_message(message_answer::ok);
    set("txtrepfrom", "3");
    EXPECT_EQ(messages(), (std::vector<std::string>{to_below_from}));
    EXPECT_EQ(ui.asked().back().icon, message_icon::error);
    // OK repeats the check and needs its own answer. The message is a warning only, and the
    // insertion goes ahead.
    ui.answer_message(message_answer::ok);
    child<QPushButton>(*dialog, "cmdok").click();
    EXPECT_EQ(messages(), (std::vector<std::string>{to_below_from, to_below_from}));
    // The two # signs side by side enclose the region's name, which was left empty.
    EXPECT_NE(std::string(shown.text()).find("<!--#template#repeated#begin##-->"), std::string::npos);
}

TEST_F(templ_reptable_test, the_preview_paints_rows_from_to_to) {
    set("Text1_0", "4");
    set("txtrepto", "3");
    set("txtrepfrom", "2");
    // Rows count from 1 and both ends are included: From 2 and To 3 paint the second and third of
    // four. To was raised before From, so no message came between.
    EXPECT_EQ(row_colours(), "-|#FF3333|#FF3333|-");
    EXPECT_EQ(dialog->preview().run_script_and_wait("document.designMode", dravik::testing::hang_limit), "on");
    // With Pixels as the unit the width is the bare number 75, without a percent sign. The text is
    // typed into the box and not picked from its list, and the preview has to follow that too.
    child<QComboBox>(*dialog, "Combo1").setEditText("Pixels");
    settle();
    EXPECT_EQ(dialog->preview().run_script_and_wait("document.querySelector('table').getAttribute('width')", dravik::testing::hang_limit), "75");
}

TEST_F(templ_reptable_test, a_table_too_large_is_refused_and_the_dialog_stays) {
    const std::string before(shown.text());
    set("Text1_8", "1000");
    set("Text1_0", "1000");
    // The answer is queued after both large values are set, because the size is checked at OK and
    // not while typing.
    ui.answer_message(message_answer::ok);
    child<QPushButton>(*dialog, "cmdok").click();
    EXPECT_EQ(messages(), (std::vector<std::string>{table_too_large_message}));
    // A refused table leaves the document as it was, and the dialog stays open so the values can
    // be changed.
    EXPECT_EQ(std::string(shown.text()), before);
    EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
}  // namespace dravik
