#include "shared/page_files.h"

#include <gtest/gtest.h>

#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;

TEST(page_files, a_page_reads_as_utf8_with_its_encoding_and_writes_back_in_it) {
    temp_folder folder;
    const std::string path = folder.write("old.html", "<p>caf\xE9 cr\xE8me</p>\r\n");
    page_read_result read = read_page_file(path);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.text, "<p>caf\xC3\xA9 cr\xC3\xA8me</p>\r\n");
    EXPECT_EQ(encoding_name(read.encoding), "Windows-1252");

    read.text.insert(3, "\xC3\xA0 \xE2\x86\x92 ");  // "à → ": the arrow has no byte in the code page
    const file_write_result written = write_page_file(path, read.text, read.encoding);
    ASSERT_TRUE(written.ok) << written.error;
    EXPECT_EQ(read_file_bytes(path), "<p>\xE0 &#8594; caf\xE9 cr\xE8me</p>\r\n");
}

TEST(page_files, a_missing_file_reports_the_system_error) {
    temp_folder folder;
    const page_read_result read = read_page_file(folder.file("none.html"));
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "No such file or directory");
}

struct unwritable_case {
    std::string name;
    std::string text;
    page_encoding encoding;
    std::string error;
};

class unwritable_pages : public ::testing::TestWithParam<unwritable_case> {};

TEST_P(unwritable_pages, a_text_that_cannot_be_written_leaves_the_old_file_whole_and_says_why) {
    const unwritable_case& c = GetParam();
    temp_folder folder;
    const std::string path = folder.write("page.html", "old bytes");
    const file_write_result written = write_page_file(path, c.text, c.encoding);
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.error, c.error);
    EXPECT_EQ(read_file_bytes(path), "old bytes");
}

INSTANTIATE_TEST_SUITE_P(
    page_files, unwritable_pages,
    ::testing::Values(
        unwritable_case{"byte_that_is_no_character", "<p>\xFF</p>", page_encoding{page_encoding::form::windows_1252},
                        "the byte 0xFF at offset 3 is no character and cannot be written in Windows-1252"},
        unwritable_case{"unknown_charset", "<p>x</p>", page_encoding{page_encoding::form::charset, false, "NO-SUCH-SET"},
                        "the text cannot be written in NO-SUCH-SET: the system knows no such encoding"}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
