// The New dialog driven as a user drives it, headless, over a copy of the program folder: the
// stock catalogue, the user's templates and the custom documents.
#include "templates/ui/new_doc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "platform/scripted_prompts.h"
#include "shared/page_files.h"
#include "support/event_wait.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
namespace fs = std::filesystem;

// Drives the New dialog with real mouse clicks and keys over a copy of the program folder, so
// tests can add, replace and delete files there. A test usually writes its files, calls reopen()
// so that a new dialog reads them, queues the answers to the questions it will cause, clicks, and
// then looks at the chosen path, the answer or the files on disk. The dialog object outlives its
// closing, which is why its answer and result can still be read after OK or Cancel. The scripted
// prompts last through each reopen(), so their list of asked questions goes on growing within a
// test.
struct new_doc_test : ::testing::Test {
    testing::program_folder_copy program;
    // For pages that a user would pick from somewhere else, kept apart from the program folder
    // they are copied into.
    testing::temp_folder elsewhere;
    scripted_prompts prompts;
    // Initialised from prompts and therefore declared after it.
    common_file_dialog editdialog{prompts};
    // Declared last so that it is destroyed first, while the prompts and the file dialog it was
    // given still exist.
    std::unique_ptr<new_doc> dialog;

    void SetUp() override { reopen(); }
    // The new dialog is built before the assignment destroys the old one. Files written to the
    // program folder after this call are not picked up by the template list until the next call.
    void reopen() {
        dialog = std::make_unique<new_doc>(new_doc_services{program.folder(), prompts, editdialog, {}}, nullptr);
        dialog->show();
        // Clicks are aimed at row positions, so the window has to be on screen first. If the wait
        // fails, the ASSERT leaves this helper only.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), dravik::testing::hang_limit_ms));
    }
    // The name must be that of an existing button, because the result of the search is
    // dereferenced straight away.
    QPushButton& push(const char* name) { return *dialog->findChild<QPushButton*>(QLatin1String(name)); }
    // Clicks the middle of the row through the viewport, whose coordinates visualItemRect uses, so
    // the dialog gets the same signals as from a user. The text must match exactly one row in
    // full, blanks and case included.
    void select(QListWidget& list, const char* text) {
        const QList<QListWidgetItem*> rows = list.findItems(QString::fromUtf8(text), Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << text;
        const QRect place = list.visualItemRect(rows.front());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
    }
    // Sends a plain click before the double click, as a user's mouse would, so that whatever a
    // single click chooses has been chosen by the time the double click arrives. The row must
    // exist.
    void double_click(QListWidget& list, const char* text) {
        const QRect place = list.visualItemRect(list.findItems(QString::fromUtf8(text), Qt::MatchExactly).front());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, place.center());
    }
    std::vector<std::string> rows(const QListWidget& list) const {
        std::vector<std::string> out;
        for (int row = 0; row < list.count(); ++row) out.push_back(list.item(row)->text().toStdString());
        return out;
    }
    // Gives the decoded text as the page reader sees it, which can differ from the raw bytes when
    // the file is not in UTF-8.
    std::string text_of(const std::string& file) const { return read_page_file(program.folder() + file).text; }
    std::string template_file(const std::string& name) const { return program.folder() + "basic/templates/" + name + ".html"; }
    // Adding asks for the name first and the source file second, so the answers are queued in that
    // order. A name that is already listed brings a third question, which the caller would have to
    // queue itself.
    void add_template(const std::string& name, const std::string& source) {
        prompts.answer_input(name).answer_open(source);
        push("cmd_add_template").click();
    }
};

TEST_F(new_doc_test, opens_on_the_four_listed_categories_with_nothing_chosen) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("New"));
    // Custom is left out of this list. The tests that need it go through choose_category().
    EXPECT_EQ(rows(dialog->lstnewbasic()),
              (std::vector<std::string>{"Blank HTML Page", "Blank Document", "Frameset", "Layouts"}));
    EXPECT_EQ(dialog->chosen_file_path(), "");
    EXPECT_FALSE(dialog->findChild<QLineEdit*>(QStringLiteral("txtcustom"))->isVisible());
    EXPECT_FALSE(push("cmdaddcustom").isVisible()) << "the look shows every button; the strip is hidden again";
    EXPECT_TRUE(push("cmdokbasic").isDefault());

    // OK falls back on the highlighted row when nothing was chosen, so the highlight has to be
    // taken away to reach the message.
    dialog->lstnewbasic().setCurrentItem(nullptr);
    prompts.answer_message(message_answer::ok);
    push("cmdokbasic").click();
    ASSERT_EQ(prompts.asked().size(), 1u) << "OK with no row chosen or highlighted";
    EXPECT_EQ(prompts.asked()[0].text, "Please select a File");
    EXPECT_EQ(prompts.asked()[0].icon, message_icon::none);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->answer());
}

TEST_F(new_doc_test, a_double_click_on_blank_html_page_hands_over_the_stock_page) {
    double_click(dialog->lstnewbasic(), "Blank HTML Page");
    ASSERT_TRUE(dialog->answer());
    EXPECT_EQ(dialog->answer()->text, read_file_bytes(program.folder() + "basic/blank.html"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(new_doc_test, a_frameset_option_shows_its_sketch_and_ok_hands_over_its_page_unchanged) {
    select(dialog->lstnewbasic(), "Frameset");
    EXPECT_EQ(dialog->lstboptions().count(), 15);
    EXPECT_EQ(dialog->chosen_file_path(), "") << "the category alone chooses no frameset";
    // The odd blank before the comma belongs to the caption, and the exact match in select() needs
    // it.
    select(dialog->lstboptions(), "Right Nested Top ,Nested Bottom");
    // Sketches are numbered from 1, so 15 is still within the fifteen options.
    EXPECT_EQ(dialog->shown_sketch(), 15);
    EXPECT_FALSE(dialog->findChild<QLabel*>(QStringLiteral("picpreviewmain"))->pixmap().isNull());
    EXPECT_EQ(dialog->chosen_file_path(), program.folder() + "basic/framesets/rntnb.html");
    push("cmdokbasic").click();
    ASSERT_TRUE(dialog->answer());
    EXPECT_EQ(dialog->answer()->text, read_file_bytes(program.folder() + "basic/framesets/rntnb.html"));
}

TEST_F(new_doc_test, a_category_with_options_hands_the_keys_on_to_its_option_list) {
    QListWidget& categories = dialog->lstnewbasic();
    QListWidget& options = dialog->lstboptions();
    // Keyboard focus is given only in an active window; without this wait the focus checks below
    // would depend on timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_TRUE(categories.hasFocus()) << "the categories start with the focus";
    EXPECT_EQ(dialog->chosen_file_path(), "") << "taking the focus chooses nothing";
    // Down to the second category, a page of its own: the keys stay in the categories.
    categories.setCurrentRow(0);
    QTest::keyClick(&categories, Qt::Key_Down);
    // Lets any focus change still waiting in the event queue take place, so the next check cannot
    // pass merely because it came too early.
    QCoreApplication::processEvents();
    EXPECT_TRUE(categories.hasFocus());
    // Down to the third: its options fill the other list, which takes the keys on.
    QTest::keyClick(&categories, Qt::Key_Down);
    EXPECT_EQ(categories.currentItem()->text(), QStringLiteral("Frameset"));
    EXPECT_EQ(options.count(), 15);
    // The focus may move after the key has been handled, so this waits for it and does not test at
    // once.
    EXPECT_TRUE(testing::wait_until([&] { return options.hasFocus(); }));
    const std::string before = dialog->chosen_file_path();
    QTest::keyClick(&options, Qt::Key_Down);
    EXPECT_NE(dialog->chosen_file_path(), before) << "Down in the options chooses a frameset";
    // Back in the categories, Down goes on to Layouts, whose options take the keys in turn.
    categories.setFocus();
    // The current row is still Frameset, the third, so one Down reaches Layouts.
    QTest::keyClick(&categories, Qt::Key_Down);
    EXPECT_EQ(rows(options), (std::vector<std::string>{"Basic", "Two Menus", "Line Menu"}));
    EXPECT_TRUE(testing::wait_until([&] { return options.hasFocus(); }));
}

TEST_F(new_doc_test, ok_opens_the_highlighted_row_and_a_double_click_on_an_option_is_ok) {
    struct highlight_case {
        const char* category;  // "" for the highlighted category itself
        const char* row;
        const char* file;
    };
    // One case for each list: a category that is a page itself, and an option that first needs its
    // category opened.
    const highlight_case cases[] = {
        {"", "Blank HTML Page", "basic/blank.html"},
        {"Frameset", "Top Bottom", "basic/framesets/tb.html"},
    };
    for (const highlight_case& c : cases) {
        // OK closes the dialog with an answer, so each case needs a new one.
        reopen();
        // Tests the first character, so the empty string selects the category list.
        QListWidget& list = *c.category ? dialog->lstboptions() : dialog->lstnewbasic();
        if (*c.category) select(dialog->lstnewbasic(), c.category);
        // The focus rectangle on a row that was never clicked.
        list.setCurrentItem(list.findItems(QString::fromUtf8(c.row), Qt::MatchExactly).front(),
                            QItemSelectionModel::NoUpdate);
        // NoUpdate made the row current without selecting it and no click was sent, so OK has only
        // the highlight to go by.
        push("cmdokbasic").click();
        ASSERT_TRUE(dialog->answer()) << c.row;
        EXPECT_EQ(dialog->answer()->text, text_of(c.file)) << c.row;
        // The prompts are shared by all the cases, so this also shows that no earlier one asked
        // anything.
        EXPECT_TRUE(prompts.asked().empty()) << c.row;
    }

    reopen();
    select(dialog->lstnewbasic(), "Layouts");
    double_click(dialog->lstboptions(), "Two Menus");
    ASSERT_TRUE(dialog->answer());
    EXPECT_EQ(dialog->answer()->text, text_of("basic/layout/layout_two_menus.htm"));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(new_doc_test, a_sketch_stays_when_a_page_without_one_is_chosen) {
    select(dialog->lstnewbasic(), "Frameset");
    select(dialog->lstboptions(), "Left");
    select(dialog->lstnewbasic(), "Blank HTML Page");
    // Blank HTML Page has no sketch of its own, so the picture of "Left" stays, while the chosen
    // path moves on and the options are emptied.
    EXPECT_EQ(dialog->shown_sketch(), 1);
    EXPECT_EQ(dialog->chosen_file_path(), program.folder() + "basic/blank.html");
    EXPECT_EQ(dialog->lstboptions().count(), 0);
}

TEST_F(new_doc_test, a_category_with_options_keeps_the_earlier_choice_until_an_option_is_clicked) {
    select(dialog->lstnewbasic(), "Blank Document");
    select(dialog->lstnewbasic(), "Layouts");
    EXPECT_EQ(rows(dialog->lstboptions()), (std::vector<std::string>{"Basic", "Two Menus", "Line Menu"}));
    // Opening Layouts filled the options but chose none of them, so the Blank Document choice
    // still holds.
    push("cmdokbasic").click();
    ASSERT_TRUE(dialog->answer());
    // An empty page is an answer; a cancelled dialog has none. The ASSERT above tells the two
    // apart.
    EXPECT_EQ(dialog->answer()->text, "") << "the blank document chosen before";

    reopen();
    select(dialog->lstnewbasic(), "Frameset");
    prompts.answer_message(message_answer::ok);
    // In a new dialog there is no earlier choice to fall back on, and a category with options does
    // not count as a file even though its row is highlighted.
    push("cmdokbasic").click();
    EXPECT_EQ(prompts.asked().back().text, "Please select a File");
    select(dialog->lstboptions(), "Top Bottom");
    select(dialog->lstnewbasic(), "Layouts");
    // The Frameset option chosen before is replaced only now, by this click, and not by the change
    // of category.
    select(dialog->lstboptions(), "Two Menus");
    push("cmdokbasic").click();
    ASSERT_TRUE(dialog->answer());
    EXPECT_EQ(dialog->answer()->text, text_of("basic/layout/layout_two_menus.htm"));
}

TEST_F(new_doc_test, cancel_the_close_box_and_esc) {
    // A page is chosen before each way of closing, so an empty answer shows that the choice was
    // dropped and not that there was none.
    select(dialog->lstnewbasic(), "Blank HTML Page");
    QTest::keyClick(&dialog->lstnewbasic(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible()) << "Escape is Cancel";
    EXPECT_FALSE(dialog->answer());

    reopen();
    select(dialog->lstnewbasic(), "Blank HTML Page");
    push("cmdcancelbasic").click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->answer());

    reopen();
    select(dialog->lstnewbasic(), "Blank HTML Page");
    dialog->close();
    EXPECT_FALSE(dialog->answer());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(new_doc_test, templates_are_added_chosen_and_removed) {
    program.home.write("basic/templates/b.html", "b");
    // The inner dot checks that only the final ".html" is taken off for the list: "a.b.html" is
    // shown as "a.b".
    program.home.write("basic/templates/a.b.html", "ab");
    reopen();
    EXPECT_EQ(rows(dialog->lstsites()), (std::vector<std::string>{"a.b", "b"}));

    // The byte E9 is an accented e in Windows-1252 and is not valid UTF-8 here, so the page must
    // be recognised by its encoding when it is opened.
    const std::string page = "<p>intro \xe9</p>\r\n";
    add_template("intro", elsewhere.write("chosen.html", page));
    EXPECT_EQ(prompts.asked()[0].text, "Please insert the name of the Template");
    EXPECT_EQ(prompts.asked()[0].title, "Name of Template");
    EXPECT_EQ(prompts.asked()[1].detail, "HTML Files (*.html,*.htm)|*.html;*.htm|All Files (*.*)|*.*");
    // The copy is made byte for byte; decoding happens only when the template is opened.
    EXPECT_EQ(read_file_bytes(template_file("intro")), page);
    EXPECT_EQ(rows(dialog->lstsites()), (std::vector<std::string>{"a.b", "b", "intro"}));

    select(dialog->lstsites(), "intro");
    EXPECT_EQ(dialog->chosen_file_path(), template_file("intro"));
    push("cmdokbasic").click();
    ASSERT_TRUE(dialog->answer());
    // The single byte E9 has become the two UTF-8 bytes C3 A9, and the answer keeps the file's
    // encoding beside the text.
    EXPECT_EQ(dialog->answer()->text, "<p>intro \xc3\xa9</p>\r\n") << "the file's own text, no instance markers";
    EXPECT_EQ(dialog->answer()->encoding.kind, page_encoding::form::windows_1252);

    reopen();
    select(dialog->lstsites(), "a.b");
    EXPECT_EQ(dialog->chosen_file_path(), template_file("a.b")) << "a listed name is its name and .html";
    select(dialog->lstsites(), "b");
    prompts.answer_message(message_answer::no);
    push("cmd_remove_template").click();
    EXPECT_EQ(prompts.asked().back().text, "Delete the template \"b\"?");
    // No is the default button, so Enter pressed without thought does not delete the file.
    EXPECT_EQ(prompts.asked().back().buttons, message_buttons::yes_no_default_no);
    EXPECT_TRUE(fs::exists(template_file("b"))) << "No keeps it";
    EXPECT_EQ(rows(dialog->lstsites()), (std::vector<std::string>{"a.b", "b", "intro"}));
    prompts.answer_message(message_answer::yes);
    push("cmd_remove_template").click();
    EXPECT_FALSE(fs::exists(template_file("b")));
    EXPECT_EQ(rows(dialog->lstsites()), (std::vector<std::string>{"a.b", "intro"}));
}

TEST_F(new_doc_test, a_name_with_dots_blanks_and_accents_is_kept_whole_from_adding_to_removing) {
    // The name is UTF-8 and has a dot that could be taken for the start of an extension. It has to
    // come through the file name, the list, the question and the deletion unchanged.
    const std::string name = "v1.2 caf\xc3\xa9";
    add_template(name, elsewhere.write("chosen.html", "<p>v1.2</p>"));
    EXPECT_TRUE(fs::exists(template_file(name)));
    reopen();
    EXPECT_EQ(rows(dialog->lstsites()), std::vector<std::string>{name});
    select(dialog->lstsites(), name.c_str());
    push("cmdokbasic").click();
    ASSERT_TRUE(dialog->answer());
    EXPECT_EQ(dialog->answer()->text, "<p>v1.2</p>");

    reopen();
    select(dialog->lstsites(), name.c_str());
    prompts.answer_message(message_answer::yes);
    push("cmd_remove_template").click();
    EXPECT_EQ(prompts.asked().back().text, "Delete the template \"" + name + "\"?");
    EXPECT_FALSE(fs::exists(template_file(name)));
    reopen();
    EXPECT_TRUE(rows(dialog->lstsites()).empty());
}

TEST_F(new_doc_test, a_removed_template_chosen_before_is_reported_on_ok_and_the_dialog_stays) {
    program.home.write("basic/templates/gone.html", "x");
    reopen();
    select(dialog->lstsites(), "gone");
    prompts.answer_message(message_answer::yes);
    // Removing the template deletes its file but leaves it as the chosen path, so OK then tries to
    // open a file that is gone.
    push("cmd_remove_template").click();
    prompts.answer_message(message_answer::ok);
    push("cmdokbasic").click();
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[1].text,
              "Error while opening file : " + template_file("gone") + " No such file or directory");
    EXPECT_EQ(prompts.asked()[1].icon, message_icon::warning);
    // After the failed read the dialog stays open without an answer, so the user can choose
    // something else.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->answer());
}

TEST_F(new_doc_test, template_names_that_leave_the_folder_are_refused_and_cancels_change_nothing) {
    const std::string source = elsewhere.write("chosen.html", "x");
    for (const char* name : {"../x", "a/b", ""}) {
        // No file answer is queued, because a bad name must be refused before the file dialog is
        // shown.
        prompts.answer_input(name).answer_message(message_answer::ok);
        push("cmd_add_template").click();
        EXPECT_EQ(prompts.asked().back().text, "Please insert a valid name for the Template") << name;
    }
    // Cancelling the name question is different from entering an empty name: it ends the command
    // without a message.
    prompts.answer_input(std::nullopt);
    push("cmd_add_template").click();
    prompts.answer_input("kept").answer_open(std::nullopt);
    push("cmd_add_template").click();
    // Each queued answer was used, so each question that the test expected was in fact asked.
    EXPECT_EQ(prompts.unanswered(), 0u);
    EXPECT_TRUE(dialog->lstsites().count() == 0);
    // This is where "../x" would have landed: basic/templates/../x.html is basic/x.html.
    EXPECT_FALSE(fs::exists(program.folder() + "basic/x.html"));
    EXPECT_FALSE(fs::exists(program.folder() + "basic/templates/kept.html"));
    EXPECT_FALSE(fs::exists(program.folder() + "basic/templates/.html"));
}

TEST_F(new_doc_test, a_listed_name_asks_before_its_file_is_replaced_and_stays_listed_once) {
    add_template("intro", elsewhere.write("one.html", "one"));
    // The question about replacing comes last, after the name and the source file, so its answer
    // is third.
    prompts.answer_input("intro").answer_open(elsewhere.write("two.html", "two")).answer_message(message_answer::no);
    push("cmd_add_template").click();
    EXPECT_EQ(prompts.asked().back().text, "The template intro exists already. Do you want to replace it?");
    EXPECT_EQ(read_file_bytes(template_file("intro")), "one");
    prompts.answer_input("intro").answer_open(elsewhere.file("two.html")).answer_message(message_answer::yes);
    push("cmd_add_template").click();
    EXPECT_EQ(read_file_bytes(template_file("intro")), "two");
    EXPECT_EQ(rows(dialog->lstsites()), std::vector<std::string>{"intro"});

    // An empty file is accepted as a template. Its row goes to the end of the list, after "intro",
    // since adding appends and does not sort.
    add_template("empty", elsewhere.write("empty.html", ""));
    EXPECT_EQ(rows(dialog->lstsites()), (std::vector<std::string>{"intro", "empty"}));
    EXPECT_EQ(read_file_bytes(template_file("empty")), "");

    // No answer is queued here: without a selected row, Remove must return before it asks whether
    // to delete.
    dialog->lstsites().clearSelection();
    push("cmd_remove_template").click();
    EXPECT_EQ(dialog->lstsites().count(), 2) << "Remove with nothing selected does nothing";
}

TEST_F(new_doc_test, custom_documents_are_listed_chosen_and_added_by_the_custom_category) {
    program.home.write("custom_newdoc.xml", "<CustomDocuments>\r\n<Document><name>Letter</name>"
                                            "<filename>letter.html</filename></Document></CustomDocuments>");
    program.home.write("basic/custom/letter.html", "<p>Dear</p>");
    // This file and 1page.html take the first two names that a picked page.html could be given, so
    // the copy added below has to become 2page.html.
    program.home.write("basic/custom/page.html", "0");
    program.home.write("basic/custom/1page.html", "1");
    reopen();
    dialog->choose_category("Custom");
    EXPECT_EQ(rows(dialog->lstboptions()), std::vector<std::string>{"Letter"});
    auto& name_box = *dialog->findChild<QLineEdit*>(QStringLiteral("txtcustom"));
    EXPECT_TRUE(name_box.isVisible());
    EXPECT_TRUE(push("cmdaddcustom").isVisible());
    select(dialog->lstboptions(), "Letter");
    EXPECT_EQ(dialog->chosen_file_path(), program.folder() + "basic/custom/letter.html");

    // The name box is still empty, so the button asks for a name and puts the focus in the box
    // before any file dialog appears.
    prompts.answer_message(message_answer::ok);
    push("cmdaddcustom").click();
    EXPECT_EQ(prompts.asked().back().text, "Please insert a name for the custom file");
    EXPECT_TRUE(name_box.hasFocus());

    name_box.setText(QStringLiteral("Report"));
    prompts.answer_open(elsewhere.write("page.html", "<p>report</p>"));
    push("cmdaddcustom").click();
    EXPECT_EQ(prompts.asked().back().detail, "") << "the custom dialog has no filter";
    EXPECT_EQ(read_file_bytes(program.folder() + "basic/custom/2page.html"), "<p>report</p>");
    // The new entry goes in directly before the closing tag of the list. Comparing the end of the
    // file checks its exact layout, line breaks and indents included.
    EXPECT_TRUE(read_file_bytes(program.folder() + "custom_newdoc.xml")
                    .ends_with("<Document>\r\n    <name>Report</name>\r\n    <filename>2page.html</filename>\r\n"
                               "</Document></CustomDocuments>"));
    EXPECT_EQ(rows(dialog->lstboptions()), (std::vector<std::string>{"Letter", "Report"}));
    select(dialog->lstboptions(), "Report");
    // Opens the page just added, without reopening the dialog, so the list in memory must already
    // know the new file name.
    push("cmdokbasic").click();
    ASSERT_TRUE(dialog->answer());
    EXPECT_EQ(dialog->answer()->text, "<p>report</p>");
}

TEST_F(new_doc_test, an_unreadable_custom_list_is_reported_and_shows_no_add_strip) {
    program.home.write("custom_newdoc.xml", "not xml <");
    reopen();
    // Choosing the category is what reads the list and reports the fault, so the answer must be
    // waiting before that call.
    prompts.answer_message(message_answer::ok);
    dialog->choose_category("Custom");
    // Only the start of the message is compared, leaving the test independent of the wording that
    // follows.
    EXPECT_TRUE(prompts.asked().back().text.starts_with("The list of custom documents "));
    EXPECT_FALSE(push("cmdaddcustom").isVisible());
    EXPECT_EQ(dialog->lstboptions().count(), 0);
}

}  // namespace
}  // namespace dravik
