// A page's file changed, replaced or deleted by another program while the page is open: noticed
// when the window is activated and when a save starts, with the user's answer carried out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "document_files_fixture.h"
#include "editor/document_files.h"
#include "editor/undo_commands.h"
#include "shared/disk_state.h"
#include "shown_file_check.h"

namespace dravik {
namespace {

using testing::read_file_bytes;

// What another program does to the file: writes it in place (same inode).
void write_in_place(const std::string& path, const std::string& bytes) {
    // The stream is closed on return, so the bytes are in the file before the test looks at it
    // again.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Sets the access and modification times with no nanoseconds, as a file system that keeps whole
// seconds would show them. A failed ASSERT leaves this helper only, not the test that called it.
void set_whole_second_time(const std::string& path, std::time_t when) {
    const timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Opens one page under a name with a space in its folder and with quotes, an ampersand and a
// non-ASCII letter in its own name, so each question and path in these tests has to carry them
// unharmed. Tests that run a table call open_page() at the start of a round and finish() at its
// end.
struct disk_changes_test : testing::document_files_fixture {
    std::string path;

    void open_page(const std::string& text = "<p>mine</p>") {
        // Has to come first: after finish() there is neither a document list nor a file service
        // for open() to work with.
        start_files();
        path = folder.write("site dir/page \"one\" & é.html", text);
        open(path);
    }
    void save() { files->save_document(); }
    // The first page opened has index 2, and the next one 3.
    const clscodewindow& page() const { return record(2); }
    // At least one prompt must have been shown, since back() of an empty list is undefined.
    // Opening a page already shows the open picker.
    const std::string& last_question() const { return ui.asked().back().text; }
    // Ends one case of a table, so the next opens its page afresh.
    void finish() {
        documents->close_all_documents(true);
        files.reset();
        // The fixture's editor still holds the list's change listener: the list stays alive
        // (closed, with no document) until the fixture ends with the editor.
        retired.push_back(std::move(documents));
    }
    std::vector<std::unique_ptr<open_documents>> retired;
};

TEST_F(disk_changes_test, an_unmodified_page_changed_elsewhere_is_offered_for_reload_on_activation) {
    for (const message_answer answer : {message_answer::yes, message_answer::no}) {
        SCOPED_TRACE(answer == message_answer::yes ? "Reload" : "keep");
        open_page();
        write_in_place(path, "<p>theirs, longer</p>");
        // Answers are queued before the call that asks, because the prompt is answered while the
        // call runs. unanswered() being 0 at the end then shows that the expected question really
        // came.
        ui.answer_message(answer);
        testing::check_shown_file_now(*files);
        EXPECT_EQ(last_question(), "page \"one\" & é.html was changed by another program. Reload it?");
        if (answer == message_answer::yes) {
            EXPECT_EQ(shown_text(), "<p>theirs, longer</p>");
            EXPECT_FALSE(page().modified_without_save);
            ASSERT_EQ(page().UNDOSTACK.size(), 1u) << "the reload is one step";
            EXPECT_EQ(page().UNDOSTACK.back().comcaption, "Reload");
            undo_last_actions(*documents, 1);
            EXPECT_EQ(shown_text(), "<p>mine</p>");
            // The file holds the other program's text after the reload, so undoing back to the
            // page's old text makes the two differ again.
            EXPECT_TRUE(page().modified_without_save);
        } else {
            EXPECT_EQ(shown_text(), "<p>mine</p>");
            EXPECT_TRUE(page().modified_without_save) << "the text kept differs from the file";
        }
        // Asked once per change, not at every activation.
        const std::size_t asked = ui.asked().size();
        testing::check_shown_file_now(*files);
        EXPECT_EQ(ui.asked().size(), asked);
        EXPECT_EQ(ui.unanswered(), 0u);
        finish();
    }
}

// A reload the file cannot give (a terabyte, which no memory holds; a named pipe put in its place)
// keeps the text as it was, marked as differing from the file as after a No, and says why, naming
// the file and its size; the page still saves exactly.
TEST_F(disk_changes_test, a_reload_the_file_cannot_give_keeps_the_text_and_says_why) {
    struct replacement {
        const char* name;
        std::function<void(const std::string& at)> make;
        std::string told;
        bool written_over;  // a save writes over it; a pipe is never written over
    };
    const replacement cases[] = {
        {"a sparse file of a terabyte",
         [](const std::string& at) {
             // The temporary stream is closed at the end of this statement, so the one byte is
             // written before the file is stretched.
             std::ofstream(at, std::ios::binary).put('<');
             // Stretching leaves a hole instead of stored bytes, so the test needs hardly any disk
             // space. 2^40 is 1,099,511,627,776 bytes, or 1024 times 2^30, which gives the "1024.0
             // GB" in the message.
             ASSERT_EQ(::truncate(at.c_str(), off_t{1} << 40), 0);
         },
         "is 1024.0 GB (1,099,511,627,776 bytes), more than there is memory for", true},
        {"a named pipe", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "is not a file",
         false},
    };
    for (const replacement& c : cases) {
        // Both states are tried because the first question differs for a modified page, while the
        // outcome of the failed reload must be the same.
        for (const bool modified : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (modified ? ", the page modified" : ""));
            open_page();
            if (modified) type_over({0, 0}, "X");
            const std::string kept = shown_text();
            // Compared again after the failure: a reload that did not happen must leave no undo
            // step behind.
            const std::size_t undo_steps = page().UNDOSTACK.size();
            // The other program makes its file beside the page and renames it over the page.
            const std::string made = path + ".new";
            c.make(made);
            // The rename puts a different file under the page's name in one step, so there is no
            // moment at which the name is missing.
            ASSERT_EQ(std::rename(made.c_str(), path.c_str()), 0);
            // Yes asks for the reload, and OK closes the warning that it failed. For the modified
            // page Yes means giving up the changes, yet they must survive when there is nothing to
            // replace them.
            ui.answer_message(message_answer::yes).answer_message(message_answer::ok);
            testing::check_shown_file_now(*files);
            EXPECT_EQ(last_question(), "Error while reloading file " + path + " " + c.told +
                                           ". The text in the editor was kept as it was.");
            EXPECT_EQ(ui.asked().back().icon, message_icon::warning);
            EXPECT_EQ(shown_text(), kept);
            EXPECT_TRUE(page().modified_without_save) << "the text kept differs from the file";
            EXPECT_EQ(page().UNDOSTACK.size(), undo_steps);
            // A save asks again; No writes the kept text over what the other program put there, or
            // tells that it is no file and offers another name.
            ui.answer_message(message_answer::no);
            if (c.written_over) {
                // No saves here even in the round that began unmodified, since the failed reload
                // marked the page as modified. On a page still unmodified, No would leave the file
                // alone.
                EXPECT_TRUE(files->save_document());
                EXPECT_EQ(read_file_bytes(path), kept);
            } else {
                // Two more prompts follow the No: OK for the message that the name is no file,
                // then No to saving under another name, so the save returns false.
                ui.answer_message(message_answer::ok).answer_message(message_answer::no);
                EXPECT_FALSE(files->save_document());
                EXPECT_EQ(shown_text(), kept);
            }
            EXPECT_EQ(ui.unanswered(), 0u);
            finish();
            // The next round writes its page at the same name, which must be no pipe then.
            std::filesystem::remove(path);
        }
    }
}

// Yes reads the file and leaves it as it is, No writes the page over it, and Cancel touches
// neither. After Cancel the conflict is still open, so the next save has to ask again.
TEST_F(disk_changes_test, a_modified_page_changed_elsewhere_offers_reload_save_over_or_cancel) {
    const message_answer answers[] = {message_answer::yes, message_answer::no, message_answer::cancel};
    for (const message_answer answer : answers) {
        SCOPED_TRACE(static_cast<int>(answer));
        open_page();
        type_over({0, 0}, "X");
        write_in_place(path, "<p>theirs</p>");
        ui.answer_message(answer);
        testing::check_shown_file_now(*files);
        EXPECT_EQ(last_question(), "page \"one\" & é.html was changed by another program. Reload (losing your "
                                   "changes), Save over it, or Cancel?\n\nYes reloads it, No saves over it.");
        EXPECT_EQ(ui.asked().back().buttons, message_buttons::yes_no_cancel_default_cancel) << "Enter decides nothing";
        switch (answer) {
            case message_answer::yes:
                EXPECT_EQ(shown_text(), "<p>theirs</p>");
                EXPECT_EQ(read_file_bytes(path), "<p>theirs</p>");
                break;
            case message_answer::no:
                EXPECT_EQ(read_file_bytes(path), "X<p>mine</p>");
                // The save that No started also clears the mark, as page and file now agree.
                EXPECT_FALSE(page().modified_without_save);
                break;
            default:
                EXPECT_EQ(shown_text(), "X<p>mine</p>");
                EXPECT_EQ(read_file_bytes(path), "<p>theirs</p>");
                // A later save still asks: Cancel again keeps the other program's text.
                ui.answer_message(message_answer::cancel);
                // False tells the caller that nothing was written, so a caller that saves before
                // closing would know the text is not on disk.
                EXPECT_FALSE(files->save_document());
                EXPECT_EQ(read_file_bytes(path), "<p>theirs</p>");
                break;
        }
        EXPECT_EQ(ui.unanswered(), 0u);
        finish();
    }
}

// The same conflict, met by a save without an activation check before it. The return value says
// whether the page's text was written: after a reload it is false, although page and file then
// agree.
TEST_F(disk_changes_test, a_save_over_a_changed_file_asks_first_and_does_what_was_answered) {
    struct save_case {
        const char* name;
        bool modified;
        message_answer answer;
        bool saved;
        const char* file_after;
        const char* text_after;
    };
    // No has two meanings. On a modified page it saves over the file; on an unmodified one it
    // keeps the text without writing, so the page shows "mine" while the file still holds
    // "theirs".
    const save_case cases[] = {
        {"modified, reload", true, message_answer::yes, false, "<p>theirs</p>", "<p>theirs</p>"},
        {"modified, save over", true, message_answer::no, true, "X<p>mine</p>", "X<p>mine</p>"},
        {"modified, cancel", true, message_answer::cancel, false, "<p>theirs</p>", "X<p>mine</p>"},
        {"unmodified, reload", false, message_answer::yes, false, "<p>theirs</p>", "<p>theirs</p>"},
        {"unmodified, keep", false, message_answer::no, false, "<p>theirs</p>", "<p>mine</p>"},
    };
    for (const save_case& c : cases) {
        SCOPED_TRACE(c.name);
        open_page();
        if (c.modified) type_over({0, 0}, "X");
        write_in_place(path, "<p>theirs</p>");
        ui.answer_message(c.answer);
        EXPECT_EQ(files->save_document(), c.saved);
        EXPECT_EQ(read_file_bytes(path), c.file_after);
        EXPECT_EQ(shown_text(), c.text_after);
        EXPECT_EQ(ui.unanswered(), 0u);
        finish();
    }
}

// Each row changes the file in a way that leaves some of its usual marks alone, and the state read
// afterwards is compared directly with the one remembered at opening, with no question asked.
TEST_F(disk_changes_test, every_way_another_program_changes_the_file_is_noticed) {
    struct change_case {
        const char* name;
        std::function<void(const std::string&, testing::temp_folder&)> change;
    };
    const change_case cases[] = {
        {"written in place", [](const std::string& p, testing::temp_folder&) { write_in_place(p, "<p>new</p>"); }},
        {"replaced by a rename, same bytes",
         [](const std::string& p, testing::temp_folder& f) {
             // The copy holds the same bytes, so comparing contents would show nothing. It exists
             // beside the page before the rename, so it has another inode, and its time is new as
             // well.
             const std::string other = f.write("other.html", read_file_bytes(p));
             std::filesystem::rename(other, p);
         }},
        {"truncated and rewritten alike, a second later",
         [](const std::string& p, testing::temp_folder&) {
             // Read before writing, because opening for writing empties the file first.
             const std::string bytes = read_file_bytes(p);
             struct stat info {};
             ::stat(p.c_str(), &info);
             write_in_place(p, bytes);
             // The rewrite gave the file the current time. This sets it to the old time plus one
             // second, 1700000001, so that inode, size and bytes are as before and the
             // modification time is what differs.
             const timespec later[2] = {{info.st_mtim.tv_sec + 1, info.st_mtim.tv_nsec},
                                        {info.st_mtim.tv_sec + 1, info.st_mtim.tv_nsec}};
             ::utimensat(AT_FDCWD, p.c_str(), later, 0);
         }},
        {"same size, same whole second (a coarse file system)",
         [](const std::string& p, testing::temp_folder&) {
             // "<p>ours</p>" has the same 11 bytes in length as "<p>mine</p>", and the next line
             // puts the old time back. Inode, size and modification time all match the remembered
             // ones, so a check resting on these three would miss the change.
             write_in_place(p, "<p>ours</p>");
             set_whole_second_time(p, 1700000000);
         }},
        {"made read-only", [](const std::string& p, testing::temp_folder&) { ::chmod(p.c_str(), 0444); }},
    };
    for (const change_case& c : cases) {
        SCOPED_TRACE(c.name);
        start_files();
        path = folder.write("page.html", "<p>mine</p>");
        // Set before opening, so the remembered state holds this exact time and the rows can
        // repeat it or step one second past it.
        set_whole_second_time(path, 1700000000);
        open(path);
        c.change(path, folder);
        // The remembered state is passed along with the path; it must have been set by opening the
        // page, as it is dereferenced here without a test.
        const disk_state now = read_disk_state(path, &*page().known_on_disk);
        // A read-only mark is no change of the text: it is reported when the save fails.
        const bool text_change = std::string(c.name) != "made read-only";
        // chmod moves the file's status change time too, so a new status change time alone must
        // not count as changed text. The row is recognised by its name, so renaming it means
        // changing the line above as well.
        EXPECT_EQ(compare_disk_states(*page().known_on_disk, now),
                  text_change ? disk_change::changed : disk_change::none);
        ::chmod(path.c_str(), 0644);
        finish();
    }
}

TEST_F(disk_changes_test, a_deleted_file_is_named_on_activation_and_save_asks_before_writing_it_again) {
    open_page();
    std::filesystem::remove(path);
    // The message offers no choice, just OK: with the file gone there is nothing to reload, and
    // the text stays in the editor.
    ui.answer_message(message_answer::ok);
    testing::check_shown_file_now(*files);
    EXPECT_EQ(last_question(), "page \"one\" & é.html was deleted by another program. Saving it will write it again.");
    EXPECT_TRUE(page().modified_without_save) << "the text is on no disk now";

    ui.answer_message(message_answer::no);
    // The user has already been told, but the save still asks, since writing would bring back a
    // file that somebody removed on purpose or by accident. After No the name must stay free.
    EXPECT_FALSE(files->save_document());
    EXPECT_EQ(last_question(), "page \"one\" & é.html was deleted by another program. Save it again?");
    EXPECT_FALSE(std::filesystem::exists(path));

    ui.answer_message(message_answer::yes);
    EXPECT_TRUE(files->save_document());
    EXPECT_EQ(read_file_bytes(path), "<p>mine</p>");
    // Saved again, the file is the page's once more: the next save asks nothing.
    type_over({0, 0}, "Y");
    EXPECT_TRUE(files->save_document());
    EXPECT_EQ(ui.unanswered(), 0u);
}

TEST_F(disk_changes_test, a_folder_deleted_or_renamed_while_the_page_is_open) {
    open_page();
    // The file still exists, but no longer under the page's path, so the page sees the same thing
    // as a deletion.
    std::filesystem::rename(folder.file("site dir"), folder.file("moved dir"));
    ui.answer_message(message_answer::ok);
    testing::check_shown_file_now(*files);
    EXPECT_NE(last_question().find("was deleted by another program"), std::string::npos);
    // Writing it again where it was fails (the folder is gone) and offers another name.
    ui.answer_message(message_answer::yes).answer_message(message_answer::ok).answer_message(message_answer::no);
    // The three answers are Yes to writing it again, OK to the error and No to another name. The
    // result is false because the text reached no file.
    EXPECT_FALSE(files->save_document());
    EXPECT_EQ(last_question(), "Save under another name?");
    EXPECT_EQ(ui.unanswered(), 0u);
}

TEST_F(disk_changes_test, fifty_open_pages_are_each_checked_when_shown) {
    start_files();
    std::vector<std::string> paths;
    for (int i = 0; i < 50; ++i) {
        paths.push_back(folder.write("p" + std::to_string(i) + ".html", "<p>" + std::to_string(i) + "</p>"));
        open(paths.back());
    }
    // All fifty files change while the last page is in front, so 49 of the changes concern pages
    // that are not shown and must still be found later.
    for (const std::string& p : paths) write_in_place(p, "<p>changed elsewhere</p>");
    // Fifty pages from index 2 on end at 51.
    for (int tab = 2; tab <= 51; ++tab) {
        documents->ebtab_TabClick(tab);
        // Queued after the tab click, one answer for one page: the question is expected from the
        // check of the page just shown, not from the click or for another tab.
        ui.answer_message(message_answer::yes);
        testing::check_shown_file_now(*files);
        EXPECT_EQ(shown_text(), "<p>changed elsewhere</p>") << tab;
    }
    EXPECT_EQ(ui.unanswered(), 0u);
}

// --- Saving

TEST_F(disk_changes_test, a_failed_save_offers_another_name_in_the_page_folder_or_home) {
    open_page();
    type_over({0, 0}, "X");
    ::chmod(path.c_str(), 0444);
    // Outside the page's own folder, so the folder the picker starts in can be told apart from the
    // one chosen.
    const std::string elsewhere = folder.file("copy.html");
    // The answers follow the order of the prompts: OK to the error, Yes to another name, then the
    // file picker.
    ui.answer_message(message_answer::ok).answer_message(message_answer::yes).answer_save(elsewhere);
    EXPECT_TRUE(files->save_document());
    const std::vector<asked_prompt>& asked = ui.asked();
    // Must stop the test on failure, because the indexes below count back from the end and would
    // wrap round on a shorter list.
    ASSERT_GE(asked.size(), 3u);
    EXPECT_NE(asked[asked.size() - 3].text.find("Error while saving file"), std::string::npos);
    EXPECT_EQ(asked[asked.size() - 2].text, "Save under another name?");
    EXPECT_EQ(asked.back().kind, prompt_kind::save_file);
    // The picker starts in the folder of the page and suggests its present name, so the user has
    // to change just the part that stood in the way.
    EXPECT_EQ(asked.back().folder, folder.file("site dir"));
    EXPECT_EQ(asked.back().file_name, "page \"one\" & é.html");
    EXPECT_EQ(read_file_bytes(elsewhere), "X<p>mine</p>");
    EXPECT_EQ(read_file_bytes(path), "<p>mine</p>");
    // From here on the page belongs to the new file. The old one keeps its text, and the next save
    // goes to the new name.
    EXPECT_EQ(page().FILENAME, elsewhere);
    EXPECT_FALSE(page().modified_without_save);

    // No keeps the page modified and its name.
    type_over({0, 0}, "Y");
    ::chmod(elsewhere.c_str(), 0444);
    ui.answer_message(message_answer::ok).answer_message(message_answer::no);
    EXPECT_FALSE(files->save_document());
    EXPECT_TRUE(page().modified_without_save);
    EXPECT_EQ(page().FILENAME, elsewhere);
    EXPECT_EQ(ui.unanswered(), 0u);
}

TEST_F(disk_changes_test, save_as_refreshes_the_dates_only_once_a_name_is_chosen) {
    open_page();
    // An empty answer stands for a cancelled picker. Refreshing the dates before it would have
    // altered a page that is then not saved, so the count must still be 0.
    ui.answer_save(std::nullopt);
    EXPECT_FALSE(files->save_document_as());
    EXPECT_EQ(date_refreshes, 0);
    EXPECT_EQ(shown_text(), "<p>mine</p>");
    ui.answer_save(folder.file("named.html"));
    EXPECT_TRUE(files->save_document_as());
    EXPECT_EQ(date_refreshes, 1);
}

TEST_F(disk_changes_test, undo_back_to_the_saved_text_leaves_the_page_unmodified) {
    open_page();
    type_over({0, 0}, "X");
    // The record for the typed X is pushed by hand: one byte added at 0 and nothing removed, which
    // gives the single undo below a step to take back.
    push_typed_record(*documents, {"X", "", 0, "Keypress X"});
    EXPECT_TRUE(page().modified_without_save);
    undo_last_actions(*documents, 1);
    EXPECT_EQ(shown_text(), "<p>mine</p>");
    // What counts is whether the text equals what the file holds, not whether anything was done
    // since: here undo clears the mark, while undoing a reload sets it.
    EXPECT_FALSE(page().modified_without_save);
    EXPECT_TRUE(documents->close_current_document(false)) << "nothing to ask";
    EXPECT_EQ(ui.unanswered(), 0u);
    EXPECT_TRUE(ui.asked().size() == 1u) << "only the open picker was shown";
}

// Both leftovers have names of the same form, so age alone decides. A temporary newer than the
// program's start may belong to a save still running elsewhere, and removing it would break that
// save.
TEST_F(disk_changes_test, saving_removes_the_temporaries_a_crash_left_and_nothing_else) {
    open_page();
    const std::string stale = folder.write("site dir/.dravik-0123456789abcdef.tmp", "left by a crash");
    const std::string fresh_name = folder.write("site dir/.dravik-fedcba9876543210.tmp", "being written");
    // Moves just the first file's time far into the past; the second keeps the time at which it
    // was written a moment ago.
    set_whole_second_time(stale, 1600000000);
    type_over({0, 0}, "X");
    EXPECT_TRUE(files->save_document());
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh_name)) << "newer than the program's start";
}

// A file open in two tabs (by one name, or by a second hard link): saving one tab is no change
// by another program for the other, which is offered the saved text in words naming both tabs.
TEST_F(disk_changes_test, saving_one_tab_of_a_file_open_twice_offers_the_other_the_saved_text) {
    struct two_tab_case {
        const char* name;
        bool by_a_second_link;
        bool other_modified;
        message_answer answer;
        const char* other_after;
        bool other_modified_after;
    };
    // Yes makes the other tab equal to the file and so unmodified. No leaves its text as it was
    // and marks it modified, even if nothing was typed there, because the file has moved on.
    const two_tab_case cases[] = {
        {"reloaded", false, false, message_answer::yes, "X<p>mine</p>", false},
        {"kept", false, false, message_answer::no, "<p>mine</p>", true},
        {"changed too, reloaded", false, true, message_answer::yes, "X<p>mine</p>", false},
        {"changed too, kept", false, true, message_answer::no, "Y<p>mine</p>", true},
        {"by its second link, reloaded", true, false, message_answer::yes, "X<p>mine</p>", false},
    };
    for (const two_tab_case& c : cases) {
        SCOPED_TRACE(c.name);
        open_page();
        std::string other_name = path;
        if (c.by_a_second_link) {
            other_name = folder.file("site dir/second link.html");
            std::filesystem::remove(other_name);
            // Two names for one file: comparing paths would not reveal that the tabs share it.
            ASSERT_EQ(::link(path.c_str(), other_name.c_str()), 0);
        }
        // Opening the same file again gives it a second tab, index 3, instead of going back to the
        // first.
        open(other_name);
        // Y goes into tab 3, which is in front after opening. Tab 2 is then brought forward for
        // the X, so the two tabs differ from each other and from the file.
        if (c.other_modified) type_over({0, 0}, "Y");
        documents->ebtab_TabClick(2);
        type_over({0, 0}, "X");
        // A single answer is queued, for the question about tab 3; saving tab 2 itself has nothing
        // to ask, as the file is still what it was when opened.
        ui.answer_message(c.answer);
        ASSERT_TRUE(files->save_document());
        EXPECT_EQ(read_file_bytes(path), "X<p>mine</p>");
        ASSERT_EQ(ui.unanswered(), 0u) << "one question";
        const std::string other_caption = std::filesystem::path(other_name).filename().string();
        // Both captions are spelled out because they differ when the second tab was opened by the
        // other link; without it the tab numbers alone tell the two apart.
        EXPECT_EQ(last_question(), other_caption + " is also open in tab 3, which does not hold what tab 2 (" +
                                       std::filesystem::path(path).filename().string() + ") just saved. Reload tab 3" +
                                       (c.other_modified ? " (losing its changes)?" : "?"));
        EXPECT_EQ(documents->current_doc_index(), 2) << "the saved tab stays in front";
        // Checked before switching tabs, so the answer must have been carried out on tab 3 while
        // tab 2 was in front.
        EXPECT_EQ(record(3).modified_without_save, c.other_modified_after);
        documents->ebtab_TabClick(3);
        EXPECT_EQ(shown_text(), c.other_after);
        // Shown, the other tab asks nothing of "another program".
        const std::size_t asked = ui.asked().size();
        testing::check_shown_file_now(*files);
        EXPECT_EQ(ui.asked().size(), asked);
        finish();
        // finish() closes the tabs but leaves the files, and a leftover second name would make a
        // later link() to it fail.
        if (c.by_a_second_link) std::filesystem::remove(other_name);
    }
}

}  // namespace
}  // namespace dravik
