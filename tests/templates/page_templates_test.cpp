// The user's page templates as files: listing, names that stay in the folder, copying and removing.
#include "templates/page_templates.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;
namespace fs = std::filesystem;

// Two folders apart from each other: program takes the place of the program's data folder, and
// elsewhere holds the pages a template is made from.
struct page_templates : ::testing::Test {
    temp_folder program;
    temp_folder elsewhere;
    // Ends in a slash, so tests add a file name directly. It only names the path; the folder isn't
    // there until something is written in it.
    std::string folder() const { return program.file("basic/templates/"); }
};

TEST_F(page_templates, lists_each_html_file_by_its_whole_name_before_the_ending_sorted) {
    EXPECT_TRUE(list_page_templates(program.path()).empty()) << "a missing folder lists nothing";
    program.write("basic/templates/zeta.html", "z");
    program.write("basic/templates/a.b.html", "ab");
    program.write("basic/templates/a.html", "a");
    program.write("basic/templates/v1.2 caf\xc3\xa9.html", "v");
    program.write("basic/templates/Intro.htm", "i");
    program.write("basic/templates/notes.html.bak", "n");
    program.write("basic/templates/.hidden.html", "h");
    // A folder whose name ends in .html, to show that the ending alone isn't enough.
    fs::create_directories(folder() + "sub.html");
    const std::vector<std::string> listed = list_page_templates(program.path());
    // The order is that of the names without their ending. Sorted as file names, "a.b.html" would
    // come before "a.html", since "b" is less than "h". Only the last ".html" is cut off, so "a.b"
    // keeps its dot.
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "a.b", "v1.2 caf\xc3\xa9", "zeta"}));
    for (const std::string& name : listed) EXPECT_TRUE(fs::is_regular_file(page_template_path(program.path(), name))) << name;
    EXPECT_EQ(page_template_path(program.path(), "a"), folder() + "a.html");
}

TEST_F(page_templates, a_name_never_leads_out_of_the_folder) {
    // The last name needs its length of 3 given: without it the view would end at the NUL and be
    // the valid name "a".
    for (const std::string_view name : {std::string_view(""), std::string_view("."), std::string_view(".."),
                                        std::string_view("../x"), std::string_view("a/b"), std::string_view("/abs"),
                                        std::string_view(".x"), std::string_view("a\0b", 3)}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_FALSE(is_valid_template_name(name));
        // The source is a readable page, so the name is the one reason left for the refusal.
        const std::string source = elsewhere.write("page.html", "<p>x</p>");
        EXPECT_EQ(write_page_template(program.path(), std::string(name), source),
                  "Please insert a valid name for the Template");
    }
    // Two dots inside a name are harmless, as they are no path part of their own.
    for (const char* name : {"intro", "my page", "caf\xc3\xa9", "a..b"}) EXPECT_TRUE(is_valid_template_name(name)) << name;
    // Where "../x" would have landed; the next line looks for the file an empty name would have
    // made.
    EXPECT_FALSE(fs::exists(program.file("basic/x.html")));
    EXPECT_FALSE(fs::exists(program.file("basic/templates/.html")));
    EXPECT_TRUE(list_page_templates(program.path()).empty());
}

TEST_F(page_templates, a_template_is_the_chosen_file_byte_for_byte_and_replaces_one_of_its_name) {
    // The length is given because the text holds a NUL. 16 also takes in the literal's closing
    // NUL, so the bytes end in "x" and a second NUL. The lone E9 isn't valid UTF-8, so a copy that
    // converted text would show.
    const std::string page("<p>caf\xe9</p>\r\n\0x", 16);
    const std::string source = elsewhere.write("page.html", page);
    EXPECT_EQ(write_page_template(program.path(), "intro", source), "");
    EXPECT_EQ(read_file_bytes(folder() + "intro.html"), page);

    // An empty source must still replace the longer page. It's a case of its own because streaming
    // an empty buffer into an ostream sets its fail bit, which would look like a failed write.
    const std::string empty = elsewhere.write("empty.html", "");
    EXPECT_EQ(write_page_template(program.path(), "intro", empty), "");
    EXPECT_TRUE(fs::exists(folder() + "intro.html"));
    EXPECT_EQ(read_file_bytes(folder() + "intro.html"), "");
    EXPECT_EQ(list_page_templates(program.path()), std::vector<std::string>{"intro"});
}

TEST_F(page_templates, an_unreadable_source_or_folder_writes_nothing_and_says_why) {
    EXPECT_EQ(write_page_template(program.path(), "intro", elsewhere.file("gone.html")),
              "Error while opening file : " + elsewhere.file("gone.html") + " No such file or directory");
    EXPECT_FALSE(fs::exists(folder() + "intro.html"));

    program.write("basic/templates/keep.html", "old");
    const std::string source = elsewhere.write("page.html", "new");
    ::chmod(folder().c_str(), 0500);
    // Mode 0500 takes away the owner's right to write, but root may write regardless and the
    // failure wanted here couldn't happen.
    if (::access(folder().c_str(), W_OK) == 0) GTEST_SKIP() << "running with permission to write anywhere";
    // The result is kept and the mode put back before anything is checked, so the folder can be
    // cleaned up even when a check fails.
    const std::string failure = write_page_template(program.path(), "keep", source);
    ::chmod(folder().c_str(), 0700);
    EXPECT_TRUE(failure.starts_with("The template " + folder() + "keep.html could not be written: ")) << failure;
    // The folder is locked, not keep.html, which could still be overwritten in place. The failure
    // therefore rests on the write needing a new entry in the folder, and that is what leaves the
    // old page whole.
    EXPECT_EQ(read_file_bytes(folder() + "keep.html"), "old");
}

TEST_F(page_templates, removing_deletes_the_file_and_one_already_gone_is_no_failure) {
    program.write("basic/templates/intro.html", "x");
    EXPECT_EQ(remove_page_template(program.path(), "intro"), "");
    EXPECT_FALSE(fs::exists(folder() + "intro.html"));
    EXPECT_EQ(remove_page_template(program.path(), "intro"), "");
    program.write("basic/outside.html", "x");
    // From the templates folder this name leads to basic/outside.html. It's passed over without a
    // message, just like a template already gone, and the file stays.
    EXPECT_EQ(remove_page_template(program.path(), "../outside"), "");
    EXPECT_TRUE(fs::exists(program.file("basic/outside.html")));
}

}  // namespace
}  // namespace dravik
