/*
 * Drives the Clean Up window as a user would, with real widgets over a document area and scripted
 * answers to its messages. A test opens a document and then either shows the window directly or
 * runs the menu command, which waits for the window and records the undo step. Ticks and button
 * presses go through helpers that find controls by name, and the outcome is read from the editor,
 * the document's flags and its undo stack. Long runs are watched from a timer, because the press
 * on OK doesn't return until the run is over.
 */
#include "tools/ui/cleanuphtml.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "commands/ui/dialog_commands.h"
#include "editor/ui/document_area.h"
#include "editor/undo_commands.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/qt_colour.h"
#include "shell/menu_table.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"
#include "tools/ui/cleanup_commands.h"

namespace dravik {
namespace {

// The order of the fields matters: they are destroyed from last to first, so the command objects
// go before the dialogs, the area, the prompts and the registry they were built with. A new field
// that uses another belongs after it.
struct cleanup_window : ::testing::Test {
    testing::temp_folder folder;
    menu_bars bars;
    scripted_prompts prompts;
    command_registry commands;
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    bool suppress_editor_events = false;
    std::unique_ptr<document_area> area;
    dialog_interface dialogs{nullptr, prompts};
    hand_over_values hand_over;
    std::unique_ptr<cleanup_commands> cleanup;
    std::unique_ptr<dialog_commands> table;
    // The text of the next new document. open() sets it and the chooser hook reads it.
    std::string next_document;

    cleanup_window() {
        build_menus(bars, folder.path());
        area = std::make_unique<document_area>(nullptr, bars, prompts, std::string(DRAVIK_PROGRAM_DATA) + "/", commands);
        area->show();
        // Takes the place of asking the user for a kind of document. It reads the field when
        // called, so each new document gets the latest text.
        area->documents().hooks().new_document_chooser = [this] { return std::optional<std::string>(next_document); };
        // This and the command table share one dialog interface, so the window the command opens
        // is also the one open_window() finds. The colour given here is the one a test looks for
        // in the window's palette.
        cleanup = std::make_unique<cleanup_commands>(area->documents(), *tags, suppress_editor_events,
                                                     &area->editor(), prompts,
                                                     [] { return dialog_look{QIcon(), 0x00C0FFEE}; }, dialogs);
        table = std::make_unique<dialog_commands>(
            dialog_command_services{area->documents(), hand_over, dialogs, prompts, [] {}}, commands);
    }
    ~cleanup_window() override {
        // The window goes before the documents it works on.
        delete open_window();
    }
    // Looked up afresh on each call and never kept, because the window is deleted when it closes.
    // The tests take a null result to mean closed.
    cleanuphtml* open_window() { return qobject_cast<cleanuphtml*>(dialogs.open_window("cleanuphtml")); }
    void open(const std::string& text) {
        // Has to come before the click, which asks the chooser for the text while it runs.
        next_document = text;
        area->documents().mnunew_Click();
        // Starts each document as unmodified, so a flag found set later comes from the clean-up.
        area->documents().shown_document()->modified_without_save = false;
    }
    // Shown as the command shows it, without its wait.
    cleanuphtml& shown_window() {
        dialogs.show("cleanuphtml", "Clean Up", dialog_showing::modeless);
        EXPECT_NE(open_window(), nullptr);
        return *open_window();
    }
    // Document > Document Format, with `user` doing their part while the command waits.
    void run_command(std::function<void()> user) {
        // The command returns only after its window has closed, so the user's part has to be
        // queued first. A timer of zero fires once the command's wait handles events, with the
        // window already open.
        QTimer::singleShot(0, [user = std::move(user)] { user(); });
        commands.run("mnucleanup_click");
    }
    template <typename T>
    T* control(const char* name) {
        // Needs an open window. A name that no control has gives null, which one test uses to show
        // that a box is absent.
        return open_window()->findChild<T*>(QString::fromUtf8(name));
    }
    void tick(const char* name) { control<QCheckBox>(name)->setChecked(true); }
    void press(const char* name) {
        QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
        // A closing window is deleted through a posted event, which would otherwise stay pending
        // until an event loop runs. Sending it now makes open_window() give the true state right
        // after a press.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const clscodewindow& current() { return *area->documents().shown_document(); }
    void run_long(const std::function<void(QProgressDialog&)>& at_bar, bool& bar_seen);
};

// Pins names, captions and starting state, because the other tests reach the controls by these
// names and count on nothing being ticked.
TEST_F(cleanup_window, opens_fresh_with_the_designed_controls) {
    const cleanuphtml& window = shown_window();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Clean Up"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.width(), 427);
    // No empty band between the frames and the buttons.
    const int frames_end = control<QGroupBox>("Frame1")->geometry().bottom();
    // The gap is measured against the button height and not in pixels, so it holds for other fonts
    // and scales.
    const int buttons_top = control<QPushButton>("cmdok")->geometry().top();
    EXPECT_LE(buttons_top - frames_end, 2 * control<QPushButton>("cmdok")->height()) << buttons_top - frames_end;
    EXPECT_EQ(control<QCheckBox>("chk_remove_hvv_tags"), nullptr) << "no box that does nothing";
    EXPECT_EQ(window.palette().color(QPalette::Window), to_qcolor(0x00C0FFEE)) << "the dialog look";

    const std::pair<const char*, const char*> boxes[] = {
        {"chk_remove_empty_container", "Empty container Tags"},
        {"chk_remove_comments", "Comments"},
        {"chk_remove_tag", "Specific tags for example font,  img"},
        {"chk_cv_tagnames_ul", "All tag names to"},
        {"chk_cv_tagatttr_ul", "All tag attributes to"},
        {"chk_dquote_tagattr", "With \" all Tag Attributes"},
        {"chk_squote_tagattr", "With ' all Tag Attributes"},
        {"Check2", "Useless nested tags"},
    };
    for (const auto& [name, caption] : boxes) {
        ASSERT_NE(control<QCheckBox>(name), nullptr) << name;
        EXPECT_EQ(control<QCheckBox>(name)->text(), QString::fromUtf8(caption)) << name;
        EXPECT_FALSE(control<QCheckBox>(name)->isChecked()) << name;
        // Qt hands a frame's font down to the controls inside it, so boxes in a bold frame stay
        // plain only if their own font says so.
        EXPECT_FALSE(control<QCheckBox>(name)->font().bold()) << name;
    }
    // Hidden controls are still found by name; only isVisible() tells them apart. It is also false
    // for a box whose frame is hidden.
    EXPECT_FALSE(control<QCheckBox>("Check2")->isVisible());
    EXPECT_FALSE(control<QCheckBox>("chk_dquote_tagattr")->isVisible()) << "the Quote frame is hidden";
    EXPECT_TRUE(control<QLineEdit>("cmb_remove_tags")->text().isEmpty());

    for (const char* name : {"cmb_tagnames_ul", "cmb_tagattr_ul"}) {
        const QComboBox* combo = control<QComboBox>(name);
        EXPECT_TRUE(combo->isEditable()) << name;
        EXPECT_EQ(combo->currentText(), QStringLiteral("UPPERCASE")) << name;
        ASSERT_EQ(combo->count(), 2) << name;
        EXPECT_EQ(combo->itemText(0), QStringLiteral("UPPERCASE"));
        EXPECT_EQ(combo->itemText(1), QStringLiteral("lowercase"));
    }
    for (const auto& [name, caption] : {std::pair{"Frame2", "Remove"}, {"Frame1", "Convert"}, {"Frame3", "Quote"}}) {
        const QGroupBox* frame = control<QGroupBox>(name);
        EXPECT_EQ(frame->title(), QString::fromUtf8(caption));
        EXPECT_TRUE(frame->font().bold()) << name;
        EXPECT_EQ(frame->font().family(), QStringLiteral("Arial")) << name;
    }
    EXPECT_EQ(control<QPushButton>("cmdok")->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(control<QPushButton>("cmdok")->isDefault());
    EXPECT_EQ(control<QPushButton>("cmdcancel")->text(), QStringLiteral("&Cancel"));
}

// Follows one page through five operations. The P holds only a blank and goes, which leaves the
// DIV empty, so it goes too. Both comments go, and the font and IMG tags go while the text "x"
// stays. Tag names then turn to lower case and attribute names to upper case, with the values
// "text" and "q" untouched.
TEST_F(cleanup_window, ok_runs_the_ticked_operations_and_closes_and_its_command_records_one_undo_step) {
    const std::string page = "<DIV><P> </P></DIV><!-- c !--><!-- d --><font size=2>x</font><IMG SRC=\"a.gif\">"
                             "<B>y</B><input type=text disabled name=q>";
    open(page);
    run_command([this] {
        for (const char* name : {"chk_remove_empty_container", "chk_remove_comments", "chk_remove_tag",
                                 "chk_cv_tagnames_ul", "chk_cv_tagatttr_ul"})
            tick(name);
        QTest::keyClicks(control<QLineEdit>("cmb_remove_tags"), "font,img");
        // The second entry, lowercase. The box for attributes stays on UPPERCASE, so the result
        // shows that the two choices work apart.
        control<QComboBox>("cmb_tagnames_ul")->setCurrentIndex(1);
        press("cmdok");
    });
    // Flushed once more after the command's own wait has ended, so that the check for a closed
    // window doesn't depend on where the press was handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const std::string cleaned = "x<b>y</b><input TYPE=text DISABLED NAME=q>";
    EXPECT_EQ(area->editor().text(), cleaned);
    EXPECT_EQ(open_window(), nullptr) << "the window is closed";
    EXPECT_TRUE(current().modified_without_save);
    EXPECT_TRUE(area->editor().updatesEnabled());
    EXPECT_TRUE(prompts.asked().empty());
    // Five operations make a single step, so one undo has to bring back the whole page and one
    // redo the whole result.
    ASSERT_EQ(current().UNDOSTACK.size(), 1u);
    EXPECT_EQ(current().UNDOSTACK.back().comcaption, "Clean Up Document");

    undo_last_actions(area->documents(), 1);
    EXPECT_EQ(area->editor().text(), page);
    redo_last_action(area->documents());
    EXPECT_EQ(area->editor().text(), cleaned);
}

// OK is the default button, so Return in the list box presses it. Removing the tag "i" takes both
// its opening and its closing tag, leaving "x".
TEST_F(cleanup_window, enter_in_a_box_presses_ok) {
    open("<i></i>x");
    shown_window();
    tick("chk_remove_tag");
    QLineEdit* list = control<QLineEdit>("cmb_remove_tags");
    QTest::keyClicks(list, "i");
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(area->editor().text(), "x");
    EXPECT_EQ(open_window(), nullptr);
}

TEST_F(cleanup_window, upper_case_only_for_the_exact_word_typed) {
    open("<P>x</P>");
    shown_window();
    tick("chk_cv_tagnames_ul");
    QComboBox* names = control<QComboBox>("cmb_tagnames_ul");
    // The typed word has to replace the preset entry and not be added to it.
    names->lineEdit()->selectAll();
    QTest::keyClicks(names->lineEdit(), "uppercase");
    // An editable combo box may complete typed text to one of its entries. This makes sure the
    // lower-case word is what OK gets; since it differs from UPPERCASE, the tag names come out in
    // lower case.
    EXPECT_EQ(names->currentText(), QStringLiteral("uppercase"));
    press("cmdok");
    EXPECT_EQ(area->editor().text(), "<p>x</p>");
}

// The second name has an open parenthesis without its partner, so no search pattern can be made
// from it. The empty container is ticked as well: it would remove the i tags by itself, so an
// unchanged page shows that the bad list stops the whole run.
TEST_F(cleanup_window, a_tag_list_that_makes_no_pattern_is_told_and_changes_nothing) {
    open("<b>x</b><i></i>");
    // Marks the first tag with a style, so that recolouring without a text change would show as
    // well.
    area->editor().set_style({0, 3}, 5);
    shown_window();
    tick("chk_remove_empty_container");
    tick("chk_remove_tag");
    QTest::keyClicks(control<QLineEdit>("cmb_remove_tags"), "font,b(");
    // The answer has to be ready before the press, as the message comes up while OK is being
    // handled.
    prompts.answer_message(message_answer::ok);
    press("cmdok");

    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find("\"b(\""), std::string::npos) << prompts.asked()[0].text;
    EXPECT_EQ(prompts.asked()[0].icon, message_icon::warning);
    EXPECT_EQ(area->editor().text(), "<b>x</b><i></i>");
    EXPECT_EQ(area->editor().style_at(1), 5) << "not even the colours change";
    EXPECT_FALSE(current().modified_without_save);
    EXPECT_TRUE(current().UNDOSTACK.empty());
    EXPECT_TRUE(area->editor().updatesEnabled()) << "the editor redraws";
    EXPECT_EQ(open_window(), nullptr);
}

// OK cleans the document shown at that moment, while the command records an undo step only for the
// one it started with. Here they differ, so neither document gets a step.
TEST_F(cleanup_window, ok_works_on_the_document_shown_when_it_is_pressed_and_the_command_records_only_for_its_own) {
    open("<i></i>first");
    run_command([this] {
        tick("chk_remove_empty_container");
        // Opened while the command still waits, which makes it the shown document before OK is
        // pressed.
        open("second<i></i>");
        press("cmdok");
    });
    EXPECT_EQ(area->editor().text(), "second");
    EXPECT_TRUE(current().UNDOSTACK.empty()) << "the command waited on the first document";
    area->documents().ebtab_TabClick(1);
    EXPECT_EQ(area->editor().text(), "<i></i>first");
    EXPECT_TRUE(current().UNDOSTACK.empty());
}

// A page that takes the clean-up a while: every operation over it, several seconds in all.
std::string long_page() {
    std::string page;
    // Each round adds something for every ticked operation, and the ALT text holds a ">" inside
    // quotes that must not be taken for the end of the tag. The loop ends at the first length of
    // 24 million bytes or more.
    while (page.size() < 24'000'000)
        page += "<DIV Class=x><P> </P><!-- note --><FONT Size=2>word</FONT> <IMG SRC='a.png' ALT='a > b'></DIV>\r\n";
    return page;
}

// The progress bar of a long run, when it shows.
QProgressDialog* progress_bar() {
    // Visibility is checked too, since a bar that exists but isn't on screen doesn't count as
    // shown.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "work_wait" && widget->isVisible()) return qobject_cast<QProgressDialog*>(widget);
    return nullptr;
}

// OK with every box ticked; `at_bar` runs once the progress bar shows.
void cleanup_window::run_long(const std::function<void(QProgressDialog&)>& at_bar, bool& bar_seen) {
    shown_window();
    for (const char* name : {"chk_remove_empty_container", "chk_remove_comments", "chk_remove_tag", "chk_cv_tagnames_ul",
                             "chk_cv_tagatttr_ul"})
        tick(name);
    QTest::keyClicks(control<QLineEdit>("cmb_remove_tags"), "font");
    QTimer look;
    // Runs inside the press on OK below, whenever the clean-up lets events through. The locals it
    // refers to live until the press has returned.
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (QProgressDialog* bar = progress_bar()) {
            // Stopped before the callback, which may handle events itself while it waits. The
            // timer would otherwise fire again in the middle and call it a second time.
            look.stop();
            bar_seen = true;
            EXPECT_EQ(QApplication::activeModalWidget(), bar) << "the bar takes the input meanwhile";
            at_bar(*bar);
        }
    });
    look.start(20);
    press("cmdok");
    // Needed when the run ended without a bar: nothing else has stopped the timer then, and
    // `bar_seen` is still false for the test to notice.
    look.stop();
}

TEST_F(cleanup_window, a_long_run_shows_its_progress_and_cancel_leaves_the_page_as_it_was) {
    const std::string page = long_page();
    open(page);
    bool bar_seen = false;
    int shown_value = -1;
    run_long([&shown_value](QProgressDialog& bar) {
        // The bar moves as the run goes on.
        EXPECT_TRUE(testing::wait_until([&bar] { return bar.value() > 0; }));
        shown_value = bar.value();
        // Without a name the search returns the first push button, which in a progress dialog is
        // its Cancel button.
        bar.findChild<QPushButton*>()->click();
    }, bar_seen);
    EXPECT_TRUE(bar_seen);
    EXPECT_GT(shown_value, 0);
    EXPECT_EQ(progress_bar(), nullptr);
    EXPECT_TRUE(prompts.asked().empty());
    // Compared with == inside EXPECT_TRUE, so that a failure doesn't print two texts of 24 million
    // bytes.
    EXPECT_TRUE(area->editor().text() == page);
    EXPECT_FALSE(current().modified_without_save);
    EXPECT_EQ(open_window(), nullptr);
    EXPECT_TRUE(area->editor().updatesEnabled());
}

// A page replaced while the run works on its copy (a reload after another program's change, say):
// the run's result is for the old text and goes nowhere, and the user is told.
TEST_F(cleanup_window, a_page_changed_while_it_is_cleaned_up_keeps_the_change) {
    open(long_page());
    bool bar_seen = false;
    prompts.answer_message(message_answer::ok);
    // Replaces the text while the bar is up. The run may then neither write its result over the
    // new text nor stay silent about it.
    run_long([this](QProgressDialog&) { area->editor().set_text("<P>changed</P>"); }, bar_seen);
    EXPECT_TRUE(bar_seen);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "The page changed while it was being cleaned up. Nothing was changed.");
    EXPECT_EQ(area->editor().text(), "<P>changed</P>");
    EXPECT_EQ(progress_bar(), nullptr);
}

TEST_F(cleanup_window, cancel_changes_nothing_and_each_showing_starts_afresh) {
    open("<i></i>");
    cleanuphtml* first = &shown_window();
    tick("chk_remove_empty_container");
    // Showing an open window again gives the same object with its tick kept. Only closing it
    // discards the choices, as the next showing below proves.
    EXPECT_EQ(&shown_window(), first) << "while open it only comes forward";
    EXPECT_TRUE(control<QCheckBox>("chk_remove_empty_container")->isChecked());
    press("cmdcancel");
    EXPECT_EQ(open_window(), nullptr);
    EXPECT_EQ(area->editor().text(), "<i></i>");
    EXPECT_FALSE(current().modified_without_save);

    shown_window();
    EXPECT_FALSE(control<QCheckBox>("chk_remove_empty_container")->isChecked());
}

}  // namespace
}  // namespace dravik
