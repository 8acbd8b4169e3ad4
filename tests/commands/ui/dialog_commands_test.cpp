#include "commands/ui/dialog_commands.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include "commands/command_fixture.h"
#include "editor/recorded_edit.h"
#include "shared/ui/safecolormap.h"
#include "support/event_wait.h"

namespace dravik::testing {
namespace {

// A dialog of another folder as its Part describes it on OK or Cancel: `ok` does what OK does to
// the page and the hand-over values. It notes how it was shown and what its load step saw.
class dialog_double : public QDialog {
public:
    // Takes the log by reference, so the log has to outlive the dialog. The cancel choice is
    // copied, so changing the fixture's flag later does not affect a dialog that exists already.
    dialog_double(QWidget* owner, std::vector<std::string>& log, std::function<bool()> ok, bool cancel)
        : QDialog(owner), log_(log), ok_(std::move(ok)), cancel_(cancel) {}

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        log_.push_back(windowModality() == Qt::ApplicationModal ? "modal" : "modeless");
        // The answer is put off until the event loop runs again, because closing the dialog from
        // within its own show event would come before the showing is finished. With this as
        // context, the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (cancel_) reject();
            else if (ok_()) accept();  // false: stays open, as the test goes on
        });
    }

private:
    std::vector<std::string>& log_;
    std::function<bool()> ok_;
    bool cancel_;
};

struct dialog_commands_test : command_fixture {
    dialog_interface dialogs{nullptr, ui};
    std::unique_ptr<dialog_commands> table;
    std::vector<std::string> shown_log;  // the doubles' load steps and showings
    bool cancel = false;

    void SetUp() override {
        // Must run first: the command table below is built from the fixture's documents and
        // commands.
        command_fixture::SetUp();
        table = std::make_unique<dialog_commands>(
            dialog_command_services{*documents, hand_over, dialogs, ui, [this] { ++focus_count; }}, commands);
    }
    // Registers a double for `name` whose OK runs `ok` (answering whether it closes).
    void stand_in(const std::string& name, std::function<bool()> ok) {
        dialogs.register_dialog(name, [this, name, ok](QWidget* owner, const dialog_parameters& set) -> QWidget* {
            // Logged before the dialog is constructed, so a load entry and its parameters precede
            // the entry for the showing.
            shown_log.push_back("load " + name);
            for (const dialog_parameter& p : set) shown_log.push_back(p.name + "=" + p.value);
            return new dialog_double(owner, shown_log, ok, cancel);
        });
    }
    // An insert dialog's OK: its markup in place of the selection, coloured, as the last inserted text.
    void inserts(const std::string& name, std::string markup) {
        stand_in(name, [this, markup] {
            // Goes through the same helper with its default options, so the markup replaces the
            // selection and is noted in hand_over as the last inserted text.
            insert_markup(*documents, hand_over, markup);
            return true;
        });
    }
    // A dialog that rewrites the page: `edit` turns the text before into the text after.
    void rewrites(const std::string& name, std::function<std::string(std::string)> edit) {
        stand_in(name, [this, edit] {
            // Replaces the whole text without going through insert_markup, so the command has to
            // find out by itself what changed.
            shown.set_text(edit(text()));
            return true;
        });
    }
};

TEST_F(dialog_commands_test, a_link_over_the_selection_is_one_step_that_undo_takes_back) {
    inserts("linkins", "<a href=\"x\">sel</a>");
    open("<p>|sel</p>");
    select("sel");
    run("mnulink_click");
    EXPECT_EQ(text(), "<p><a href=\"x\">sel</a></p>");
    ASSERT_EQ(undo_stack().size(), 1u);
    EXPECT_EQ(undo_stack().back().comcaption, "Insert Link");
    // The replaced text is kept in the record; without it undo could remove the link but not bring
    // the word back.
    EXPECT_EQ(undo_stack().back().DelText, "sel");
    EXPECT_EQ(item("mnuundo1"), "Before Insert Link");
    // The snapshot entry comes before the step entry, and it carries the caption.
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Insert Link", "step"}));
    EXPECT_EQ(shown_log, (std::vector<std::string>{"load linkins", "modal"}));
    undo();
    EXPECT_EQ(text(), "<p>sel</p>");

    // The option list records the same way, but takes no macro step.
    inserts("ins_form_list", "<select></select>");
    macro_log.clear();
    // Offset 3 lies just behind the opening tag and the length is 0, so nothing is replaced this
    // time.
    shown.set_selection({3, 0});
    run("mnuformselect_click");
    EXPECT_EQ(text(), "<p><select></select>sel</p>");
    EXPECT_EQ(undo_stack().back().comcaption, "Insert Option List");
    EXPECT_TRUE(macro_log.empty());
    undo();
    EXPECT_EQ(text(), "<p>sel</p>");
}

TEST_F(dialog_commands_test, cancelling_any_dialog_changes_nothing_but_the_macro_still_gets_its_step) {
    cancel = true;
    for (const dialog_command& row : dialog_command_table()) {
        // These two kinds do not record like the rest and have tests of their own further down.
        if (row.variant == dialog_variant::tool || row.variant == dialog_variant::dropdown_menu) continue;
        // Several commands can share one dialog, as the link and Flash commands do, so a name may
        // have been registered by an earlier row.
        if (!dialogs.is_registered(row.dialog)) stand_in(row.dialog, [] { return true; });
        open("<p>a|bc</p>");
        select("bc");
        // A marker that shows afterwards whether the command cleared or replaced the value.
        hand_over.last_inserted_text = "earlier";
        run(row.name);
        EXPECT_EQ(text(), "<p>abc</p>") << row.name;
        EXPECT_TRUE(undo_stack().empty()) << row.name;
        EXPECT_EQ(item("mnuundo1"), "-") << row.name;
        if (row.variant == dialog_variant::special_character) {
            EXPECT_EQ(shown.selection(), (text_range{4, 0})) << "the selection goes, the caret at its start";
        } else {
            // The two selected letters start at 4, behind the 3 characters of the tag and the
            // first letter.
            EXPECT_EQ(shown.selection(), (text_range{4, 2})) << row.name;
        }
        if (row.variant == dialog_variant::option_list) {
            EXPECT_TRUE(macro_log.empty());
            EXPECT_EQ(hand_over.last_inserted_text, "earlier") << "left alone";
        } else {
            EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot " + std::string(row.caption), "step"})) << row.name;
        }
    }
    // A message here would mean that a row had asked for a dialog name that is not registered.
    EXPECT_TRUE(ui.asked().empty());
}

TEST_F(dialog_commands_test, a_dialog_nobody_registered_says_so_with_its_caption_and_counts_as_cancelled) {
    open("<p>|x</p>");
    // Both answers are queued ahead, one for each command, because each message is answered while
    // its command runs.
    ui.answer_message(message_answer::ok).answer_message(message_answer::ok);
    run("mnulink_click");
    run("mnuflash_click");
    ASSERT_EQ(ui.asked().size(), 2u);
    EXPECT_EQ(ui.asked()[0].text, "\"Insert Link\" is not available yet.");
    EXPECT_EQ(ui.asked()[0].icon, message_icon::information);
    EXPECT_EQ(ui.asked()[1].text, "\"Insert Flash\" is not available yet.");
    EXPECT_EQ(text(), "<p>x</p>");
    EXPECT_TRUE(undo_stack().empty());
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Insert Link", "step", "snapshot Insert Flash", "step"}));
}

TEST_F(dialog_commands_test, parameters_reach_the_load_step_in_their_order) {
    inserts("linkins", "<object></object>");
    run("mnuflash_click");
    // The Flash command opens the link dialog and tells it by parameter which form to take. The
    // parameters are logged before the showing, so they are known by the time the dialog appears.
    EXPECT_EQ(shown_log, (std::vector<std::string>{"load linkins", "FORM_MODE=2", "caption=Insert Flash", "modal"}));

    // Another element chosen in the dialog still records under the command's caption.
    shown_log.clear();
    inserts("ins_form_obj", "<input type=\"checkbox\">");
    open("<p>|</p>");
    run("mnuformpassword_click");
    EXPECT_EQ(shown_log, (std::vector<std::string>{"load ins_form_obj", "tvobj=2", "tvobj_Click=", "modal"}));
    // The dialog inserted a checkbox, yet the record is named after the command that was run.
    EXPECT_EQ(undo_stack().back().comcaption, "Insert Password Field");
}

TEST_F(dialog_commands_test, dialogs_that_write_away_from_the_caret_are_undone_to_the_original_bytes) {
    struct rewrite_case {
        const char* name;
        const char* dialog;
        const char* page;  // the caret at "|"
        std::function<std::string(std::string)> edit;
        const char* caption;
    };
    // The returned function copies both strings, as it is called long after this one has returned.
    // The text searched for must occur in the page, or replace throws for a position out of range.
    const auto replace = [](std::string what, std::string with) {
        return [what, with](std::string t) { return t.replace(t.find(what), what.size(), with); };
    };
    const rewrite_case cases[] = {
        {"page properties: the title, the caret in the body", "page_properties",
         "<html><head><title>Old</title></head><body>x|y</body></html>", replace("Old", "New title"), "Page Properties"},
        {"meta: in the implied head of a page without one", "metafrm", "<html><body>x|</body></html>",
         replace("<html>", "<html><meta name=\"a\" content=\"b\">"), "Insert Meta Information"},
        {"rollover: a head script and the image", "rollover_image", "<html><head></head><body>|x</body></html>",
         [](std::string t) {
             // The bar that marks the caret is gone once the page is open, so the first search
             // finds nothing and the image goes in front of the x.
             t.replace(t.find("|x") == std::string::npos ? t.find("x</body>") : 0, 0, "<img name=\"r\">");
             return t.replace(t.find("</head>"), 0, "<script>swap()</script>");
         },
         "Insert Rollover Image"},
    };
    for (const rewrite_case& c : cases) {
        SCOPED_TRACE(c.name);
        rewrites(c.dialog, c.edit);
        open(c.page);
        const std::string original = text();
        // Picks the menu command from the dialog's name; the rollover command is what remains when
        // neither name matches.
        const std::string command = std::string(c.dialog) == "page_properties" ? "mnupageprop_click"
                                    : std::string(c.dialog) == "metafrm"       ? "mnu_insert_meta_click"
                                                                               : "mnurolloverimage_click";
        run(command);
        const std::string changed = text();
        // Guards the checks after it: with an unchanged page, undo would seem to work without
        // having done anything.
        ASSERT_NE(changed, original);
        // The rollover dialog writes in two places, head and body, and still must leave a single
        // record, so that one undo takes back both.
        ASSERT_EQ(undo_stack().size(), 1u);
        EXPECT_EQ(undo_stack().back().comcaption, c.caption);
        undo();
        EXPECT_EQ(text(), original);
        redo();
        EXPECT_EQ(text(), changed);
    }
}

TEST_F(dialog_commands_test, the_frame_wizard_records_from_the_frameset_position) {
    stand_in("frmwiz", [this] {
        // The 7 is the length of the closing head tag, so the position lies directly behind it.
        const std::size_t at = text().find("</HEAD>") + 7;
        insert_markup(*documents, hand_over, "<frameset></frameset>", {.at = at});
        return true;
    });
    open("<HTML><HEAD></HEAD><BODY>a|b</BODY></HTML>");
    run("mnufrwiz_click");
    EXPECT_EQ(text(), "<HTML><HEAD></HEAD><frameset></frameset><BODY>ab</BODY></HTML>");
    ASSERT_EQ(undo_stack().size(), 1u);
    // 6 + 6 + 7 characters come before the frameset. The caret stood at 26, in the body, so the
    // record follows the place of the change and not the caret.
    EXPECT_EQ(undo_stack().back().ebStart, 19);
    EXPECT_EQ(undo_stack().back().DelText, "");
    EXPECT_EQ(undo_stack().back().comcaption, "Frame Wizard");
}

TEST_F(dialog_commands_test, quick_color_puts_the_real_choosers_code_at_the_caret_uncoloured_with_the_editor_focused) {
    dialogs.register_dialog("safecolormap", [this](QWidget* owner, const dialog_parameters&) -> QWidget* {
        return new safecolormap({hand_over, ui, {}, std::string(DRAVIK_PROGRAM_DATA) + "/"}, owner);
    });
    // The lowest byte is red and the highest blue, so 0x3322AA is written as #AA2233 in the page.
    ui.answer_colour(0x3322AA);  // "&More Colors" asks the desktop's colour dialog
    // Queued before the command, because run does not return until the chooser has closed. The
    // click happens in the event loop that runs meanwhile.
    QTimer::singleShot(0, [this] {
        QWidget* chooser = dialogs.open_window("safecolormap");
        // Ends this function alone, not the test, and keeps the next line from using a null
        // pointer.
        ASSERT_NE(chooser, nullptr);
        chooser->findChild<QPushButton*>(QStringLiteral("cmdmore"))->click();
    });
    open("<p>a|b</p>");
    run("mnuqcolor_click");
    EXPECT_EQ(text(), "<p>a#AA2233b</p>");
    // 4 characters stood before the caret, and the colour code adds 7.
    EXPECT_EQ(shown.selection(), (text_range{11, 0}));
    EXPECT_TRUE(coloured.empty());
    EXPECT_EQ(focus_count, 1);
    EXPECT_EQ(item("mnuundo1"), "Before Insert Quick Color");
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Insert Quick Color", "step"}));
}

TEST_F(dialog_commands_test, a_modeless_wait_keeps_the_program_usable_and_records_once_for_its_own_document) {
    std::vector<std::string> during;
    stand_in("insert_date", [this, &during] {
        // The user works meanwhile; the same command only brings the dialog forward.
        run("mnudate_click");
        // Reached while the first command is still waiting, so the nested run has returned without
        // opening or closing anything.
        during.push_back(dialogs.open_window("insert_date") ? "open" : "closed");
        // Delayed so that the insertion happens during the wait, after this function has answered
        // that the dialog stays open.
        QTimer::singleShot(10, [this] {
            insert_markup(*documents, hand_over, "Monday", {.colour = false});
            dialogs.open_window("insert_date")->close();
        });
        return false;
    });
    open("<p>|</p>");
    run("mnudate_click");
    EXPECT_EQ(during, (std::vector<std::string>{"open"}));
    EXPECT_EQ(text(), "<p>Monday</p>");
    EXPECT_EQ(shown_log, (std::vector<std::string>{"load insert_date", "modeless"})) << "one dialog";
    // The command was run twice, but the nested call leaves neither a record nor a macro step.
    ASSERT_EQ(undo_stack().size(), 1u);
    EXPECT_EQ(undo_stack().back().comcaption, "Insert Date");
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Insert Date", "step"}));
}

TEST_F(dialog_commands_test, the_date_wait_records_nothing_when_its_dialog_closed_unanswered) {
    stand_in("insert_date", [this] {
        QTimer::singleShot(10, [this] {
            // A save meanwhile refreshes a date and closes the dialog without an answer.
            insert_markup(*documents, hand_over, "6.1.2011", {.colour = false, .remember = false});
            dialogs.open_window("insert_date")->close();
        });
        return false;
    });
    open("<p>|</p>");
    run("mnudate_click");
    EXPECT_EQ(text(), "<p>6.1.2011</p>");
    EXPECT_TRUE(undo_stack().empty());
}

TEST_F(dialog_commands_test, a_modeless_wait_records_nothing_once_another_document_is_shown) {
    stand_in("frmdotline", [this] {
        QTimer::singleShot(10, [this] {
            // The new document becomes the shown one, so the line below inserts there and not in
            // the document the command started from.
            new_document("<p>other</p>");
            insert_markup(*documents, hand_over, "<hr>");
            dialogs.open_window("frmdotline")->close();
        });
        return false;
    });
    open("<p>|</p>");
    run("mnudottedline_click");
    EXPECT_TRUE(undo_stack().empty()) << "the shown document is another one";
    // Goes back to the first document, to check that it too has kept its text and received no
    // record.
    documents->ebtab_TabClick(2);
    EXPECT_EQ(text(), "<p></p>");
    EXPECT_TRUE(undo_stack().empty());
}

TEST_F(dialog_commands_test, the_dropdown_menu_wizard_asks_for_a_save_first_and_records_nothing_itself) {
    bool saves = false;
    hooks.save_document_as = [this, &saves] {
        // A save that succeeds clears the new-document mark, and this is why the fourth run below
        // asks nothing.
        if (saves) documents->shown_document()->new_doc = false;
        return saves;
    };
    documents->hooks().save_document_as = hooks.save_document_as;
    stand_in("frm_dropdownmenu", [] { return true; });
    open("<p>|</p>");
    documents->shown_document()->new_doc = true;

    // Three answers serve four runs. An answer of No, or a cancelled save, ends the command before
    // the dialog is loaded.
    ui.answer_message(message_answer::no).answer_message(message_answer::yes).answer_message(message_answer::yes);
    run("mnudropdownmenu_click");  // No
    run("mnudropdownmenu_click");  // Yes, and the save is cancelled
    EXPECT_TRUE(shown_log.empty());
    saves = true;
    run("mnudropdownmenu_click");  // Yes, saved
    run("mnudropdownmenu_click");  // saved already: no question
    ASSERT_EQ(ui.asked().size(), 3u);
    EXPECT_EQ(ui.asked()[0].text, save_first_text);
    EXPECT_EQ(ui.asked()[0].title, save_first_title);
    EXPECT_EQ(ui.asked()[0].buttons, message_buttons::yes_no);
    EXPECT_EQ(ui.asked()[0].icon, message_icon::none);
    EXPECT_EQ(shown_log, (std::vector<std::string>{"load frm_dropdownmenu", "modal", "load frm_dropdownmenu", "modal"}));
    EXPECT_TRUE(macro_log.empty());
}

TEST_F(dialog_commands_test, without_a_document_only_tool_windows_open) {
    ASSERT_TRUE(documents->close_all_documents(true));
    // Both dialogs are registered, so the missing log entry for the link dialog comes from having
    // no document and not from an unknown name.
    stand_in("linkins", [] { return true; });
    stand_in("frmmona", [] { return true; });
    run("mnulink_click");
    run("mnumona_click");
    EXPECT_EQ(shown_log, (std::vector<std::string>{"load frmmona", "modal"}));
}

}  // namespace
}  // namespace dravik::testing
