/*
 * Drives the project commands by name through a command registry, with the user's answers queued
 * in advance, and checks the project's list and address, the bytes on disk and the prompts that
 * were shown. The project_commands object is built anew for each test and shares the registry, the
 * hand-over values, the documents and the dialog model with the fixture. A test queues its answers
 * first, then runs the command that takes them, then reads the outcome through list(), base(),
 * saved_list_line() or ui.asked(). Answers have to be queued in the order the command asks, for
 * example the file dialog before an error message.
 */
#include "commands/project_commands.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "editor/document_files_fixture.h"

namespace dravik::testing {
namespace {

struct project_commands_test : document_files_fixture {
    command_registry commands;
    hand_over_values hand_over;
    // Built in SetUp after start_files, since its constructor is given *documents and *files.
    // Being declared last, it is destroyed before the registry and the hand-over values it was
    // built with.
    std::unique_ptr<project_commands> projects;

    void SetUp() override {
        document_files_fixture::SetUp();
        start_files();
        projects = std::make_unique<project_commands>(
            project_command_services{*documents, *files, editdialog, ui, hand_over}, commands);
    }
    void run(const char* name) { commands.run(name); }
    // Hands out a reference to list 0, the one these tests look at, so each call sees what the
    // last command left there.
    const std::string& list() { return projects->project().project_file_lists[0]; }
    const std::string& base() { return projects->project().project_base_address; }
    // The line the project file holds for the list, as Save Project writes it.
    std::string saved_list_line() {
        const std::string path = folder.file("saved.prj");
        ui.answer_save(path);
        run("mnuprojsave_click");
        const std::string bytes = read_file_bytes(path);
        // Cuts the second line out without its line end. For "base=\r\nfiles=\r\n", 15 bytes, the
        // first CRLF is at 5, the second line starts at 7, and 15 - 7 - 2 = 6 bytes remain:
        // "files=". The helper also adds a save prompt to ui.asked(), which matters to a test that
        // counts prompts.
        const std::size_t second = bytes.find("\r\n") + 2;
        return bytes.substr(second, bytes.size() - second - 2);
    }
    // Opens a page file, `name` under the test's folder, and answers its path.
    std::string open_page(const std::string& name) {
        const std::string path = folder.write(name, "<p>" + name + "</p>");
        open(path);
        return path;
    }
    // Open Project of a file holding `bytes`; `errors` pages that cannot be opened are expected.
    void open_project(const std::string& bytes, int errors = 0) {
        // The dialog's answer is queued first and one ok for each failing page after it, because
        // that is the order in which the command asks.
        ui.answer_open(folder.write("open.prj", bytes));
        for (int error = 0; error < errors; ++error) ui.answer_message(message_answer::ok);
        run("mnuopenproj_click");
    }
};

TEST_F(project_commands_test, saving_right_after_start_writes_empty_lines_through_the_dialog_with_only_its_filter_set) {
    // Values left by an earlier dialog. Saving may set the filter text but has to leave these
    // three alone, so they must turn up unchanged in the prompt below.
    editdialog.title = "Earlier title";
    editdialog.file_name = "earlier.html";
    editdialog.filter_index = 2;
    const std::string path = folder.file("new.prj");
    ui.answer_save(path);
    run("mnuprojsave_click");
    EXPECT_EQ(read_file_bytes(path), "base=\r\nfiles=\r\n");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].kind, prompt_kind::save_file);
    EXPECT_EQ(ui.asked()[0].detail, "Project Files(*.prj)|*.prj");
    EXPECT_EQ(ui.asked()[0].text, "Earlier title");
    EXPECT_EQ(ui.asked()[0].file_name, "earlier.html");
    EXPECT_EQ(ui.asked()[0].filter_index, 2);
}

TEST_F(project_commands_test, the_two_add_commands_append_in_their_own_forms) {
    const std::string a = open_page("p/a.html");
    const std::string b = open_page("p/b.html");
    // The page present from the start has tab 1, so a is on tab 2 and b on tab 3. Opening b left b
    // shown, hence the click before a is added.
    documents->ebtab_TabClick(2);
    run("mnuaddproj_click");
    documents->ebtab_TabClick(3);
    run("mnuaddproj_click");
    EXPECT_EQ(saved_list_line(), "files=" + a + ";" + b + ";");
    run("mnuaddproj_click");
    EXPECT_EQ(list(), a + ";" + b + ";") << "a path listed in the same case is not added again";
    // Removing works on the shown page. That is b here, so "a;b;" becomes "a;", and after the
    // switch to tab 2 the list is empty.
    run("mnuremproj_click");
    documents->ebtab_TabClick(2);
    run("mnuremproj_click");
    EXPECT_EQ(list(), "") << "each entry took its separator with it";

    ui.answer_input("");
    run("mnuprojnew_click");
    // This form puts the separator before the path and does not look whether the path is listed,
    // so the list grows from "" to ";a", ";a;b" and ";a;b;b".
    run("mnuadproj_click");
    documents->ebtab_TabClick(3);
    run("mnuadproj_click");
    run("mnuadproj_click");
    EXPECT_EQ(saved_list_line(), "files=;" + a + ";" + b + ";" + b) << "the second form adds a listed path anyway";
    run("mnuremproj_click");
    EXPECT_EQ(list(), ";" + a + ";" + b) << "the first of the two entries went with its separator";
    run("mnuremproj_click");
    EXPECT_EQ(list(), ";" + a + ";") << "the last entry leaves the separator before it";
}

TEST_F(project_commands_test, a_path_in_other_letter_case_is_added_again) {
    const std::string lower = open_page("p/a.html");
    run("mnuaddproj_click");
    // Folders p and P are two places on a file system that tells letter case apart, and the list
    // compares paths the same way, so both pages are entered.
    const std::string upper = open_page("P/a.html");
    run("mnuaddproj_click");
    EXPECT_EQ(list(), lower + ";" + upper + ";");
}

TEST_F(project_commands_test, an_unsaved_page_is_added_only_once_save_as_has_saved_it) {
    const std::string question = "You have to save the web page first . Do you want to save it ? ";
    ui.answer_message(message_answer::no);
    run("mnuaddproj_click");
    // Yes to the question but a cancelled Save As: the page still has no file, so there is no path
    // to add and the list stays empty.
    ui.answer_message(message_answer::yes).answer_save(std::nullopt);
    run("mnuadproj_click");
    EXPECT_EQ(list(), "");
    const std::string path = folder.file("saved/page.html");
    // The folder has to exist before the command runs, as Save As is to write page.html into it.
    std::filesystem::create_directories(folder.file("saved"));
    ui.answer_message(message_answer::yes).answer_save(path);
    run("mnuaddproj_click");
    EXPECT_EQ(list(), path + ";");
    EXPECT_EQ(read_file_bytes(path), std::string(shown.text()));

    // The five prompts in order are the question answered no, the question with its cancelled Save
    // As, and the question with its completed Save As. The questions are therefore at 0, 1 and 3.
    ASSERT_EQ(ui.asked().size(), 5u);
    for (const std::size_t asked : {0u, 1u, 3u}) {
        EXPECT_EQ(ui.asked()[asked].text, question);
        EXPECT_EQ(ui.asked()[asked].buttons, message_buttons::yes_no);
        EXPECT_EQ(ui.asked()[asked].icon, message_icon::none);
        EXPECT_EQ(ui.asked()[asked].title, "Free Velmora");
    }
    run("mnuaddproj_click");
    EXPECT_EQ(ui.asked().size(), 5u) << "a saved page is added without a question";
}

TEST_F(project_commands_test, opening_a_project_opens_its_pages_in_order_past_a_missing_one) {
    const std::string a = folder.write("a.html", "<p>a</p>");
    const std::string b = folder.write("b.html", "<p>b</p>");
    const std::string missing = folder.file("missing.html");
    // The five x stand where "base=" would and are dropped by count, not compared. The list mixes
    // empty entries at the start, middle and end with a missing page, which accounts for the one
    // expected error.
    open_project("xxxxxhttp://a/\r\nfiles=;" + a + ";" + missing + ";;" + b + ";\r\n", 1);
    EXPECT_EQ(base(), "http://a/");
    EXPECT_EQ(list(), ";" + a + ";" + missing + ";;" + b + ";");
    // Opening a project adds to the pages already open, and the missing one leaves no entry
    // behind.
    EXPECT_EQ(file_names(), (std::vector<std::string>{"Untitiled-1.html", a, b}));
    EXPECT_EQ(std::string(shown.text()), "<p>b</p>") << "the last page opened is shown";
    ASSERT_EQ(ui.asked().size(), 2u);
    EXPECT_EQ(ui.asked()[0].detail, "Project Files(*.prj)|*.prj");
    EXPECT_EQ(ui.asked()[1].text.rfind("Error while opening file " + missing, 0), 0u) << ui.asked()[1].text;
    EXPECT_FALSE(files->SKIP_OPEN);
    EXPECT_EQ(files->recent_file_to_open, "");

    // The list ";;" holds three empty entries. The count stays at 3 because none of them is opened
    // and the pages of the previous project are not closed.
    open_project("base=\r\nfiles=;;\r\n");
    EXPECT_EQ(documents->code_window_col().size(), 3u) << "empty entries open nothing";
    ui.answer_open(std::nullopt);
    run("mnuopenproj_click");
    EXPECT_EQ(list(), ";;") << "a cancelled dialog changes nothing";
}

TEST_F(project_commands_test, a_file_that_is_no_project_is_reported_and_the_project_stays) {
    const std::string page = folder.write("k.html", "<p>k</p>");
    open_project("base=http://keep/\r\nfiles=" + page + ";\r\n");
    const std::string kept_list = page + ";";
    // Each row is a path to open and the part of the message that tells its fault. The binary row
    // gives its length, 17, because a zero byte would otherwise end the string; the count runs up
    // to and including \3.
    const struct {
        const char* name;
        std::string path;
        std::string message;
    } cases[] = {
        {"one line", folder.write("one.prj", "base=http://a/\r\n"),
         "is not a project file: it has no second line."},
        {"empty", folder.write("empty.prj", ""), "is not a project file: it has no second line."},
        {"binary", folder.write("binary.prj", std::string("base=\0\1\2\r\nfiles=\3\r\n", 17)),
         "is not a project file: it holds binary data."},
        {"folder", folder.file("saved/"), "could not be read: Is a directory"},
        {"missing", folder.file("none.prj"), "could not be read: No such file or directory"},
    };
    // The "folder" row needs a real directory when the loop reaches it, or it would be reported as
    // a missing file instead.
    std::filesystem::create_directories(folder.file("saved"));
    for (const auto& c : cases) {
        // Prompts add up over the loop, so each round counts from here: one for the dialog and one
        // for the message.
        const std::size_t before = ui.asked().size();
        ui.answer_open(c.path).answer_message(message_answer::ok);
        run("mnuopenproj_click");
        ASSERT_EQ(ui.asked().size(), before + 2) << c.name;
        EXPECT_NE(ui.asked().back().text.find(c.path), std::string::npos) << c.name;
        EXPECT_NE(ui.asked().back().text.find(c.message), std::string::npos) << c.name << ": " << ui.asked().back().text;
        EXPECT_EQ(base(), "http://keep/") << c.name;
        EXPECT_EQ(list(), kept_list) << c.name;
        EXPECT_EQ(documents->code_window_col().size(), 2u) << c.name;
    }
}

TEST_F(project_commands_test, a_new_project_takes_the_address_and_empties_the_list_and_cancel_keeps_both) {
    open_page("p/a.html");
    run("mnuaddproj_click");
    ui.answer_input(std::nullopt);
    run("mnuprojnew_click");
    // The separator is part of the name passed in, so the result is the page's path followed by
    // ";".
    EXPECT_EQ(list(), folder.file("p/a.html;"));
    ui.answer_input("http://example.test/");
    run("mnuprojnew_click");
    EXPECT_EQ(base(), "http://example.test/");
    EXPECT_EQ(list(), "");
    const asked_prompt& asked = ui.asked().back();
    EXPECT_EQ(asked.kind, prompt_kind::input);
    EXPECT_EQ(asked.text, "Please enter the Project's Base Internet Address");
    EXPECT_EQ(asked.title, "Free Velmora");
    EXPECT_EQ(asked.detail, "");
}

TEST_F(project_commands_test, a_project_file_that_cannot_be_written_is_reported_and_the_old_one_stays_whole) {
    // The file is written first and then made read-only, so that an ordinary user's save over it
    // is refused. The old bytes have to survive that refusal.
    const std::string path = folder.write("old.prj", "base=old\r\nfiles=old;\r\n");
    ::chmod(path.c_str(), 0444);
    ui.answer_save(path).answer_message(message_answer::ok);
    run("mnuprojsave_click");
    EXPECT_EQ(read_file_bytes(path), "base=old\r\nfiles=old;\r\n");
    ASSERT_EQ(ui.asked().size(), 2u);
    // Finding the text at position 0 with rfind means the message starts with it; the reason that
    // follows is left open.
    EXPECT_EQ(ui.asked()[1].text.rfind("Error while saving file " + path + " : ", 0), 0u) << ui.asked()[1].text;
    EXPECT_EQ(ui.asked()[1].icon, message_icon::warning);
}

TEST_F(project_commands_test, without_a_document_only_new_open_and_save_work) {
    const std::string page = folder.write("a.html", "<p>a</p>");
    ASSERT_TRUE(documents->close_all_documents(true));
    ASSERT_EQ(documents->shown_document(), nullptr);
    // A list of empty entries opens nothing, so there is still no document when the add and remove
    // commands run. With no page the path to remove would be empty and would equal the first entry
    // of ";;", which is why the list is checked afterwards.
    open_project("base=http://a/\r\nfiles=;;\r\n");
    run("mnuaddproj_click");
    run("mnuadproj_click");
    run("mnuremproj_click");
    EXPECT_EQ(list(), ";;") << "nothing added, and no empty entry taken for the missing page's path";
    EXPECT_EQ(saved_list_line(), "files=;;");
    ui.answer_input("http://b/");
    run("mnuprojnew_click");
    EXPECT_EQ(base(), "http://b/");
    // The entry has no separator after it and is still opened. It becomes the sole document, as
    // the start page was closed above.
    open_project("base=c\r\nfiles=" + page + "\r\n");
    EXPECT_EQ(file_names(), (std::vector<std::string>{page}));
}

TEST_F(project_commands_test, the_project_map_is_not_available_yet) {
    // A known value is set first to tell the two commands apart: mnupmap_click leaves it as it is,
    // while mnuprojmap_click replaces it with "PROJECT", though both show the same message.
    hand_over.dialog_answer = none_text;
    ui.answer_message(message_answer::ok);
    run("mnupmap_click");
    EXPECT_EQ(hand_over.dialog_answer, none_text);
    ui.answer_message(message_answer::ok);
    run("mnuprojmap_click");
    EXPECT_EQ(hand_over.dialog_answer, "PROJECT");
    ASSERT_EQ(ui.asked().size(), 2u);
    for (const asked_prompt& asked : ui.asked()) {
        EXPECT_EQ(asked.text, "\"Project Map\" is not available yet.");
        EXPECT_EQ(asked.icon, message_icon::information);
    }
}

}  // namespace
}  // namespace dravik::testing
