/*
 * Checks both directions a page takes: from bytes on disk to UTF-8 text with a page_encoding, and
 * from those two back to bytes. The page_encoding links the directions, as it carries the charset
 * and the line ends to restore, so tests that read first pass it unchanged to the write. The
 * refusal cases build it by hand instead, to reach states such as a charset the system lacks.
 * Writes are judged by the raw bytes on disk, not by reading the page again with the same code.
 */
#include "shared/page_files.h"

#include <gtest/gtest.h>

#include "shared/text_files.h"
#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;
using namespace std::string_literals;

TEST(page_files, a_page_reads_as_utf8_with_its_encoding_and_writes_back_in_it) {
    temp_folder folder;
    const std::string path = folder.write("old.html", "<p>caf\xE9 cr\xE8me</p>\r\n");
    page_read_result read = read_page_file(path);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.text, "<p>caf\xC3\xA9 cr\xC3\xA8me</p>\r\n");
    EXPECT_EQ(encoding_name(read.encoding), "Windows-1252");

    // Offset 3 is just after "<p>". The arrow is U+2192, 8594 in decimal, so it is saved as the
    // reference &#8594;, while the other inserted letter fits the code page and becomes the single
    // byte E0.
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
    // Offsets in the message count bytes of the text as passed in, with CR LF as two, even when
    // the file gets LF: "<p>" and two line ends put the bad byte at 3 + 4 = 7, not at 5.
    std::string error;
};

class unwritable_pages : public ::testing::TestWithParam<unwritable_case> {};

// The last check means a write may not touch the existing file until the whole text is known to
// convert; emptying it first would lose the old page on a refusal.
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
        unwritable_case{"byte_that_is_no_character_after_line_ends_written_as_lf", "<p>\r\n\r\n\xFF</p>",
                        page_encoding{page_encoding::form::windows_1252, false, "", line_end_style::lf},
                        "the byte 0xFF at offset 7 is no character and cannot be written in Windows-1252"},
        unwritable_case{"utf8_byte_that_is_no_character_after_a_line_end_written_as_lf", "<p>\r\n\xFF</p>",
                        page_encoding{page_encoding::form::utf8, false, "", line_end_style::lf},
                        "the byte 0xFF at offset 5 is no character and cannot be written in UTF-8"},
        unwritable_case{"unknown_charset", "<p>x</p>", page_encoding{page_encoding::form::charset, false, "NO-SUCH-SET"},
                        "the text cannot be written in NO-SUCH-SET: the system knows no such encoding"}),
    testing::case_name{});

// A file opened as the editor opens it (line ends made CR LF), a character typed at its end, and
// saved: the file keeps its line ends when they were all LF, and gets CR LF otherwise.
struct line_end_case {
    std::string name;
    std::string file;
    // Expected to be lf only when the file has line ends and all are LF. One CR LF or lone CR
    // makes it crlf, and so does a file with no line end.
    line_end_style recorded;
    std::string typed;  // UTF-8
    std::string saved;
};

class line_ends_kept : public ::testing::TestWithParam<line_end_case> {};

TEST_P(line_ends_kept, an_opened_page_saves_with_the_line_ends_it_had) {
    const line_end_case& c = GetParam();
    temp_folder folder;
    const std::string path = folder.write("page.html", c.file);
    page_read_result read = read_page_file(path);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.encoding.line_ends, c.recorded);

    const std::string untouched = with_opened_line_ends(read.text);
    ASSERT_TRUE(write_page_file(path, untouched, read.encoding).ok);
    // Other files may change even without an edit: the mixed "a\r\nb\nc" is opened with CR LF
    // throughout and has no LF record to turn it back.
    if (c.recorded == line_end_style::lf) {
        EXPECT_EQ(read_file_bytes(path), c.file) << "byte for byte until edited";
    }

    // Uses the encoding from the first read, as an editor saving twice would. A typed CR LF
    // follows the record too: with lf, "\r\nZ" after "a\nb\n" is saved as "\nZ".
    const file_write_result written = write_page_file(path, untouched + c.typed, read.encoding);
    ASSERT_TRUE(written.ok) << written.error;
    EXPECT_EQ(read_file_bytes(path), c.saved);
}

// U+0D0A is the bytes 0D 0A in UTF-16 BE, and U+0D05 U+010A has them across its two characters
// in UTF-16 LE: neither is a line end.
INSTANTIATE_TEST_SUITE_P(
    page_files, line_ends_kept,
    ::testing::Values(
        line_end_case{"lf", "<p>a</p>\n<p>b</p>\n", line_end_style::lf, "Z", "<p>a</p>\n<p>b</p>\nZ"},
        line_end_case{"crlf", "<p>a</p>\r\n<p>b</p>\r\n", line_end_style::crlf, "Z", "<p>a</p>\r\n<p>b</p>\r\nZ"},
        line_end_case{"mixed", "a\r\nb\nc", line_end_style::crlf, "Z", "a\r\nb\r\ncZ"},
        line_end_case{"lone_cr", "a\rb\n", line_end_style::crlf, "Z", "a\r\nb\r\nZ"},
        line_end_case{"lone_cr_at_the_very_end", "a\nb\r", line_end_style::crlf, "Z", "a\r\nb\r\nZ"},
        line_end_case{"no_line_end", "<p>one</p>", line_end_style::crlf, "Z", "<p>one</p>Z"},
        line_end_case{"empty", "", line_end_style::crlf, "Z", "Z"},
        line_end_case{"lf_with_a_new_line_typed", "a\nb\n", line_end_style::lf, "\r\nZ", "a\nb\n\nZ"},
        line_end_case{"utf16le_lf", "\xFF\xFE" "a\0\n\0\x05\x0D\x0A\x01\n\0"s, line_end_style::lf, "\xC3\xA9",
                      "\xFF\xFE" "a\0\n\0\x05\x0D\x0A\x01\n\0\xE9\0"s},
        line_end_case{"utf16be_lf", "\xFE\xFF" "\0a\0\n\x0D\x0A\0\n"s, line_end_style::lf, "\xC3\xA9",
                      "\xFE\xFF" "\0a\0\n\x0D\x0A\0\n\0\xE9"s},
        line_end_case{"utf8_with_byte_order_mark_lf", "\xEF\xBB\xBF" "a\n", line_end_style::lf, "Z", "\xEF\xBB\xBF" "a\nZ"}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
