// The two form wizards driven headless through their commands: the node and page each command
// opens on, the frames following the tree and the pages, the events page's store, the e-mail
// box, the Browse buttons with the real link picker and the file dialog, and what OK and Cancel
// leave in the page, the undo stack and `last_inserted_text`.
#include "builders/ui/form_builder_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "builders/ui/address_pickers.h"
#include "commands/command_fixture.h"
#include "commands/ui/dialog_commands.h"
#include "dialogs/ui/linkins.h"
#include "shared/ui/text_stepper.h"
#include "support/modal_steps.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;
using testing::modal_step;

// Object names of the group boxes that shown_frames looks up, one per group of property fields.
// The order matters only for comparing lists, since the helper reports names in this order.
// Several kinds share a frame: text and password use frmtextgen, while submit, reset and button
// use frmcomgen.
const char* const kind_frames[] = {"frmtextgen", "frmcheckgen", "frmcomgen", "frmimagegen",
                                   "frmhidden",  "frfile",      "frtextareagen"};

// The property frames now visible, by name.
QStringList shown_frames(QDialog& d) {
    QStringList shown;
    // isHidden reads the frame's own hidden state, while isVisible would also be false whenever a
    // parent is not on screen. A frame lying on a tab page that is not in front therefore still
    // counts as shown unless the dialog has hidden the frame itself, which is what the tests want
    // to know.
    for (const char* name : kind_frames)
        if (!child<QGroupBox>(d, name).isHidden()) shown << QString::fromUtf8(name);
    return shown;
}
QString selected_node(QDialog& d) {
    // With nothing selected the answer is an empty string, so a test comparing node names fails
    // cleanly instead of reading the front of an empty list.
    const QList<QTreeWidgetItem*> selected = child<QTreeWidget>(d, "tvobj").selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text(0);
}
void click_node(QDialog& d, const char* text) {
    auto& tree = child<QTreeWidget>(d, "tvobj");
    // An exact match without the recursive flag searches top-level nodes only. A text that matches
    // nothing gives null, which clears the current item, so a misspelt node shows up as a wrong
    // frame in the check that follows.
    tree.setCurrentItem(tree.findItems(QString::fromUtf8(text), Qt::MatchExactly).value(0));
}
void page(QDialog& d, int index) { child<QTabWidget>(d, "SSTab1").setCurrentIndex(index); }
void ok(QDialog& d) { child<QPushButton>(d, "cmdok").click(); }
void cancel(QDialog& d) { child<QPushButton>(d, "cmdcancel").click(); }
// Replaces the whole content of the field in one change. It needs no focus and no visible page, so
// a test can fill a field whose frame is hidden.
void type(QDialog& d, const char* field, const char* text) {
    child<QLineEdit>(d, field).setText(QString::fromUtf8(text));
}

// Runs the real commands, wizards and link dialog against one small page. The table is declared
// after the dialogs it is built on, so it is destroyed before them. The registered lambdas capture
// the fixture and build a dialog's services from its members, which ties them to the fixture's
// lifetime.
struct form_builders : testing::command_fixture {
    dialog_interface dialogs{nullptr, ui};
    std::unique_ptr<dialog_commands> table;

    void SetUp() override {
        command_fixture::SetUp();
        // Made after the base's SetUp because it takes the base's documents and commands. Holding
        // it by pointer lets its construction wait until then.
        table = std::make_unique<dialog_commands>(
            dialog_command_services{*documents, hand_over, dialogs, ui, [] {}}, commands);
        // The real link dialog is registered beside the wizards because Browse opens it by name
        // through the same dialog interface, nested inside the form wizard.
        register_link_dialog(dialogs, [this] { return linkins_services{*documents, hand_over, editdialog, {}, {}}; });
        register_form_builder_dialogs(dialogs, [this] {
            return form_builder_services{*documents, hand_over, ui, {}, std::string(DRAVIK_PROGRAM_DATA) + "/",
                                         link_address_picker(dialogs, hand_over), {}, {}};
        });
        // The bar marks the caret and is not part of the page: the text reads as an empty
        // paragraph, and insertions land between its two tags.
        open("<p>|</p>");
    }
    // Runs the command `name` through `steps`; each must have acted.
    void command(const char* name, std::vector<modal_step> steps) {
        // The count is taken before the steps are moved into the driver, as the vector can't be
        // relied on afterwards.
        const std::size_t count = steps.size();
        testing::modal_steps driver(std::move(steps));
        // The wizard is modal, so this call returns only once it has closed. The driver must
        // already exist by then and stay alive throughout, because the steps act while the call is
        // still running.
        run(name);
        EXPECT_EQ(driver.acted(), count);
    }
    // An empty stack gives an empty caption, so a missing undo entry fails as a comparison rather
    // than by reading past the end.
    std::string newest_caption() { return undo_stack().empty() ? "" : undo_stack().back().comcaption; }
};

modal_step element(std::function<void(QDialog&)> act) { return {"ins_form_obj", std::move(act)}; }
modal_step form(std::function<void(QDialog&)> act) { return {"ins_form", std::move(act)}; }
// The step keeps the pointer, not a copy of the characters, and uses it later when the picker
// opens. The address must therefore outlive the command, as a string literal does.
modal_step pick(const char* address) {
    return {"linkins", [address](QDialog& picker) {
                child<QLineEdit>(picker, "txt_url").setText(QString::fromUtf8(address));
                child<QLineEdit>(picker, "txtlinktxt").setText(QStringLiteral("Described"));
                ok(picker);
            }};
}
modal_step cancel_pick() { return {"linkins", [](QDialog& picker) { cancel(picker); }}; }

// With no field filled in, the markup holds the type alone, and the space before the closing
// bracket is part of the expected text. The same string must be in the page and in
// last_inserted_text, and one undo must take it out again.
TEST_F(form_builders, insert_radio_button_opens_on_its_node_and_page_and_ok_inserts_a_bare_radio) {
    command("mnuformradio_click", {element([](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), "Insert Form Element");
                EXPECT_EQ(selected_node(d), "Radio");
                EXPECT_EQ(shown_frames(d), QStringList{"frmcheckgen"});
                EXPECT_EQ(child<QTabWidget>(d, "SSTab1").currentIndex(), 0);
                ok(d);
            })});
    EXPECT_EQ(text(), "<p><input type=\"radio\" ></p>");
    EXPECT_EQ(hand_over.last_inserted_text, "<input type=\"radio\" >");
    EXPECT_EQ(newest_caption(), "Insert Radio Button");
    undo();
    EXPECT_EQ(text(), "<p></p>");
}

// Radio has its own test above, so the rows hold the other ten element commands. Comparing the
// whole list of shown frames proves both that the right frame is up and that the other six are
// hidden.
TEST_F(form_builders, each_command_opens_the_frame_of_its_kind) {
    const std::pair<const char*, const char*> rows[] = {
        {"mnuformtextfield_click", "frmtextgen"}, {"mnuformpassword_click", "frmtextgen"},
        {"mnuformcheckbox_click", "frmcheckgen"}, {"mnuformsubmit_click", "frmcomgen"},
        {"mnuformreset_click", "frmcomgen"},      {"mnuformfile_click", "frfile"},
        {"mnuformhidden_click", "frmhidden"},     {"mnuformimage_click", "frmimagegen"},
        {"mnuformbutton_click", "frmcomgen"},     {"mnuformtextarea_click", "frtextareagen"}};
    for (const auto& [name, frame] : rows) {
        SCOPED_TRACE(name);
        // The frame is copied into a capture of its own because a name from a structured binding
        // can't be captured directly before C++20.
        command(name, {element([frame = frame](QDialog& d) {
                    EXPECT_EQ(shown_frames(d), QStringList{QString::fromUtf8(frame)});
                    cancel(d);
                })});
    }
    // One check after the loop is enough for all ten cancelled wizards: an insertion by any of
    // them would still be in the page.
    EXPECT_EQ(text(), "<p></p>");
}

TEST_F(form_builders, another_kind_chosen_in_the_tree_is_inserted_under_the_commands_caption) {
    // Selecting the closing tag makes the insertion replace it, so the expected text ends with the
    // input and has no closing paragraph tag until undo restores it.
    select("</p>");
    command("mnuformcheckbox_click", {element([](QDialog& d) {
                click_node(d, "Text");
                EXPECT_EQ(shown_frames(d), QStringList{"frmtextgen"});
                // This name belongs to the frame of the kind that was left. Only the fields of the
                // chosen kind are written, so the result carries the name q and nothing of this
                // text.
                type(d, "txtchkname", "left on the check page");
                type(d, "txttextname", "q");
                ok(d);
            })});
    EXPECT_EQ(text(), "<p><input name=\"q\" type=\"text\" >");
    // The caption comes from the command that opened the wizard, not from the kind inserted: a
    // text field goes in here, yet the undo entry says Checkbox.
    EXPECT_EQ(newest_caption(), "Insert Checkbox");
    undo();
    EXPECT_EQ(text(), "<p></p>") << "the replaced selection comes back";
}

TEST_F(form_builders, a_node_clicked_while_events_shows_leaves_every_frame_hidden_until_general) {
    command("mnuformtextfield_click", {element([](QDialog& d) {
                page(d, 2);
                // Page 2 is the events page. Choosing a node here records the new kind without
                // showing its frame, and the frame appears only on the return to page 0. There it
                // is frmhidden, not the frmtextgen that the command opened with.
                click_node(d, "Hidden");
                EXPECT_EQ(shown_frames(d), QStringList{});
                page(d, 3);
                EXPECT_EQ(shown_frames(d), QStringList{});
                page(d, 0);
                EXPECT_EQ(shown_frames(d), QStringList{"frmhidden"});
                cancel(d);
            })});
}

TEST_F(form_builders, events_typed_in_any_order_come_out_in_list_order) {
    command("mnuformtextfield_click", {element([](QDialog& d) {
                page(d, 2);
                auto& list = child<QListWidget>(d, "lstevents");
                auto& box = child<QPlainTextEdit>(d, "txteventaction");
                testing::choose_line(list, "onclick");
                // The script holds each character that could need escaping in an attribute. Double
                // quotes and ampersands come out as entities, while the less-than sign stays as
                // typed.
                box.setPlainText("alert(\"hi\") && x<1");
                // Moving to another line stores what the box held under the line being left, so
                // onclick is kept here. The script for onblur is still in the box when OK is
                // pressed and must be stored by OK itself.
                testing::choose_line(list, "onblur");
                box.setPlainText("b()");
                ok(d);
            })});
    EXPECT_EQ(text(), "<p><input type=\"text\" onblur=\"b()\" onclick=\"alert(&quot;hi&quot;) &amp;&amp; x<1\" ></p>");
}

TEST_F(form_builders, leaving_the_events_page_keeps_the_script_typed_for_its_event) {
    command("mnuformtextfield_click", {element([](QDialog& d) {
                page(d, 2);
                testing::choose_line(child<QListWidget>(d, "lstevents"), "onchange");
                child<QPlainTextEdit>(d, "txteventaction").setPlainText("c()");
                page(d, 0);
                // The script was stored when the page was left. Text put in the box afterwards,
                // followed by a cleared selection that could trigger another store, must not
                // overwrite it, so c() is what comes out.
                child<QPlainTextEdit>(d, "txteventaction").setPlainText("typed after leaving, never kept");
                child<QListWidget>(d, "lstevents").clearSelection();
                ok(d);
            })});
    EXPECT_EQ(text(), "<p><input type=\"text\" onchange=\"c()\" ></p>");
}

TEST_F(form_builders, the_language_and_direction_lists_read_as_offered) {
    command("mnuformtextfield_click", {element([](QDialog& d) {
                auto& language = child<QComboBox>(d, "cmblang");
                ASSERT_EQ(language.count(), 59);
                // The leading space is part of the entry's text, so any comparison has to include
                // it. Left at this entry the list writes no lang attribute, as the bare inputs in
                // the other tests show.
                EXPECT_EQ(language.itemText(0), " Default");
                EXPECT_EQ(language.itemText(1), "af");
                EXPECT_EQ(language.itemText(2), "ar");
                EXPECT_EQ(language.itemText(3), "be");
                EXPECT_EQ(language.currentText(), " Default");
                auto& direction = child<QComboBox>(d, "cmbtextdir");
                EXPECT_EQ((QStringList{direction.itemText(0), direction.itemText(1), direction.itemText(2)}),
                          (QStringList{"Left to Right", "Right to Left", " Default"}));
                EXPECT_EQ(direction.currentText(), " Default");
                testing::choose_entry(direction, "Right to Left");
                testing::choose_entry(language, "en");
                ok(d);
            })});
    // Direction was chosen before language, yet lang comes first: attributes follow a fixed order,
    // not the order of choice. The entry's wording is turned into the value rtl.
    EXPECT_EQ(text(), "<p><input type=\"text\" lang=\"en\" dir=\"rtl\" ></p>");
}

TEST_F(form_builders, number_fields_step_whole_numbers_within_their_range_and_leave_other_text) {
    command("mnuformtextfield_click", {element([](QDialog& d) {
                // Four cases of one rule. 7 steps up to 8, text that isn't a whole number such as
                // 100% stays untouched, 0 doesn't go below zero, and 32767 doesn't go above the
                // upper limit.
                auto& size = child<text_stepper>(d, "txttextsize");
                size.setText("7");
                size.step_by(1);
                EXPECT_EQ(size.text(), "8");
                size.setText("100%");
                size.step_by(1);
                EXPECT_EQ(size.text(), "100%");
                size.setText("0");
                size.step_by(-1);
                EXPECT_EQ(size.text(), "0");
                size.setText("32767");
                size.step_by(1);
                EXPECT_EQ(size.text(), "32767");
                cancel(d);
            })});
}

TEST_F(form_builders, a_cancelled_file_browse_keeps_the_value_and_a_chosen_file_fills_it) {
    // The answers are used up in order, one per question: the first Browse receives a path and the
    // second a cancelled dialog. The field must still hold the first path after both.
    ui.answer_open("/home/u/photo one.png").answer_open(std::nullopt);
    command("mnuformfile_click", {element([](QDialog& d) {
                child<QPushButton>(d, "cmdfilebrowse").click();
                child<QPushButton>(d, "cmdfilebrowse").click();
                EXPECT_EQ(child<QLineEdit>(d, "txtfilevalue").text(), "/home/u/photo one.png");
                ok(d);
            })});
    // This has to stop the test on failure, since the next lines index into the list of questions.
    ASSERT_EQ(ui.asked().size(), 2U);
    EXPECT_EQ(ui.asked()[0].detail, "All Files (*.*)|*.*");
    EXPECT_EQ(ui.asked()[0].filter_index, 1);
    EXPECT_EQ(text(), "<p><input type=\"file\" value=\"/home/u/photo one.png\" ></p>");
}

TEST_F(form_builders, cancel_inserts_nothing_and_leaves_no_answer) {
    command("mnuformtextarea_click", {element([](QDialog& d) {
                child<QPlainTextEdit>(d, "txttextareacontent").setPlainText("text");
                cancel(d);
            })});
    EXPECT_EQ(text(), "<p></p>");
    // The answer is checked apart from the page, because other code can read last_inserted_text
    // and must not find the typed content after a cancel.
    EXPECT_EQ(hand_over.last_inserted_text, "");
    EXPECT_TRUE(undo_stack().empty());
}

TEST_F(form_builders, the_email_box_sets_post_and_text_plain_and_unticking_leaves_them) {
    command("mnuform_click", {form([](QDialog& d) {
                EXPECT_EQ(d.windowTitle(), "Insert Form");
                EXPECT_EQ(d.focusWidget(), &child<QLineEdit>(d, "txtname"));
                EXPECT_EQ(child<QComboBox>(d, "cmbmethod").currentText(), "GET");
                EXPECT_EQ(child<QComboBox>(d, "cmbenctype").currentText(), "");
                auto& email = child<QCheckBox>(d, "chk_email_form");
                email.setChecked(true);
                EXPECT_EQ(child<QComboBox>(d, "cmbmethod").currentText(), "POST");
                EXPECT_EQ(child<QComboBox>(d, "cmbenctype").currentText(), "text/plain");
                // Ticking sets POST and text/plain, but unticking is not the reverse of it: GET
                // and the empty encoding don't come back, and the inserted form keeps both
                // settings.
                email.setChecked(false);
                EXPECT_EQ(child<QComboBox>(d, "cmbmethod").currentText(), "POST");
                type(d, "txtname", "f1");
                ok(d);
            })});
    // The list shows POST in capitals and the markup has it in lower case. The element is written
    // with its closing tag, unlike the inputs.
    EXPECT_EQ(text(), "<p><form method=\"post\" enctype=\"text/plain\" name=\"f1\" ></form></p>");
    EXPECT_EQ(newest_caption(), "Insert Form");
}

TEST_F(form_builders, form_events_are_kept_as_the_box_is_left_and_written_in_list_order) {
    command("mnuform_click", {form([](QDialog& d) {
                page(d, 2);
                auto& list = child<QListWidget>(d, "lstevents");
                EXPECT_EQ(list.count(), 12);
                testing::choose_line(list, "onclick");
                child<QPlainTextEdit>(d, "txteventaction").setPlainText("c()");
                testing::choose_line(list, "onsubmit");
                child<QPlainTextEdit>(d, "txteventaction").setPlainText("return v()");
                // The script for onsubmit is still in the box, so OK has to store it. The output
                // then puts onsubmit before onclick, although it was typed second, and also writes
                // the untouched GET method.
                ok(d);
            })});
    EXPECT_EQ(text(), "<p><form method=\"get\" onsubmit=\"return v()\" onclick=\"c()\" ></form></p>");
}

TEST_F(form_builders, browse_takes_the_picked_address_and_a_cancelled_pick_keeps_it) {
    command("mnuform_click", {form([](QDialog& d) {
                                  // The click opens the picker modally and returns only when it
                                  // has closed. The picker's own step runs inside this call, so
                                  // the action field can be checked on the very next line.
                                  child<QPushButton>(d, "cmdbrowse").click();
                                  EXPECT_EQ(child<QLineEdit>(d, "txtaction").text(), "send.cgi");
                                  // A value different from the first pick makes the second check
                                  // meaningful: if the old answer were taken again, the field
                                  // would fall back to send.cgi.
                                  type(d, "txtaction", "typed.cgi");
                                  // The first pick's answer is still about; only this pick's counts.
                                  child<QPushButton>(d, "cmdbrowse").click();
                                  EXPECT_EQ(child<QLineEdit>(d, "txtaction").text(), "typed.cgi");
                                  ok(d);
                              }),
                              pick("send.cgi"), cancel_pick()});
    EXPECT_EQ(text(), "<p><form action=\"typed.cgi\" method=\"get\" ></form></p>");
    // The final answer is the form's whole markup, replacing whatever the nested picker left
    // there.
    EXPECT_EQ(hand_over.last_inserted_text, "<form action=\"typed.cgi\" method=\"get\" ></form>");
}

TEST_F(form_builders, cancel_after_a_pick_leaves_the_page_and_no_answer) {
    command("mnuform_click", {form([](QDialog& d) {
                                  child<QPushButton>(d, "cmdbrowse").click();
                                  cancel(d);
                              }),
                              pick("send.cgi")});
    EXPECT_EQ(text(), "<p></p>");
    // The picker was closed with OK before the wizard was cancelled, so its answer must be cleared
    // too and not remain as if something had been inserted.
    EXPECT_EQ(hand_over.last_inserted_text, "");
    EXPECT_TRUE(undo_stack().empty());
}

}  // namespace
}  // namespace dravik
