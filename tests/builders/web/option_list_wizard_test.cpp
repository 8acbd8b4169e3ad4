// The option list wizard driven headless with the real option editor and preview browser: what
// the editor's answers add to the tree and where, the buttons that move and remove nodes, a drop
// onto the tree, what the preview shows, and what OK and Cancel leave in the document.
#include "builders/ui/ins_form_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

#include "builders/ui/ins_form_opt.h"
#include "builders/ui/option_tree_view.h"
#include "editor/editing_fixture.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_preview.h"
#include "support/event_wait.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
using testing::child;

// Holds the wizard open without a modal loop, so tests press its buttons and read its tree
// directly between steps. `hand_over` is declared before `wizard` and so outlives it; the tests
// read from it what the wizard and its option editor leave there.
struct option_list_wizard : testing::editing_fixture {
    hand_over_values hand_over;
    std::unique_ptr<ins_form_list> wizard;

    void SetUp() override {
        editing_fixture::SetUp();
        open("<p>|</p>");
        wizard = std::make_unique<ins_form_list>(
            option_list_services{*documents, hand_over, {}, std::string(DRAVIK_PROGRAM_DATA) + "/"}, nullptr);
        wizard->show();
    }

    // Once the option editor shows, lets `act` work in it; `act` must close it.
    void when_editor_opens(const std::function<void(ins_form_opt&)>& act) {
        // The timer fires only when an event loop runs, and the next one to run is that of the
        // modal editor opened by the button press. This must therefore be called before the press,
        // not after it.
        QTimer::singleShot(0, [act] {
            auto* editor = qobject_cast<ins_form_opt*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr) << "no option editor opened";
            act(*editor);
            // An editor left open would keep the press from returning, so it is reported as a
            // failure and then closed to let the test end.
            if (editor->isVisible()) {
                ADD_FAILURE() << "the option editor is still open";
                editor->reject();
            }
        });
    }
    void press(const char* button) { child<QPushButton>(*wizard, button).click(); }
    // Adds an option the way a user does. The press returns after the editor has closed, so the
    // tree already holds the answer when this returns. An empty value leaves the value attribute
    // out, as in <option>A</option>.
    void add_option(const char* text, const char* value = "") {
        when_editor_opens([text, value](ins_form_opt& editor) {
            EXPECT_TRUE(child<QWidget>(editor, "frmopt").isVisible());
            EXPECT_FALSE(child<QWidget>(editor, "frmoptgrp").isVisible());
            child<QLineEdit>(editor, "txtopttext").setText(QString::fromUtf8(text));
            child<QLineEdit>(editor, "txtoptvalue").setText(QString::fromUtf8(value));
            child<QPushButton>(editor, "cmdok").click();
        });
        press("cmdinsoption");
    }
    // Adds a group through the same editor, which shows its group fields in place of the option
    // fields. The new group ends up selected, so an option added next goes inside it.
    void add_group(const char* label) {
        when_editor_opens([label](ins_form_opt& editor) {
            EXPECT_TRUE(child<QWidget>(editor, "frmoptgrp").isVisible());
            EXPECT_FALSE(child<QWidget>(editor, "frmopt").isVisible());
            child<QLineEdit>(editor, "txtoptgrplabel").setText(QString::fromUtf8(label));
            child<QPushButton>(editor, "cmdok").click();
        });
        press("cmdinsoptgrp");
    }
    option_tree_view& tree_view() { return child<option_tree_view>(*wizard, "tvlist"); }
    // A place is a top-level index and an optional index inside that group: {1, nullopt} is the
    // second top-level node and {1, 0} its first option.
    void select(list_place place) { tree_view().setCurrentItem(tree_view().item_at(place)); }
    // The tree's options as markup, without the surrounding select element, so moves and removals
    // can be checked as one string.
    std::string lines() { return calculate_options_html(wizard->tree()); }
    // Counts the pages the preview has been asked to show. Tests take the count before an action
    // and compare it afterwards to tell a refresh from none.
    int requests() { return wizard->preview().requests(); }
    void settle() { ASSERT_TRUE(dravik::testing::wait_until([this] { return wizard->preview().settled(); })); }
    // What the browser makes of the shown select element.
    std::string shown_select() {
        // The script answers four parts joined by "|": the number of options, whether several can
        // be chosen, each option as text=value, and the group labels. For example,
        // "2|false|A=1,C=C|G" is A with the value 1 and C, whose missing value the browser
        // replaces by its text, with one group G.
        settle();
        return wizard->preview()
            .run_script_and_wait(
                "(() => { const s = document.querySelector('select'); if (!s) return 'no select';"
                " return [s.options.length, s.multiple, Array.from(s.options).map(o => o.text + '=' + o.value).join(','),"
                " Array.from(s.querySelectorAll('optgroup')).map(g => g.label).join(',')].join('|'); })()",
                dravik::testing::hang_limit)
            .value_or("<no answer>");
    }
    // Drops the selected node onto the node at `target` as a drag with the mouse ends. The event
    // goes to the tree straight: the application passes a drop only to the target of a real drag.
    void drop_onto(list_place target) {
        option_tree_view& view = tree_view();
        // The drop point is the middle of the target's row, so the target must be visible; a node
        // in a collapsed group has no row to hit.
        const QPoint at = view.visualItemRect(view.item_at(target)).center();
        // The data stays empty because the node to move is the selected one, not something carried
        // by the drag.
        QMimeData data;
        QDropEvent event(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        view.dropEvent(&event);
        // After a move that is still accepted as one, Qt's item views remove the dragged rows
        // themselves, which would delete a node the wizard has already placed.
        EXPECT_EQ(event.dropAction(), Qt::IgnoreAction) << "the view must not remove the dragged node itself";
        // Lets work queued by the drop run before the tree is checked.
        QApplication::processEvents();
    }
};

TEST_F(option_list_wizard, the_editors_answers_build_the_tree_and_the_preview_shows_it) {
    child<QLineEdit>(*wizard, "txtlistname").setText(QStringLiteral("s"));
    add_option("A", "1");
    add_group("G");
    // No value is given and the group is selected, so C goes into G and not after it.
    add_option("C");
    EXPECT_EQ(wizard->calculate_select_html(),
              "<select name=\"s\" >\r\n<option value=\"1\" >A</option><optgroup label=\"G\" ><option>C</option>\r\n"
              "</optgroup>\r\n\r\n</select>\r\n");
    option_tree_view& view = tree_view();
    ASSERT_EQ(view.topLevelItemCount(), 2);
    EXPECT_EQ(view.topLevelItem(0)->text(0), QStringLiteral("A"));
    EXPECT_EQ(view.topLevelItem(1)->text(0), QStringLiteral("Group:G"));
    EXPECT_FALSE(view.topLevelItem(1)->icon(0).isNull());
    EXPECT_TRUE(view.topLevelItem(0)->icon(0).isNull());
    ASSERT_EQ(view.topLevelItem(1)->childCount(), 1);
    // Each node carries its kind and its markup in the user data, joined by "|", apart from the
    // text shown in the tree.
    EXPECT_EQ(view.topLevelItem(1)->child(0)->data(0, Qt::UserRole).toString(), QStringLiteral("option|<option>C</option>"));
    // The option added last is the selected one, here the first one inside the second top-level
    // node.
    EXPECT_EQ(view.selected_place(), (list_place{1, 0}));
    EXPECT_EQ(shown_select(), "2|false|A=1,C=C|G");
}

TEST_F(option_list_wizard, field_edits_wait_for_the_next_change_of_the_tree) {
    add_option("A");
    // The count is taken after the preview has settled, so a late page from adding the option
    // cannot be mistaken for a refresh.
    settle();
    const int shown = requests();
    child<QCheckBox>(*wizard, "chklistmultiple").setChecked(true);
    QApplication::processEvents();
    EXPECT_EQ(requests(), shown);
    // Move Up on the first node moves nothing but shows the fields as they are now.
    select({0, std::nullopt});
    press("cmdmoveup");
    EXPECT_EQ(lines(), "<option>A</option>");
    // Exactly one new page, though the tree's order did not change; the checkbox set earlier shows
    // up in it as "true".
    EXPECT_EQ(requests(), shown + 1);
    EXPECT_EQ(shown_select(), "1|true|A=A|");
}

TEST_F(option_list_wizard, cancel_and_the_close_box_of_the_editor_add_nothing_and_leave_the_preview) {
    add_option("A");
    settle();
    const int shown = requests();
    when_editor_opens([](ins_form_opt& editor) {
        child<QLineEdit>(editor, "txtopttext").setText(QStringLiteral("B"));
        child<QPushButton>(editor, "cmdcancel").click();
    });
    press("cmdinsoption");
    // A cancelled editor leaves this marker instead of an option's markup, which is how the wizard
    // can tell that there is nothing to add.
    EXPECT_EQ(hand_over.form_option_result, none_text);
    when_editor_opens([](ins_form_opt& editor) {
        child<QLineEdit>(editor, "txtoptgrplabel").setText(QStringLiteral("G"));
        // Closing the window takes another way out than the Cancel button and has to leave the
        // same marker.
        editor.close();
    });
    press("cmdinsoptgrp");
    EXPECT_EQ(hand_over.form_option_result, none_text);
    EXPECT_EQ(lines(), "<option>A</option>");
    // Neither of the two abandoned editors may cost a refresh, since the tree is as it was.
    EXPECT_EQ(requests(), shown);
}

TEST_F(option_list_wizard, the_option_editor_offers_the_wizards_events_and_writes_a_chosen_one) {
    when_editor_opens([](ins_form_opt& editor) {
        auto& events = child<QListWidget>(editor, "lstevents");
        ASSERT_EQ(events.count(), 14);
        EXPECT_EQ(events.item(4)->text(), QStringLiteral("onclick"));
        child<QTabWidget>(editor, "SSTab1").setCurrentIndex(2);
        events.setCurrentRow(4);
        // Setting the current row does not send the click signal, so it is sent by hand, as a
        // user's click on the event would.
        emit events.itemClicked(events.item(4));
        child<QPlainTextEdit>(editor, "txteventaction").setPlainText(QStringLiteral("pick()"));
        child<QLineEdit>(editor, "txtopttext").setText(QStringLiteral("A"));
        child<QPushButton>(editor, "cmdok").click();
    });
    press("cmdinsoption");
    EXPECT_EQ(lines(), "<option onclick=\"pick()\" >A</option>");
}

TEST_F(option_list_wizard, moving_a_group_keeps_its_options_their_order_and_its_icon) {
    add_option("A");
    add_group("G");
    add_option("C");
    add_option("D");
    // The tree is A, then G with C and D. Moving G up by one puts the whole group before A.
    select({1, std::nullopt});
    press("cmdmoveup");
    EXPECT_EQ(lines(), "<optgroup label=\"G\" ><option>C</option>\r\n<option>D</option>\r\n</optgroup>\r\n<option>A</option>");
    QTreeWidgetItem* group = tree_view().topLevelItem(0);
    EXPECT_EQ(group->text(0), QStringLiteral("Group:G"));
    EXPECT_FALSE(group->icon(0).isNull());
    EXPECT_EQ(group->childCount(), 2);
    // The selection follows the moved group to its new place, so pressing Move Up again would act
    // on the same node.
    EXPECT_EQ(tree_view().selected_place(), (list_place{0, std::nullopt}));
    // Move Down on the last node leaves the tree as it is.
    select({1, std::nullopt});
    // A is now the last top-level node, so there is nothing below it to change places with.
    press("cmdmovedown");
    EXPECT_EQ(lines(), "<optgroup label=\"G\" ><option>C</option>\r\n<option>D</option>\r\n</optgroup>\r\n<option>A</option>");
}

TEST_F(option_list_wizard, the_group_remove_takes_a_selected_group_with_its_options_and_nothing_else) {
    add_option("A");
    add_group("G");
    add_option("C");
    // An option selected, or nothing: the group's Remove leaves the tree.
    press("cmdremoptgrp");
    // The press above ran with C selected, since adding an option selects it. This one runs with
    // A, an option outside any group.
    select({0, std::nullopt});
    press("cmdremoptgrp");
    EXPECT_EQ(lines(), "<option>A</option><optgroup label=\"G\" ><option>C</option>\r\n</optgroup>\r\n");
    // With the group itself selected, its Remove takes C along, and A remains as the only node.
    select({1, std::nullopt});
    press("cmdremoptgrp");
    EXPECT_EQ(lines(), "<option>A</option>");
    EXPECT_EQ(shown_select(), "1|false|A=A|");
}

TEST_F(option_list_wizard, remove_and_moves_with_nothing_selected_do_nothing) {
    add_option("A");
    add_option("B");
    // Clearing the selection leaves the view's current item as it was, so this also checks that
    // the buttons go by the selection and not by the current item.
    tree_view().clearSelection();
    settle();
    const int shown = requests();
    press("cmdremoption");
    press("cmdmoveup");
    press("cmdmovedown");
    EXPECT_EQ(lines(), "<option>A</option><option>B</option>");
    // Nothing selected means no refresh either, unlike Move Up on a selected first node, which
    // does show the page again.
    EXPECT_EQ(requests(), shown);
    select({0, std::nullopt});
    press("cmdremoption");
    EXPECT_EQ(lines(), "<option>B</option>");
}

TEST_F(option_list_wizard, a_dropped_group_lands_before_the_target_with_its_options_and_icon) {
    add_option("A");
    add_group("G");
    add_option("C");
    settle();
    const int shown = requests();
    // The group is dropped onto A, the first node, and has to land before it with C still inside.
    select({1, std::nullopt});
    drop_onto({0, std::nullopt});
    EXPECT_EQ(lines(), "<optgroup label=\"G\" ><option>C</option>\r\n</optgroup>\r\n<option>A</option>");
    EXPECT_FALSE(tree_view().topLevelItem(0)->icon(0).isNull());
    EXPECT_EQ(tree_view().topLevelItem(0)->childCount(), 1);
    // A drop asks for one page, not one for the removal and another for the insertion.
    EXPECT_EQ(requests(), shown + 1);
    // An option dropped onto an option inside the group joins the group before it; the dropped
    // group shows collapsed, so its options are opened to reach them.
    EXPECT_FALSE(tree_view().topLevelItem(0)->isExpanded());
    // Without this the option inside has no visible row, and the drop position worked out from it
    // would miss.
    tree_view().topLevelItem(0)->setExpanded(true);
    // After the first drop A stands second, at {1}. Dropped onto C at {0, 0}, it takes C's place
    // in the group and C moves down to second.
    select({1, std::nullopt});
    drop_onto({0, 0});
    EXPECT_EQ(lines(), "<optgroup label=\"G\" ><option>A</option>\r\n<option>C</option>\r\n</optgroup>\r\n");
    EXPECT_EQ(shown_select(), "2|false|A=A,C=C|G");
}

TEST_F(option_list_wizard, option_text_reaches_the_browser_as_typed) {
    add_option("a<b & c", "say \"hi\"");
    // The value has its quotes escaped because it sits inside a quoted attribute; the text has "<"
    // and "&" escaped. The browser turns both back into what was typed.
    EXPECT_EQ(lines(), "<option value=\"say &quot;hi&quot;\" >a&lt;b &amp; c</option>");
    EXPECT_EQ(shown_select(), "1|false|a<b & c=say \"hi\"|");
}

TEST_F(option_list_wizard, ok_puts_the_element_in_place_of_the_selection_and_colours_exactly_it) {
    shown.set_text("<p>old</p>");
    // Position 3 and length 3 select "old", just after the three characters of "<p>".
    shown.set_selection({3, 3});
    hand_over.last_inserted_text = "before";
    add_group("G");
    add_option("A", "1");
    child<QCheckBox>(*wizard, "chklistmultiple").setChecked(true);
    // The markup is taken before OK, so it can be compared with what then stands in the document.
    const std::string element = wizard->calculate_select_html();
    press("cmdok");
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(std::string(shown.text()), "<p>" + element + "</p>");
    // One range, from position 3 and as long as the new element: the tags around it are not
    // coloured again.
    EXPECT_EQ(coloured, (std::vector<text_range>{{3, element.size()}}));
    // OK leaves the earlier inserted text as it was, while Cancel, in the next test, empties it.
    EXPECT_EQ(hand_over.last_inserted_text, "before");
    // The page as it now stands, in a browser.
    wizard->preview().show_text(std::string(shown.text()));
    EXPECT_EQ(shown_select(), "1|true|A=1|G");
}

TEST_F(option_list_wizard, cancel_inserts_nothing_and_leaves_no_inserted_text) {
    add_option("A");
    // The document is copied as text first, since Cancel must leave exactly this behind.
    const std::string page(shown.text());
    hand_over.last_inserted_text = "before";
    press("cmdcancel");
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(std::string(shown.text()), page);
    EXPECT_TRUE(coloured.empty());
    // Starting from "before" makes the difference visible: the text was emptied by Cancel and was
    // not simply empty from the start.
    EXPECT_EQ(hand_over.last_inserted_text, "");
}

}  // namespace
}  // namespace dravik
