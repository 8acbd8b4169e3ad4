#include "editor/recovery_copies.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "document_fixture.h"
#include "editor/unsaved_pages.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::temp_folder;

TEST(recovery_copies, pages_come_back_as_they_went_whatever_their_names_and_text) {
    temp_folder folder;
    const std::string copies = folder.file("config/dravik/recovery/");
    const std::vector<recovery_page> pages = {
        {"/site/a page \"quoted\" & <x>.html", false, "<p>caf\xC3\xA9</p>\r\n\r\n"},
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

    // A new set replaces the old one; a damaged copy is skipped, never half read.
    ASSERT_TRUE(write_recovery_copies(copies, {pages[0]}, error));
    folder.write("config/dravik/recovery/000009.recovery", "dravik recovery copy 1\n99999 file\nshort");
    EXPECT_EQ(read_recovery_copies(copies), std::vector<recovery_page>{pages[0]});
    remove_recovery_copies(copies);
    EXPECT_TRUE(read_recovery_copies(copies).empty());
    EXPECT_TRUE(read_recovery_copies(folder.file("none/")).empty());
    EXPECT_EQ(recovery_question(3), "Recover 3 unsaved pages?");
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
