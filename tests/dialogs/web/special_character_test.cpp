// The special character picker shown through the dialog interface over a copy of the program's
// tables: its answer from a double-click, what Close, a click and a failed double-click leave,
// tables read afresh on each tab change, and a missing table.
#include "dialogs/ui/special_character.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "dialogs/web/picker_driver.h"
#include "platform/scripted_prompts.h"
#include "shared/hand_over_values.h"
#include "support/browser_engine.h"
#include "support/hostile_text.h"
#include "support/program_folder_copy.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;
using testing::double_click_below_table;
using testing::double_click_cell;
using testing::in_page;
using testing::when_picker_shows;

// Members initialise in declaration order, so owner and ui have to stand above dialogs, which
// takes the address of the one and a reference to the other.
struct picker : ::testing::Test {
    testing::program_folder_copy program;
    QWidget owner;
    scripted_prompts ui;
    hand_over_values hand_over;
    dialog_interface dialogs{&owner, ui};

    void SetUp() override {
        // The callback reads the program copy's folder when it runs, so the services name the same
        // tables that a test edits or removes through table().
        register_special_character_dialog(dialogs, [this] {
            return special_character_services{ui, hand_over, program.folder(), {}};
        });
        // Seeded with text that no table gives, so a test expecting "" proves that the picker
        // cleared the field and did not merely leave it untouched.
        hand_over.last_inserted_text = "left by an earlier dialog";
    }
    // The folder is joined without a separator, so it has to end in one already.
    std::string table(const char* name) const { return program.folder() + "configuration/" + name; }
    // Runs act on the open picker. The hook has to be set before dialogs.show, because a modal
    // show returns only after the picker has closed. Each act therefore finishes with a
    // double-click or with Close, and acted shows that it really ran rather than being skipped.
    void show(const std::function<void(special_character&)>& act) {
        bool acted = false;
        when_picker_shows(act, acted);
        EXPECT_EQ(dialogs.show("special_character", "Insert special character", dialog_showing::modal),
                  dialog_outcome::closed);
        EXPECT_TRUE(acted);
    }
    // The index counts from 0: trade, special, symbol, latin. QTabBar signals a change only when
    // the index differs, so choosing the current tab again would not load its table.
    static void choose_tab(special_character& d, int index) { child<QTabBar>(d, "TabStrip1").setCurrentIndex(index); }
    // Joins the ids of the first cells of the first two rows with a blank, enough to tell the
    // tables apart. A table of one row gives a single id, and a page without cells gives an empty
    // string.
    static std::string first_ids(special_character& d) {
        return in_page(d, "Array.from(document.querySelectorAll('tr > td:first-child')).slice(0, 2)"
                          ".map(function (c) { return c.id; }).join(' ')");
    }
};

TEST_F(picker, opens_on_the_trade_table_and_a_double_click_in_a_row_answers_its_reference) {
    show([](special_character& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Insert special character"));
        EXPECT_TRUE(d.formvisibility());
        auto& tabs = child<QTabBar>(d, "TabStrip1");
        ASSERT_EQ(tabs.count(), 4);
        const char* captions[] = {"Trade Symbols", "Special Characters", "Symbol Characters", "Latin Characters"};
        const char* keys[] = {"trade", "special", "symbol", "latin"};
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(tabs.tabText(t), QString::fromUtf8(captions[t]));
            EXPECT_EQ(tabs.tabData(t).toString(), QString::fromUtf8(keys[t]));
        }
        EXPECT_EQ(tabs.currentIndex(), 0);
        EXPECT_EQ(child<QLabel>(d, "Label1").text(), QStringLiteral("Double-click a row to paste the character"));
        EXPECT_EQ(child<QPushButton>(d, "cmdclose").text(), QStringLiteral("&Close"));
        EXPECT_TRUE(testing::engine_of(d.browser()).url().toString().endsWith(QStringLiteral("configuration/tradechmap.html")));
        // The id holds the reference without its ampersand, so "copy;" has to come back as
        // "&copy;" once the picker has closed.
        EXPECT_EQ(double_click_cell(d, "copy;", 2), "done");
    });
    EXPECT_EQ(hand_over.last_inserted_text, "&copy;");
    EXPECT_TRUE(ui.asked().empty());
}

TEST_F(picker, a_single_click_does_nothing_and_close_after_changing_tabs_answers_nothing) {
    show([](special_character& d) {
        in_page(d, "document.getElementById('copy;').click(); 'done'");
        // Leaves time for a click wrongly taken as a choice to close the picker; checked at once,
        // the picker would still be visible either way.
        QTest::qWait(300);
        EXPECT_TRUE(d.isVisible()) << "a click does not choose";
        choose_tab(d, 3);
        EXPECT_EQ(first_ids(d), "nbsp; iexcl;");
        child<QPushButton>(d, "cmdclose").click();
        EXPECT_FALSE(d.formvisibility());
    });
    // The seeded text is gone although nothing was chosen, so a caller cannot mistake an earlier
    // dialog's answer for this one's.
    EXPECT_EQ(hand_over.last_inserted_text, "");
}

// A double-click that does not land in a row with an id closes the picker without an answer.
TEST_F(picker, a_double_click_outside_a_row_or_on_a_row_without_id_answers_nothing) {
    show([](special_character& d) { EXPECT_EQ(double_click_below_table(d), "done"); });
    EXPECT_EQ(hand_over.last_inserted_text, "");

    {
        // The inner block closes the stream, which writes the table out to disk before the next
        // picker reads it.
        std::ofstream edited(table("tradechmap.html"), std::ios::trunc);
        edited << "<html><body><table><tr><td>x</td><td>no id here</td></tr></table></body></html>";
    }
    show([](special_character& d) {
        // A dispatched event selects nothing by itself, so the script first selects the second
        // cell's text, much as a real double-click selects a word. The event bubbles so that a
        // handler on an enclosing element receives it too.
        EXPECT_EQ(in_page(d, "(function () { var cell = document.querySelectorAll('td')[1];"
                             " var range = document.createRange(); range.selectNodeContents(cell);"
                             " getSelection().removeAllRanges(); getSelection().addRange(range);"
                             " cell.dispatchEvent(new MouseEvent('dblclick', {bubbles: true})); return 'done'; })()"),
                  "done");
    });
    EXPECT_EQ(hand_over.last_inserted_text, "") << "no stray ampersand";
}

TEST_F(picker, a_table_edited_between_two_tab_changes_shows_its_new_content) {
    show([this](special_character& d) {
        EXPECT_EQ(first_ids(d), "trade; copy;");
        // Moves away from the trade tab first, so that choosing index 0 below is a real change and
        // loads the edited file.
        choose_tab(d, 3);
        {
            std::ofstream edited(table("tradechmap.html"), std::ios::trunc);
            // The two bytes are the one half sign in UTF-8; the check goes by the id "half;" and
            // does not depend on how the page decodes them.
            edited << "<html><body><table><tr><td id=\"half;\">\xC2\xBD</td></tr></table></body></html>";
        }
        choose_tab(d, 0);
        EXPECT_EQ(first_ids(d), "half;");
        child<QPushButton>(d, "cmdclose").click();
    });
}

TEST_F(picker, a_missing_table_is_warned_of_and_shown_blank_and_the_other_tabs_still_work) {
    // Removed before the picker opens, yet not met until tab 2 is chosen, since the picker starts
    // on the trade table.
    std::filesystem::remove(table("symbolchmap.html"));
    // Queued beforehand, because the warning is raised inside the tab change and needs its answer
    // there.
    ui.answer_message(message_answer::ok);
    show([this](special_character& d) {
        choose_tab(d, 2);
        ASSERT_EQ(ui.asked().size(), 1u);
        // Compares the beginning up to the blank behind the path, leaving the wording of the
        // reason open.
        EXPECT_TRUE(ui.asked()[0].text.starts_with("Error while opening file : " + table("symbolchmap.html") + " "))
            << ui.asked()[0].text;
        EXPECT_EQ(ui.asked()[0].icon, message_icon::warning);
        // No cells at all means that the trade table shown before has been taken away, not left
        // standing under the wrong tab.
        EXPECT_EQ(in_page(d, "document.querySelectorAll('td').length"), "0");
        choose_tab(d, 1);
        EXPECT_EQ(first_ids(d), "quot; amp;");
        EXPECT_EQ(double_click_cell(d, "amp;", 2), "done");
    });
    EXPECT_EQ(hand_over.last_inserted_text, "&amp;");
}

// The tables are read from the program folder by their address, which keeps the folder's bytes
// whatever charset it is named in.
TEST(special_character_tables, are_shown_from_a_program_folder_named_in_any_charset) {
    // Every name gets its own program copy, prompts and hand-over values, so an answer or a
    // warning from one folder cannot make the next one pass or fail.
    for (const testing::named_folder& named : testing::hostile_folder_names()) {
        const testing::program_folder_copy program(named.folder);
        QWidget owner;
        scripted_prompts ui;
        hand_over_values hand_over;
        dialog_interface dialogs{&owner, ui};
        register_special_character_dialog(dialogs, [&] { return special_character_services{ui, hand_over, program.folder(), {}}; });
        bool acted = false;
        when_picker_shows([&](special_character& d) { EXPECT_EQ(double_click_cell(d, "copy;", 2), "done") << named.name; }, acted);
        EXPECT_EQ(dialogs.show("special_character", "Insert special character", dialog_showing::modal), dialog_outcome::closed);
        EXPECT_TRUE(acted) << named.name;
        EXPECT_EQ(hand_over.last_inserted_text, "&copy;") << named.name;
        EXPECT_TRUE(ui.asked().empty()) << named.name;
    }
}

}  // namespace
}  // namespace dravik
