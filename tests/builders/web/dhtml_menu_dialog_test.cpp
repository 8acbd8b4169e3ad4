// The mouse-over menu wizard headless with the real link dialog, colour chooser and browser: items
// picked and removed, the preview rebuilt at each change, cells that follow the real pointer, and
// what OK and Cancel leave in the page.
#include "builders/ui/frmjsmenu.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "builders/web/menu_builder_fixture.h"
#include "dialogs/ui/linkins.h"
#include "editor/editing_fixture.h"
#include "shared/common_file_dialog.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_preview.h"
#include "support/act_in_modal.h"
#include "shared/ui/safecolormap.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
using testing::child;
using testing::act_in_modal;
using testing::browser_window_wait;

// Shows the wizard with real nested dialogs over a page whose body holds one selected element. The
// dialogs have the owner widget as parent and so are declared after it. `coloured` collects the
// ranges that the editor recolours, which lets a test see exactly what an insertion touched.
struct dhtml_menu_dialog : testing::editing_fixture {
    QWidget owner;
    hand_over_values hand_over;
    common_file_dialog editdialog{ui};
    dialog_interface dialogs{&owner, ui};
    std::string program = std::string(DRAVIK_PROGRAM_DATA) + "/";

    void SetUp() override {
        editing_fixture::SetUp();
        register_link_dialog(dialogs, [this] { return linkins_services{*documents, hand_over, editdialog, {}, [] {}}; });
        register_dhtml_menu_dialog(dialogs, [this] {
            // The wizard receives the colour chooser as a function. Each call builds a new chooser
            // over the same hand_over values and shows it modally, so a colour chosen earlier is
            // still present when the next one opens.
            return frmjsmenu_services{*documents, hand_over, dialogs, {}, [this] {
                                          return safecolormap({hand_over, ui, {}, program}, &owner).choose();
                                      }};
        });
        open("<body><b>old</b></body>");
        // The selection decides where OK writes: the bold element is replaced as a whole, and
        // Cancel must leave it in place.
        select("<b>old</b>");
        // Opening the page may record ranges of its own. Dropping them leaves just those caused by
        // the wizard.
        coloured.clear();
    }

    // Shows the wizard as its command does and lets `act` work in it; `act` must close it.
    void show_builder(const std::function<void(frmjsmenu&)>& act) {
        bool acted = false;
        // The action is armed before the dialog is shown, because the call to show blocks until
        // the wizard closes. The longer wait allows for the browser starting up inside the window.
        act_in_modal<frmjsmenu>([&](frmjsmenu& w) {
            EXPECT_TRUE(dravik::testing::wait_until([&w] { return w.preview().ready(); })) << "the blank page loads";
            act(w);
        }, acted, browser_window_wait);
        // The outcome is the same whether the action ends with OK or Cancel, so it says nothing
        // about whether markup was inserted.
        EXPECT_EQ(dialogs.show("frmjsmenu", "Insert DHTML Menu", dialog_showing::modal), dialog_outcome::closed);
        EXPECT_TRUE(acted);
    }
    // Add, with the link picker answered by `act`.
    static void add(frmjsmenu& w, const std::function<void(linkins&)>& act) {
        bool picked = false;
        // Armed before the click for the same reason as in show_builder: the click returns only
        // after the picker has closed. That also means `act` can be captured by reference.
        act_in_modal<linkins>([&act](linkins& picker) {
            EXPECT_EQ(picker.form_mode(), linkins::link_picker);
            act(picker);
        }, picked);
        child<QPushButton>(w, "cmdmadd").click();
        EXPECT_TRUE(picked);
    }
    static void pick(frmjsmenu& w, const char* address, const char* text) {
        add(w, [&](linkins& picker) {
            child<QLineEdit>(picker, "txt_url").setText(QString::fromUtf8(address));
            child<QLineEdit>(picker, "txtlinktxt").setText(QString::fromUtf8(text));
            child<QPushButton>(picker, "cmdok").click();
        });
    }
    static void wait_settled(frmjsmenu& w) {
        // Both conditions are polled together, since each change to a field asks for another
        // rebuild and a page that was ready a moment ago may be about to be replaced.
        EXPECT_TRUE(dravik::testing::wait_until([&w] { return w.preview().settled() && w.preview().ready(); }));
    }
    std::string text() const { return std::string(shown.text()); }
};

TEST_F(dhtml_menu_dialog, items_come_back_whole_a_cancelled_pick_adds_nothing_and_ok_replaces_the_selection) {
    std::string markup;
    show_builder([&](frmjsmenu& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Insert DHTML Menu"));
        EXPECT_TRUE(w.visibility());
        EXPECT_TRUE(child<QRadioButton>(w, "chkorhoriz").isChecked());
        const int before = w.preview().requests();
        // The text contains brackets on purpose. The list shows text and address joined as Home
        // (main)(index.html), which can't be split reliably, so items() has to return the pair as
        // it was picked.
        pick(w, "index.html", "Home (main)");
        EXPECT_GT(w.preview().requests(), before) << "the preview follows an Add";
        // The cancelled pick runs with a leftover value in the shared answer. If the wizard took
        // that for a picked link, a third item would appear in the list.
        hand_over.last_inserted_text = "#FF0000";  // as the colour chooser leaves it
        add(w, [](linkins& picker) { child<QPushButton>(picker, "cmdcancel").click(); });
        pick(w, "javascript:go(1)", "Go");
        EXPECT_EQ(w.items(), (std::vector<dhtml_menu_item>{{"Home (main)", "index.html"}, {"Go", "javascript:go(1)"}}));
        EXPECT_EQ(testing::line_texts(child<QListWidget>(w, "lstmoptions")),
                  (QStringList{"Home (main)(index.html)", "Go(javascript:go(1))"}));

        auto& list = child<QListWidget>(w, "lstmoptions");
        // Removal acts on the selected line, so with the selection cleared the button must do
        // nothing, and both items remain.
        list.clearSelection();
        child<QPushButton>(w, "cmdmrem").click();
        EXPECT_EQ(w.items().size(), 2u) << "nothing selected, nothing removed";
        list.setCurrentRow(0);
        child<QPushButton>(w, "cmdmrem").click();
        EXPECT_EQ(w.items(), (std::vector<dhtml_menu_item>{{"Go", "javascript:go(1)"}}));

        child<QRadioButton>(w, "chkorverti").click();
        const int typed_before = w.preview().requests();
        QTest::keyClicks(&child<QLineEdit>(w, "txtmout"), "#FFF");
        // The text has four characters, each typed as a separate key, so the request count rises
        // by exactly four.
        EXPECT_EQ(w.preview().requests(), typed_before + 4) << "every keystroke rebuilds the preview";
        // The markup is taken while the wizard is still open, as the window is gone once
        // show_builder returns. The checks below compare it with the page and with the shared
        // answer.
        markup = w.calculate_dhtmlmenu_html();
        child<QPushButton>(w, "cmdok").click();
        EXPECT_FALSE(w.visibility());
    });
    // The false stands for the vertical layout chosen above. The first colour is the one typed in
    // txtmout, and the two fields left alone give empty strings.
    EXPECT_EQ(markup, calculate_dhtmlmenu_html(std::vector<dhtml_menu_item>{{"Go", "javascript:go(1)"}}, false, {"#FFF", "", ""}));
    EXPECT_EQ(text(), "<body>" + markup + "</body>");
    EXPECT_EQ(hand_over.last_inserted_text, markup);
    // The body tag is six characters long, so the insertion starts at 6. The second number is the
    // length of the markup, not its end, and no other text is recoloured.
    EXPECT_EQ(coloured, (std::vector<text_range>{{6, markup.size()}}));
}

TEST_F(dhtml_menu_dialog, a_chooser_closed_without_a_choice_leaves_the_row_and_cancel_leaves_nothing) {
    // An old choice sits in the shared values before the chooser opens. Closing the chooser
    // without choosing must leave the row at red and not pick up this colour.
    hand_over.chosen_color_text = "#123456";  // chosen earlier in this run
    show_builder([&](frmjsmenu& w) {
        auto& field = child<QLineEdit>(w, "txtmover");
        auto& button = child<QPushButton>(w, "cmdmcolover");
        field.setText(QStringLiteral("red"));
        bool chosen = false;
        act_in_modal<safecolormap>([](safecolormap& chooser) { chooser.reject(); }, chosen);
        button.click();
        EXPECT_TRUE(chosen);
        EXPECT_EQ(field.text(), QStringLiteral("red"));
        // Typing a colour into the field gives the button no swatch. Only a colour that comes back
        // from the chooser sets it, as the second half of the test shows.
        EXPECT_FALSE(button.property("swatch").isValid());
        // The flag is reused for the second chooser, so it must be cleared first or the later
        // check would pass on the first showing.
        chosen = false;
        act_in_modal<safecolormap>([](safecolormap& chooser) {
            testing::choose_entry(child<QComboBox>(chooser, "cmbcolnames"), QStringLiteral("blue"));
            child<QPushButton>(chooser, "cmdok").click();
        }, chosen);
        const int before = w.preview().requests();
        button.click();
        EXPECT_TRUE(chosen);
        // The chooser hands back the hexadecimal form of the named colour, and the field and the
        // swatch receive the same text.
        EXPECT_EQ(field.text(), QStringLiteral("#0000FF"));
        EXPECT_EQ(button.property("swatch").toString(), QStringLiteral("#0000FF"));
        EXPECT_GT(w.preview().requests(), before);
        child<QPushButton>(w, "cmdcancel").click();
    });
    EXPECT_EQ(text(), "<body><b>old</b></body>");
    EXPECT_EQ(hand_over.last_inserted_text, "");
    EXPECT_TRUE(coloured.empty());
}

TEST_F(dhtml_menu_dialog, a_cell_of_the_preview_takes_the_over_colour_under_the_pointer_and_gives_it_back) {
    // Starts listening before the wizard opens, so errors raised while the preview loads are
    // caught as well.
    testing::console_errors console;
    show_builder([&](frmjsmenu& w) {
        pick(w, "index.html", "Home");
        child<QRadioButton>(w, "chkorverti").click();
        child<QLineEdit>(w, "txtmout").setText(QStringLiteral("#FFFFFF"));
        child<QLineEdit>(w, "txtmover").setText(QStringLiteral("#CCCCCC"));
        child<QLineEdit>(w, "txtmlinktext").setText(QStringLiteral("#000000"));
        wait_settled(w);
        dialog_preview& page = w.preview();
        // The fallback is a text that can't equal a colour, so a script without a result fails the
        // comparison and shows up clearly in the message.
        const auto colour = [&page] { return page.run_script_and_wait("document.querySelector('td').bgColor", dravik::testing::hang_limit).value_or("-"); };
        ASSERT_EQ(colour(), "#FFFFFF");
        const QPointF cell = testing::centre_of(page, "td");
        // The pointer is first put well outside the cell, 200 across and 100 down from its centre.
        // The next move then really enters the cell, which is what triggers the over colour.
        testing::move_pointer(page, {cell.x() + 200, cell.y() + 100});
        testing::move_pointer(page, cell);
        // Pointer moves reach the page asynchronously, so the colour is polled until it changes
        // instead of being read once.
        EXPECT_TRUE(testing::wait_until([&] { return colour() == "#CCCCCC"; })) << colour();
        testing::move_pointer(page, {cell.x() + 200, cell.y() + 100});
        EXPECT_TRUE(testing::wait_until([&] { return colour() == "#FFFFFF"; })) << colour();
        EXPECT_EQ(console.lines(), std::vector<std::string>{});
        // The console is heard: a handler that fails is reported.
        page.run_script_and_wait("document.querySelector('td').setAttribute('onclick', 'no_such_call()');"
                                 "document.querySelector('td').click(); 'clicked'", dravik::testing::hang_limit);
        EXPECT_TRUE(testing::wait_until([&] { return !console.lines().empty(); }));
        child<QPushButton>(w, "cmdcancel").click();
    });
}

}  // namespace
}  // namespace dravik
