#include "editor/recovery_copies.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "document_fixture.h"
#include "editor/recovery_copy_names.h"
#include "editor/unsaved_pages.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::temp_folder;

TEST(recovery_copies, pages_come_back_as_they_went_whatever_their_names_and_text) {
    temp_folder folder;
    const std::string copies = folder.file("config/dravik/recovery/");
    disk_state read_at;
    read_at.exists = true;
    read_at.device = 2049;
    read_at.inode = 1234567;
    read_at.size = 88;
    read_at.modified = {1700000000, 999999999};
    read_at.content_hash = 0xFEDCBA9876543210ull;
    const std::vector<recovery_page> pages = {
        {"/site/a page \"quoted\" & <x>.html", false, "<p>caf\xC3\xA9</p>\r\n\r\n", read_at},
        {"Untitiled-3.html", true, std::string("NUL \0 and 12 file\n in the text", 31)},
        {"/site/line\nbreak\r\n 10 new\n.html", false, ""},
        {std::string(255, 'n') + ".html", false, std::string(1 << 20, 'x')},
    };
    std::string error;
    ASSERT_TRUE(write_recovery_copies(copies, pages, error)) << error;
    struct stat info {};
    ASSERT_EQ(::stat(copies.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "the pages may be private";
    EXPECT_EQ(read_recovery_copies(copies), pages);

    // A new set replaces this run's old one; a damaged copy is skipped, never half read; copies
    // of the earlier forms, without the file's state or the ending, are still read.
    ASSERT_TRUE(write_recovery_copies(copies, {pages[0]}, error));
    for (const auto& [name, bytes] : {std::pair{"000009.recovery", "dravik recovery copy 1\n99999 file\nshort"},
                                      std::pair{"000010.recovery", "dravik recovery copy 1\n6 new\nU.html<p>old form</p>"},
                                      std::pair{"000011.recovery", "dravik recovery copy 2\n6 new\nread-at none\nV.html<p>2</p>"}})
        ASSERT_EQ(::chmod(folder.write("config/dravik/recovery/" + std::string(name), bytes).c_str(), 0600), 0);
    EXPECT_EQ(read_recovery_copies(copies),
              (std::vector<recovery_page>{{"U.html", true, "<p>old form</p>"}, {"V.html", true, "<p>2</p>"}, pages[0]}));
    remove_own_recovery_copies(copies);
    EXPECT_EQ(read_recovery_copies(copies).size(), 2u) << "only this run's own copies go";
    EXPECT_TRUE(read_recovery_copies(folder.file("none/")).empty());
}

// Copies belong to the run that wrote them: while it runs no other instance offers them, nor
// removes them when it ends; once it has ended they are offered.
TEST(recovery_copies, the_copies_of_a_running_instance_are_its_own_until_it_ends) {
    temp_folder folder;
    const std::string copies = folder.file("recovery/");
    std::string error;
    ASSERT_TRUE(write_recovery_copies(copies, {{"/site/mine.html", false, "<p>mine</p>"}}, error)) << error;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        std::string ignored;
        const bool written = write_recovery_copies(copies, {{"/site/theirs.html", false, "<p>theirs</p>"}}, ignored);
        (void)!::write(ready[1], written ? "1" : "0", 1);
        for (;;) ::pause();
    }
    char written = 0;
    ASSERT_EQ(::read(ready[0], &written, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(written, '1');
    const std::vector<recovery_page> while_it_runs = read_recovery_copies(copies);
    ASSERT_EQ(while_it_runs.size(), 1u);
    EXPECT_EQ(while_it_runs[0].filename, "/site/mine.html");
    // This run ends with nothing unsaved: its own copies go, the other's stay.
    ASSERT_TRUE(write_recovery_copies(copies, {}, error));
    EXPECT_TRUE(read_recovery_copies(copies).empty());
    ::kill(other, SIGKILL);
    ASSERT_EQ(::waitpid(other, nullptr, 0), other);
    const std::vector<recovery_page> once_it_ended = read_recovery_copies(copies);
    ASSERT_EQ(once_it_ended.size(), 1u);
    EXPECT_EQ(once_it_ended[0].text, "<p>theirs</p>");
    // Taken over, it is this run's: renamed, still there until its page is saved or closed.
    std::string taken = take_over_recovery_copy(once_it_ended[0].copy);
    ASSERT_NE(taken, "");
    EXPECT_NE(taken, once_it_ended[0].copy);
    EXPECT_TRUE(std::filesystem::exists(taken));
    remove_recovery_copy(taken);
    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(std::filesystem::is_empty(copies));
}

// A copy beside a page goes where nothing lies: whatever another user put at the name this run
// would take (a link to one of the user's files, a link to nowhere, a pipe, a folder) is passed
// over and left as it was, and nothing is written through it.
TEST(recovery_copies, a_copy_beside_a_page_is_never_written_through_what_lies_at_its_name) {
    temp_folder folder;
    const std::string pub = folder.file("pub/");
    std::filesystem::create_directories(pub);
    ASSERT_EQ(::chmod(pub.c_str(), 01777), 0);
    const std::string users_page = folder.write("www/index.html", "<p>the user's page</p>");
    const std::string taken = pub + ".dravik-" + this_run() + "-";
    std::filesystem::create_symlink(users_page, taken + "0.recovery");
    std::filesystem::create_symlink(folder.file("www/new.html"), taken + "1.recovery");
    ASSERT_EQ(::mkfifo((taken + "2.recovery").c_str(), 0666), 0);
    std::filesystem::create_directory(taken + "3.recovery");
    std::string error;
    const recovery_page page{pub + "page.html", false, "<p>unsaved</p>"};
    ASSERT_TRUE(write_recovery_copies(pub, {page}, error, true)) << error;
    EXPECT_EQ(testing::read_file_bytes(users_page), "<p>the user's page</p>");
    EXPECT_FALSE(std::filesystem::exists(folder.file("www/new.html")));
    EXPECT_TRUE(std::filesystem::is_symlink(taken + "0.recovery"));
    EXPECT_TRUE(std::filesystem::is_fifo(taken + "2.recovery"));
    const std::vector<recovery_page> copies = read_recovery_copies(pub, true);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0], page);
    EXPECT_EQ(copies[0].copy, taken + "4.recovery");
    struct stat info {};
    ASSERT_EQ(::lstat(copies[0].copy.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A run whose copies beside a page could not be removed when it ended (the share did not answer)
// kept newer ones elsewhere: only a copy written by a later ending of the run that holds a copy
// stands for it. The copies of one ending (two tabs of one page) all stay, and so do those a run
// took over from others.
TEST(recovery_copies, only_a_later_ending_of_its_run_stands_for_a_copy_of_a_page) {
    struct copy_row {
        const char* name;        // its file's name: the run that holds it
        const char* ending_run;  // the run whose ending wrote it ("" for an older form)
        long ending;             // when that ending wrote it
        const char* page;
    };
    struct superseding_case {
        const char* what;
        std::vector<copy_row> copies;
        std::vector<std::string> superseded;
    };
    const superseding_case cases[] = {
        {"two tabs of one page, one ending",
         {{"10-1-0", "10-1", 50, "/p.html"}, {"10-1-1", "10-1", 50, "/p.html"}},
         {}},
        {"two tabs of one page and one unchanged, two endings",
         {{".dravik-10-1-0", "10-1", 40, "/p.html"}, {"10-1-3", "10-1", 50, "/p.html"},
          {"10-1-4", "10-1", 50, "/p.html"}, {"10-1-5", "10-1", 50, "/q.html"}},
         {".dravik-10-1-0"}},
        {"taken over from another run, then written by the run's own ending, whatever their clocks",
         {{".dravik-10-1-0", "7-1", 90, "/p.html"}, {"10-1-1", "10-1", 50, "/p.html"}},
         {".dravik-10-1-0"}},
        {"taken over from two other runs",
         {{".dravik-10-1-0", "7-1", 40, "/p.html"}, {".dravik-10-1-1", "8-1", 45, "/p.html"}},
         {}},
        {"of another run",
         {{".dravik-9-1-0", "9-1", 40, "/p.html"}, {"10-1-1", "10-1", 50, "/p.html"}},
         {}},
        {"of an older form, then a later ending",
         {{"10-1-0", "", 0, "/p.html"}, {"10-1-1", "10-1", 50, "/p.html"}},
         {"10-1-0"}},
    };
    for (const superseding_case& test : cases) {
        SCOPED_TRACE(test.what);
        for (const bool reversed : {false, true}) {
            std::vector<recovery_page> pages;
            for (const copy_row& row : test.copies) {
                recovery_page page{row.page, false, std::string("<p>") + row.name + "</p>"};
                page.copy = std::string("/copies/") + row.name + ".recovery";
                page.ending_run = row.ending_run;
                page.ending = {row.ending, 0};
                pages.push_back(page);
            }
            if (reversed) std::reverse(pages.begin(), pages.end());
            const std::size_t all = pages.size();
            std::vector<std::string> superseded;
            for (const recovery_page& page : take_superseded_copies(pages))
                superseded.push_back(std::filesystem::path(page.copy).stem().string());
            std::sort(superseded.begin(), superseded.end());
            EXPECT_EQ(superseded, test.superseded);
            EXPECT_EQ(pages.size() + superseded.size(), all);
        }
    }
}

// What is written is what is read back: the ending that wrote a set is this run's, and one for all.
TEST(recovery_copies, a_set_written_together_carries_one_ending_of_this_run) {
    temp_folder folder;
    std::string error;
    ASSERT_TRUE(write_recovery_copies(folder.file("one/"), {{"/p.html", false, "a"}, {"/p.html", false, "b"}}, error));
    ASSERT_TRUE(write_recovery_copies(folder.file("two/"), {{"/p.html", false, "c"}}, error));
    std::vector<recovery_page> pages = read_recovery_copies(folder.file("one/"));
    for (recovery_page& page : read_recovery_copies(folder.file("two/"))) pages.push_back(std::move(page));
    ASSERT_EQ(pages.size(), 3u);
    for (const recovery_page& page : pages) EXPECT_EQ(page.ending_run, this_run());
    EXPECT_EQ(std::tie(pages[0].ending.tv_sec, pages[0].ending.tv_nsec), std::tie(pages[1].ending.tv_sec, pages[1].ending.tv_nsec));
    const std::vector<recovery_page> superseded = take_superseded_copies(pages);
    ASSERT_EQ(superseded.size(), 2u) << "the later ending's copy stands for both";
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].text, "c");
}

struct unsaved_pages_test : testing::document_fixture {};

TEST_F(unsaved_pages_test, only_modified_pages_are_taken_and_they_reopen_modified_under_their_names) {
    start();  // an untouched untitled page: nothing to recover
    const std::string kept = folder.write("kept.html", "<p>on disk</p>\n");
    clscodewindow with_file;
    with_file.FILENAME = kept;
    documents->add_document("<p>edited</p>\r\n", std::move(with_file));
    type_over({0, 0}, "X");
    clscodewindow saved;
    saved.FILENAME = folder.file("saved.html");
    documents->add_document("<p>saved</p>", std::move(saved));
    new_document("<p>new</p>");
    type_over({0, 0}, "N");
    documents->ebtab_TabClick(3);  // the page shown is not the last one

    const std::vector<recovery_page> pages = unsaved_pages(*documents);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], (recovery_page{kept, false, "X<p>edited</p>\r\n"}));
    EXPECT_EQ(pages[1].text, "N<p>new</p>");
    EXPECT_TRUE(pages[1].new_doc);

    documents->close_all_documents(true);
    reopen_recovered_pages(*documents, pages);
    ASSERT_EQ(documents->code_window_col().size(), 2u);
    EXPECT_EQ(record(1).FILENAME, kept);
    EXPECT_TRUE(record(1).modified_without_save);
    EXPECT_FALSE(record(1).new_doc);
    EXPECT_EQ(record(1).encoding.line_ends, line_end_style::lf) << "the file's own line ends";
    EXPECT_EQ(testing::read_file_bytes(kept), "<p>on disk</p>\n") << "the file is left for the user to save";
    EXPECT_TRUE(record(2).new_doc);
    EXPECT_TRUE(record(2).modified_without_save);
    EXPECT_NE(record(2).FILENAME, "") << record(2).FILENAME;
    EXPECT_EQ(shown.text(), "N<p>new</p>");
}

}  // namespace
}  // namespace dravik
