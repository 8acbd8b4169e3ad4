/*
 * Runs the file commands (Open, recent files, Save, Save As, Save All, the template save and the
 * record reading) on real files in the fixture's folder, then compares the bytes on disk, the
 * document records, the tabs and the prompts. start_files() comes first and leaves an untitled
 * page as record 1, so a file opened next is record 2 unless that page was closed. Prompt answers
 * are queued before the command that uses them and taken in order, so a chain of answers spells
 * out the expected sequence of prompts. ui.asked() gathers prompts over the whole test.
 */
#include "editor/document_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "document_files_fixture.h"
#include "editor/credit_banner.h"
#include "editor/document_file_commands.h"
#include "editor/undo_commands.h"
#include "shared/ascii_case.h"
#include "shell/command_registry.h"
#include "shown_file_check.h"

namespace dravik {
namespace {

using files_test = testing::document_files_fixture;
using testing::read_file_bytes;
using namespace std::string_literals;

// --- Open

TEST_F(files_test, open_makes_every_line_end_cr_lf_and_shows_the_file_in_a_tab_of_its_own) {
    start_files();
    // CR LF stays one line end, and a lone CR or a lone LF becomes CR LF. The "\n\r" before the e
    // is no pair but two line ends, so an empty line appears between d and e.
    const std::string path = folder.write("pages/mixed.html", "<title>Mixed</title>a\r\nb\rc\nd\n\re");
    open(path);

    const std::string expected = "<title>Mixed</title>a\r\nb\r\nc\r\nd\r\n\r\ne";
    EXPECT_EQ(shown_text(), expected);
    ASSERT_EQ(documents->code_window_col().size(), 2u);
    const clscodewindow& opened = record(2);
    EXPECT_EQ(opened.FILENAME, path);
    EXPECT_FALSE(opened.modified_without_save);
    EXPECT_FALSE(opened.new_doc);
    EXPECT_EQ(opened.tab_index, 2);
    EXPECT_EQ(opened.pagetitle, "Mixed");
    EXPECT_EQ(title_box, "Mixed");
    EXPECT_EQ(tabs.captions(), (std::vector<std::string>{"Untitiled-1.html", "mixed.html"}));
    EXPECT_EQ(tabs.selected(), 2);
    EXPECT_EQ(documents->current_doc_index(), 2);
    EXPECT_TRUE(coloured.empty());
    EXPECT_EQ(colourings_as_shown, 1) << "the whole page, as it comes into view";
    // Slots count from 0 while records, tabs and the current index count from 1: the second
    // document is record 2 on tab 2, but its path is kept in slot 1.
    EXPECT_EQ(documents->doc_file_path(1), path);
    EXPECT_TRUE(documents->doc_has_file(1));
    EXPECT_EQ(documents->tab_doc_slots().at(1), 1);

    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].kind, prompt_kind::open_file);
    EXPECT_EQ(ui.asked()[0].detail, html_file_filter);
    EXPECT_EQ(ui.asked()[0].filter_index, 0);
}

TEST_F(files_test, open_keeps_text_that_looks_like_a_line_end_marker) {
    start_files();
    open(folder.write("marker.html", "12%LF%12 and 12%LF%\r12"));
    EXPECT_EQ(shown_text(), "12%LF%12 and 12%LF%\r\n12");
}

TEST_F(files_test, a_file_that_cannot_be_read_is_reported_and_changes_nothing) {
    start_files();
    // Unsaved typing gives the failed open something to lose: the text, the tab and the record are
    // compared with this state after each failure.
    type_over({0, 0}, "typed ");
    const std::string before = shown_text();
    // The reasons are the system's own texts for a path that does not exist and for a folder given
    // where a file is wanted.
    struct failure_case {
        std::string path;
        std::string message;
    } const cases[] = {
        {folder.file("missing.html"), "Error while opening file " + folder.file("missing.html") + "No such file or directory"},
        {folder.path(), "Error while opening file " + folder.path() + "Is a directory"},
    };
    // Both cases run on the same documents, so the second pass also shows that the first failure
    // left nothing behind.
    for (const failure_case& c : cases) {
        SCOPED_TRACE(c.path);
        open_failing(c.path);
        EXPECT_EQ(ui.asked().back().text, c.message);
        EXPECT_EQ(ui.asked().back().icon, message_icon::warning);
        EXPECT_EQ(shown_text(), before);
        EXPECT_EQ(tabs.captions(), std::vector<std::string>{"Untitiled-1.html"});
        EXPECT_EQ(documents->code_window_col().size(), 1u);
        EXPECT_EQ(documents->current_doc_index(), 1);
        EXPECT_TRUE(record(1).rtfText.text.empty()) << "the shown document still lives in the editor";
        EXPECT_TRUE(coloured.empty());
        EXPECT_EQ(colourings_as_shown, 0);
    }
}

TEST_F(files_test, a_cancelled_open_says_nothing_and_opens_nothing) {
    start_files();
    // std::nullopt is the picker being cancelled. No message answer is queued, since none may be
    // asked for.
    ui.answer_open(std::nullopt);
    files->mnuOpen_Click();
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked().back().kind, prompt_kind::open_file) << "no message after the picker";
    EXPECT_EQ(documents->code_window_col().size(), 1u);
}

TEST_F(files_test, an_empty_file_opens_as_an_empty_document) {
    start_files();
    open(folder.write("empty.html", ""));
    EXPECT_EQ(shown_text(), "");
    EXPECT_EQ(documents->code_window_col().size(), 2u);
    EXPECT_EQ(record(2).FILENAME, folder.file("empty.html"));
}

TEST_F(files_test, open_works_with_no_document_open_and_a_file_open_twice_gets_two_tabs) {
    start_files();
    // Closing the start page leaves no document and switches the editing controls off, so the open
    // below has to switch them on again as well as add a tab.
    documents->close_current_document(true);
    ASSERT_FALSE(documents->enabled_controls());
    const std::string path = folder.write("a.html", "<p>a</p>");
    // The same path twice: the second open does not go back to the tab that already shows the
    // file, but makes a second record and tab for it.
    open(path);
    open(path);
    EXPECT_TRUE(documents->enabled_controls());
    EXPECT_EQ(editing_controls, true);
    EXPECT_EQ(file_names(), (std::vector<std::string>{path, path}));
    EXPECT_EQ(tabs.captions(), (std::vector<std::string>{"a.html", "a.html"}));
}

TEST_F(files_test, a_recent_file_item_opens_its_caption_without_the_dialog) {
    start_files();
    command_registry commands;
    register_document_file_commands(commands, *files);
    const std::string path = folder.write("recent.html", "<p>recent</p>");
    // The menu item carries the path as its caption, and the click command takes the file to open
    // from there. No picker answer is queued, because the picker must not come up.
    bars.SmartMenuXP1.set_caption("mnurecf3", path);

    commands.run("mnurecf3_click");
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_EQ(record(2).FILENAME, path);
    EXPECT_EQ(shown_text(), "<p>recent</p>");
    // The path reaches the open command through these two members. Both have to be back at their
    // resting values afterwards, or the hand-over would outlast the one open it was meant for.
    EXPECT_FALSE(files->SKIP_OPEN);
    EXPECT_EQ(files->recent_file_to_open, "");
}

TEST_F(files_test, a_recent_file_that_is_gone_is_told_opens_nothing_and_clears_the_hand_over) {
    start_files();
    command_registry commands;
    register_document_file_commands(commands, *files);
    // file() gives a path in the folder without creating anything, so the recent item points at a
    // file that is not there.
    const std::string path = folder.file("gone.html");
    bars.SmartMenuXP1.set_caption("mnurecf7", path);
    ui.answer_message(message_answer::ok);

    commands.run("mnurecf7_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    // rfind with position 0 can match nowhere but at the start, so this tests for a prefix. The
    // reason after it is only required to be there, whatever its words.
    EXPECT_EQ(ui.asked()[0].text.rfind("Error while opening file " + path, 0), 0u) << ui.asked()[0].text;
    EXPECT_GT(ui.asked()[0].text.size(), ("Error while opening file " + path).size()) << "the reason follows";
    EXPECT_EQ(documents->code_window_col().size(), 1u);
    EXPECT_FALSE(files->SKIP_OPEN);
    EXPECT_EQ(files->recent_file_to_open, "");
}

TEST_F(files_test, opening_without_the_dialog_clears_the_hand_over_also_when_the_open_throws) {
    start_files();
    // The hook throws in the middle of the open, after the record has been made: record 2 already
    // has its file name below. Clearing the hand-over therefore cannot wait for a normal return.
    documents->hooks().fix_bookmarks_menu = [] { throw std::runtime_error("bookmarks"); };
    const std::string path = folder.write("page.html", "<p>x</p>");
    EXPECT_THROW(files->open_without_dialog(path), std::runtime_error);
    EXPECT_EQ(record(2).FILENAME, path);
    EXPECT_FALSE(files->SKIP_OPEN);
    EXPECT_EQ(files->recent_file_to_open, "");
    EXPECT_TRUE(ui.asked().empty()) << "no file dialog";
}

TEST_F(files_test, the_slot_tables_limit_the_open_documents) {
    start_files();
    const std::string path = folder.write("a.html", "<p>");
    // The loop starts at 1 because the start page already holds a slot. With 200 files opened
    // after it, all 201 slots are taken and the next open has to be refused.
    for (int i = 1; i < open_documents::doc_slot_count; ++i) open(path);
    ASSERT_EQ(documents->code_window_col().size(), 201u);
    open_failing(path);
    EXPECT_EQ(ui.asked().back().text, "Error while opening file " + path + "Too many documents are open.");
    EXPECT_EQ(documents->code_window_col().size(), 201u);
}

// --- Save and Save As

TEST_F(files_test, save_as_and_a_later_save_write_the_text_as_it_stands) {
    start_files();
    const std::string text = shown_text();
    const std::string path = folder.file("saved.html");
    // The single answer queued in this test. The second save further down finds the name chosen
    // here and needs no picker.
    ui.answer_save(path);
    ASSERT_TRUE(files->save_document()) << "a never-saved document goes through Save As";
    EXPECT_EQ(ui.asked().back().title, "Save Untitiled-1.html as ?");
    EXPECT_EQ(ui.asked().back().detail, html_file_filter);
    EXPECT_EQ(editdialog.title, "") << "the dialog's title is left for the next user";
    EXPECT_EQ(read_file_bytes(path), text);
    EXPECT_EQ(record(1).FILENAME, path);
    EXPECT_FALSE(record(1).new_doc);
    EXPECT_FALSE(record(1).modified_without_save);
    EXPECT_EQ(tabs.captions(), std::vector<std::string>{"saved.html"});
    EXPECT_EQ(documents->doc_file_path(0), path);

    type_over({0, 0}, "<!-- more -->");
    ASSERT_TRUE(record(1).modified_without_save);
    ASSERT_TRUE(files->save_document());
    EXPECT_EQ(read_file_bytes(path), shown_text());
    EXPECT_FALSE(record(1).modified_without_save);
    // One refresh for each save that wrote a file. The first save went by way of Save As and still
    // counts once.
    EXPECT_EQ(date_refreshes, 2);
    EXPECT_EQ(ui.asked().size(), 1u) << "Save asks nothing";
}

TEST_F(files_test, a_page_saved_as_opened_and_saved_as_again_keeps_its_bytes) {
    start_files();
    // The pages end with no line end, one, two, and nothing at all, so a line end added or dropped
    // at the end of the text on opening or saving would show.
    const std::vector<std::string> pages{"<p>one</p>", "<p>one</p>\r\n", "<p>one</p>\r\n\r\n", ""};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string page = pages[i];
        const std::string name = std::to_string(i);
        // Each page goes through two rounds: first is opened and saved as second, then second is
        // opened and saved as third. A change that builds up with every round shows in third even
        // where second looks right.
        open(folder.write("first" + name + ".html", page));
        const std::string second = folder.file("second" + name + ".html");
        ui.answer_save(second);
        ASSERT_TRUE(files->save_document_as());
        open(second);
        const std::string third = folder.file("third" + name + ".html");
        ui.answer_save(third);
        ASSERT_TRUE(files->save_document_as());
        EXPECT_EQ(read_file_bytes(second), page) << i;
        EXPECT_EQ(read_file_bytes(third), page) << i;
    }
    EXPECT_EQ(ui.unanswered(), 0u);
}

TEST_F(files_test, a_cancelled_save_as_writes_nothing_and_keeps_name_and_mark) {
    start_files();
    const std::string preview = folder.write("preview.html", "copy");
    // Gives the document a preview copy on disk. Save As deletes it and empties tempFilename even
    // though the picker is then cancelled, while the name, the caption and the marks stay.
    documents->shown_document()->tempFilename = preview;
    ui.answer_save(std::nullopt);
    EXPECT_FALSE(files->save_document_as());
    EXPECT_EQ(record(1).FILENAME, "Untitiled-1.html");
    EXPECT_TRUE(record(1).new_doc);
    // Nothing was typed in this test: the start page carries the unsaved mark from the beginning,
    // and a cancelled save must not take it off.
    EXPECT_TRUE(record(1).modified_without_save);
    EXPECT_EQ(tabs.captions(), std::vector<std::string>{"Untitiled-1.html"});
    EXPECT_FALSE(std::filesystem::exists(preview));
    EXPECT_EQ(record(1).tempFilename, "");
    // Counts the entries left in the folder: the preview is gone and no half-written file has been
    // added.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "only basic/";
}

TEST_F(files_test, a_failed_save_names_the_path_and_keeps_the_document_as_it_was) {
    start_files();
    const std::string path = folder.write("locked.html", "old text");
    open(path);
    type_over({0, 0}, "new ");
    // Only the page is made read-only; its folder can still be written. Putting a new file in its
    // place would get round the file's mode, so the save has to refuse by itself and leave the old
    // bytes there.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // The error, then the offer of another name, declined.
    ui.answer_message(message_answer::ok).answer_message(message_answer::no);
    EXPECT_FALSE(files->save_document());
    // The last prompt is the offer of another name, so the error is the one before it. The tests
    // below pick out the error in the same way.
    const std::string& error = ui.asked().at(ui.asked().size() - 2).text;
    EXPECT_EQ(error.rfind("Error while saving file " + path + " : ", 0), 0u) << error;
    EXPECT_EQ(ui.asked().back().text, "Save under another name?");
    EXPECT_TRUE(record(2).modified_without_save);
    EXPECT_EQ(read_file_bytes(path), "old text");

    // The folders in this path do not exist. The failed Save As must not take the new name over:
    // the record keeps its old path and its mark, and the tab its old caption.
    const std::string nowhere = folder.file("no/such/folder/page.html");
    ui.answer_save(nowhere).answer_message(message_answer::ok).answer_message(message_answer::no);
    EXPECT_FALSE(files->save_document_as());
    EXPECT_NE(ui.asked().at(ui.asked().size() - 2).text.find(nowhere), std::string::npos);
    EXPECT_EQ(record(2).FILENAME, path);
    EXPECT_TRUE(record(2).modified_without_save);
    EXPECT_EQ(tabs.captions().back(), "locked.html");
}

// The folder cannot take a temporary, so the page is written where it stands; a new page there
// is refused in words that name the folder.
TEST_F(files_test, a_writable_page_in_a_folder_the_user_may_not_write_is_saved_in_place) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    start_files();
    const std::string path = folder.write("shut/page.html", "old text");
    open(path);
    type_over({0, 0}, "new ");
    // Shut only after the page has been written and opened. Mode 0555 forbids new entries in the
    // folder but leaves the existing page writable, which is what separates the two saves below.
    ASSERT_EQ(::chmod(folder.file("shut").c_str(), 0555), 0);
    EXPECT_TRUE(files->save_document());
    EXPECT_FALSE(record(2).modified_without_save);
    EXPECT_EQ(read_file_bytes(path), "new old text");

    ui.answer_save(folder.file("shut/new.html")).answer_message(message_answer::ok).answer_message(message_answer::no);
    EXPECT_FALSE(files->save_document_as());
    EXPECT_EQ(ui.asked().at(ui.asked().size() - 2).text,
              "Error while saving file " + folder.file("shut/new.html") + " : You may not write in the folder " +
                  folder.file("shut"));
}

// Save As onto a link asks about the file the link leads to, by its name; onto another user's
// link in a shared sticky folder it asks nothing and writes nothing: the save says why.
TEST_F(files_test, save_as_onto_a_link_names_the_file_it_leads_to_or_refuses_another_users_link) {
    start_files();
    const std::string target = folder.write("www/index.html", "<p>the user's page</p>");
    // The slash at the end is needed, since the link paths are made by adding a name straight to
    // this string.
    const std::string pub = folder.file("pub/");
    std::filesystem::create_directories(pub);
    // Anyone may add entries, but the sticky bit lets them remove only their own, as in /tmp. In
    // such a folder it matters whose link is being followed.
    ASSERT_EQ(::chmod(pub.c_str(), 01777), 0);
    std::filesystem::create_symlink(target, pub + "mine.html");
    ui.answer_save(pub + "mine.html").answer_message(message_answer::no);
    EXPECT_FALSE(files->save_document_as());
    EXPECT_EQ(ui.asked().back().text, target + " already exists (" + pub + "mine.html is a link to it).\n"
                                      "Do you want to replace it?");
    EXPECT_EQ(read_file_bytes(target), "<p>the user's page</p>");
    // The first half has already been checked here. Only the part with a foreign link is left out
    // when the test does not run as root.
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
    std::filesystem::create_symlink(target, pub + "theirs.html");
    // lchown changes the owner of the link itself, where chown would follow it and give away the
    // page it leads to.
    ASSERT_EQ(::lchown((pub + "theirs.html").c_str(), 4242, 4242), 0);
    // Picker, error, offer of another name: no answer is queued for a question about replacing,
    // because the refusal has to come before any such question.
    ui.answer_save(pub + "theirs.html").answer_message(message_answer::ok).answer_message(message_answer::no);
    EXPECT_FALSE(files->save_document_as());
    EXPECT_EQ(ui.asked().at(ui.asked().size() - 2).text, "Error while saving file " + pub + "theirs.html : " + pub +
                                                             "theirs.html is a link that belongs to another user");
    EXPECT_EQ(ui.asked().back().text, "Save under another name?");
    EXPECT_EQ(read_file_bytes(target), "<p>the user's page</p>");
    EXPECT_TRUE(record(1).new_doc);
}

TEST_F(files_test, save_as_asks_before_replacing_another_file) {
    start_files();
    const std::string other = folder.write("other.html", "keep me");
    ui.answer_save(other).answer_message(message_answer::no);
    EXPECT_FALSE(files->save_document_as());
    EXPECT_EQ(ui.asked().back().text, other + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(ui.asked().back().buttons, message_buttons::yes_no_default_no) << "Enter keeps the file";
    EXPECT_EQ(read_file_bytes(other), "keep me");
    EXPECT_TRUE(record(1).new_doc);

    // Once this save has gone through, other.html is the document's own file. That is why the next
    // Save As to it queues a path and no message answer.
    ui.answer_save(other).answer_message(message_answer::yes);
    EXPECT_TRUE(files->save_document_as());
    EXPECT_EQ(read_file_bytes(other), shown_text());

    // Its own file is replaced without a question.
    ui.answer_save(other);
    EXPECT_TRUE(files->save_document_as());
    EXPECT_EQ(ui.unanswered(), 0u);
}

TEST_F(files_test, save_all_asks_a_name_only_for_the_never_saved_document_and_ends_on_the_last) {
    start_files();
    // Without the start page the three documents stand at positions 1 to 3. Its number is not
    // given out again: the new document in the middle is Untitiled-2.
    documents->close_current_document(true);
    const std::string first = folder.write("first.html", "one");
    const std::string third = folder.write("third.html", "three");
    open(first);
    new_document("two");
    open(third);
    // Goes back to the first tab, so that Save All starts on a document that is not the last one.
    // It must write the text held in the editor for this document and finish on tab 3, not on the
    // tab it began with.
    documents->ebtab_TabClick(1);
    type_over({0, 0}, "edited ");  // typed into the shown first document, not yet stored in its record

    const std::string second = folder.file("second.html");
    ui.answer_save(second);
    files->mnusaveall_Click();

    const std::vector<asked_prompt>& asked = ui.asked();
    // The list also holds the two open pickers from above, so only the save pickers are counted.
    ASSERT_EQ(std::count_if(asked.begin(), asked.end(), [](const asked_prompt& a) { return a.kind == prompt_kind::save_file; }), 1);
    EXPECT_EQ(asked.back().title, "Save Untitiled-2.html as ?");
    EXPECT_EQ(read_file_bytes(first), "edited one");
    EXPECT_EQ(read_file_bytes(second), "two");
    EXPECT_EQ(read_file_bytes(third), "three");
    EXPECT_EQ(documents->current_doc_index(), 3);
    EXPECT_EQ(tabs.selected(), 3);
    EXPECT_EQ(shown_text(), "three");
    for (int position = 1; position <= 3; ++position) EXPECT_FALSE(record(position).modified_without_save);
}

TEST_F(files_test, without_a_document_the_file_commands_do_nothing) {
    start_files();
    // With the list empty each command has to return before it shows a picker or refreshes a date.
    // No answers are queued for any of them.
    documents->close_current_document(true);
    EXPECT_FALSE(files->save_document());
    EXPECT_FALSE(files->save_document_as());
    files->mnusaveall_Click();
    files->save_document_as_template();
    files->mnudddopen_Click();
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_EQ(date_refreshes, 0);
}

// --- Template save

TEST_F(files_test, a_template_is_written_without_the_banner_that_the_text_then_gets_once) {
    start_files();
    const std::string page = "<html><body>x</body></html>\r\n";
    open(folder.write("page.html", page));
    // A step put into the history by hand, for the x at offset 12, after the six characters each
    // of "<html>" and "<body>". With it there, the test can tell whether the banner is added on
    // top or replaces the history.
    push_undo_record(*documents, {"x", "", 12, "Keypress x"});
    const std::string templ = folder.file("mine.dvkt");
    ui.answer_save(templ);
    files->save_document_as_template();

    EXPECT_EQ(ui.asked().back().detail, template_file_filter);
    EXPECT_EQ(read_file_bytes(templ), page);
    // The file gets the page as it was; afterwards the text in the editor takes the banner, right
    // before "</html>".
    const std::string with_banner = "<html><body>x</body>" + credit_banner_markup(folder.path()) + "</html>\r\n";
    EXPECT_EQ(shown_text(), with_banner);
    EXPECT_EQ(tabs.captions().back(), "mine.dvkt");
    // The template's name goes to the tab and the slot path only. The record goes on naming the
    // page it was opened from.
    EXPECT_EQ(record(2).FILENAME, folder.file("page.html"));
    EXPECT_FALSE(record(2).new_doc);
    EXPECT_EQ(documents->doc_file_path(1), templ);
    EXPECT_TRUE(documents->doc_has_file(1));
    ASSERT_EQ(record(2).UNDOSTACK.size(), 2u) << "the banner is one step on top of the history";
    EXPECT_EQ(record(2).UNDOSTACK.back().comcaption, "Credit");

    // A second template save finds the banner in the text: nothing is inserted and no step is
    // added, so the stack stays at 2 and a single undo below brings the page back.
    ui.answer_save(folder.file("again.dvkt"));
    files->save_document_as_template();
    EXPECT_EQ(shown_text(), with_banner);
    EXPECT_EQ(record(2).UNDOSTACK.size(), 2u);
    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown_text(), page) << "undoing the step takes the banner out";
}

TEST_F(files_test, a_banner_in_other_letter_case_is_not_added_again) {
    start_files();
    // The whole banner is put in upper case, so a search that minded letter case would miss it and
    // insert a second one.
    const std::string page = "<html>" + to_ascii_upper(credit_banner_markup(folder.path())) + "</html>";
    open(folder.write("page.html", page));
    ui.answer_save(folder.file("t.dvkt"));
    files->save_document_as_template();
    EXPECT_EQ(shown_text(), page);
}

TEST_F(files_test, a_cancelled_or_failed_template_save_inserts_no_banner) {
    start_files();
    const std::string before = shown_text();
    ui.answer_save(std::nullopt);
    // Three ways for no template to be written: the picker is cancelled, the folder does not
    // exist, and replacing an existing file is declined. The banner follows only a template that
    // was really written.
    files->save_document_as_template();
    // One answer after the picker is enough here: a failed template save reports its error and,
    // unlike Save As, does not go on to offer another name.
    ui.answer_save(folder.file("none/t.dvkt")).answer_message(message_answer::ok);
    files->save_document_as_template();
    const std::string existing = folder.write("existing.dvkt", "a template of before");
    ui.answer_save(existing).answer_message(message_answer::no);
    files->save_document_as_template();
    EXPECT_EQ(ui.asked().back().text, existing + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(read_file_bytes(existing), "a template of before");
    EXPECT_EQ(shown_text(), before);
    EXPECT_EQ(tabs.captions(), std::vector<std::string>{"Untitiled-1.html"});
}

// --- Record reading

TEST_F(files_test, the_record_reading_replaces_the_text_as_one_step_that_undo_takes_back) {
    start_files();
    const std::string before = shown_text();
    // File > Open would turn this lone LF into CR LF. The record reading puts the text in as it
    // is, into the document already shown, so the checks below look at record 1.
    const std::string bytes = "<p>read\nas it is</p>";  // no line end is changed
    ui.answer_open(folder.write("records.txt", bytes));
    files->mnudddopen_Click();
    EXPECT_EQ(shown_text(), bytes);
    EXPECT_EQ(visible_colourings, 2) << "start-up, then the reading";
    ASSERT_EQ(record(1).UNDOSTACK.size(), 1u);
    EXPECT_EQ(record(1).UNDOSTACK.back().comcaption, "mnudddopen");

    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown_text(), before);
    redo_last_action(*documents);
    EXPECT_EQ(shown_text(), bytes);
}

TEST_F(files_test, a_cancelled_record_reading_changes_nothing) {
    start_files();
    const std::string before = shown_text();
    ui.answer_open(std::nullopt);
    files->mnudddopen_Click();
    EXPECT_EQ(shown_text(), before);
    EXPECT_TRUE(record(1).UNDOSTACK.empty());
}

// A named pipe where a page is (or was) is no page: Open, Reload, Save and Save As refuse it at
// once in words that say so, where reading it would hold the window for ever.
TEST_F(files_test, a_named_pipe_is_refused_by_every_command_that_reads_or_writes_a_page) {
    start_files();
    const std::string pipe = folder.file("pipe.html");
    // The owner may read and write the pipe, so the refusals below come from what it is and not
    // from its permissions.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::size_t open_before = documents->code_window_col().size();
    open_failing(pipe);
    EXPECT_EQ(ui.asked().back().text, "Error while opening file " + pipe + " is not a file");
    EXPECT_EQ(documents->code_window_col().size(), open_before);

    // Four prompts in order: the picker, Yes to replacing what already exists there, the error,
    // and No to another name. The refusal thus comes after the user has agreed to replace it.
    ui.answer_save(pipe).answer_message(message_answer::yes).answer_message(message_answer::ok).answer_message(message_answer::no);
    EXPECT_FALSE(files->save_document_as());
    EXPECT_EQ(ui.asked().at(ui.asked().size() - 2).text, "Error while saving file " + pipe + " : " + pipe + " is not a file");

    // The page's own file became a pipe.
    const std::string path = folder.write("page.html", "<p>mine</p>");
    open(path);
    type_over({0, 0}, "X");
    // The page has to go first, as mkfifo fails on a name that exists. The document still holds
    // the path and the typed X.
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Save over what is there now, then the refusal, then no other name.
    ui.answer_message(message_answer::no).answer_message(message_answer::ok).answer_message(message_answer::no);
    EXPECT_FALSE(files->save_document());
    EXPECT_EQ(ui.asked().at(ui.asked().size() - 2).text, "Error while saving file " + path + " : " + path + " is not a file");
    // Reload it.
    ui.answer_message(message_answer::yes).answer_message(message_answer::ok);
    testing::check_shown_file_now(*files);
    EXPECT_EQ(ui.asked().back().text,
              "Error while reloading file " + path + " is not a file. The text in the editor was kept as it was.");
    EXPECT_EQ(shown_text(), "X<p>mine</p>");
    // Neither the save nor the reload has put an ordinary file in the pipe's place.
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    EXPECT_EQ(ui.unanswered(), 0u);
}

}  // namespace
}  // namespace dravik
