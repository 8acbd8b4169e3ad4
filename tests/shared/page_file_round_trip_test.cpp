// Hostile pages opened as the editor opens them and saved unedited through the one writer every
// Save, Save As, template and preview copy uses: every byte comes back, at any size.
#include <gtest/gtest.h>

#include <vector>

#include "shared/page_files.h"
#include "shared/text_files.h"
#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using namespace std::string_literals;

// A page is head, body and tail joined, with body used once in the small run and many times in the
// large one. Bytes that must stand at the very start or end of the file therefore go in head or
// tail.
struct hostile_page {
    std::string name;
    std::string head;  // where the page's declaration and its hostile bytes are
    std::string body;  // repeated to make the page large
    // Written once after the last body, so a character cut short here is cut by the end of the
    // file: F0 9F 98 is the first three bytes of a four-byte UTF-8 character.
    std::string tail;
};

// Puts a zero byte after each character, which is UTF-16 LE only for ASCII input: "<p>" becomes 3C
// 00 70 00 3E 00. A page with a byte order mark has to add FF FE itself.
std::string utf16le(std::string_view ascii) {
    std::string out;
    for (const char c : ascii) (out += c) += '\0';
    return out;
}

// Literals holding NUL need the s suffix, since a plain one would end at its first NUL when made a
// std::string. A literal is split where a hex escape would otherwise take in the next letter, as
// in "\x9F" "e".
const hostile_page hostile_pages[] = {
    {"utf8_declared_stray_byte", "<meta charset=\"utf-8\"><p>\xA9", "<p>Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln</p>\n", ""},
    {"utf8_undeclared_stray_byte", "<p>\xA9", "<p>K\xC3\xB6ln</p>\r\n", ""},
    {"ascii_declaring_1252", "<meta charset=\"windows-1252\">", "<p>Prix en &euro;</p>\r\n", ""},
    {"declaring_shift_jis_holding_1252", "<meta charset=\"shift_jis\"><p>caf\xE9</p>", "<p>cr\xE8me</p>\n", ""},
    {"declaration_past_1024_bytes", std::string(1100, ' ') + "<meta charset=\"shift_jis\">", "<p>\xE9</p>\n", ""},
    {"conflicting_declarations", "<meta charset=\"iso-8859-2\"><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">",
     "<p>\xB1\xE6</p>\n", ""},
    {"unknown_charset", "<meta charset=\"x-unknown\">", "<p>\xE9\xC3\xA9</p>\n", ""},
    {"bom_against_declaration", "\xEF\xBB\xBF<meta charset=\"iso-8859-1\">", "<p>\xC3\xA9</p>\n", "\xE9"},
    {"utf8_lone_surrogate", "<meta charset=\"utf-8\">\xED\xA0\x80", "<p>\xE2\x82\xAC</p>\n", ""},
    {"utf8_truncated_at_the_end", "<meta charset=\"utf-8\">", "<p>\xE2\x82\xAC</p>\n", "\xF0\x9F\x98"},
    {"kept_range_character_in_the_file", "<p>\xF4\x8F\xB8\x80\xFF", "<p>\xC3\xA9</p>\n", ""},
    {"iso_2022_jp_stray_escape", "<meta charset=\"iso-2022-jp\">\n<p>\x1B$BF</p>\n\x1B\n", "<p>\x1B$BF|K\\8l\x1B(B</p>\n", "\x1B$B"},
    {"utf7_stray_plus", "<meta charset=\"utf-7\">\n<p>+AOk</p>\n", "<p>a+-b +2D3eAA-</p>\n", "+\xFF"},
    {"shift_jis_ibm_extension_and_stray_byte", "<meta charset=\"shift_jis\"><p>\xEE\xE0\xFB\xFC\x82", "<p>\x82\xA0\x82\xA2</p>\r\n", "\x82"},
    {"euc_jp_truncated", "<meta charset=\"euc-jp\">", "<p>\xA4\xA2</p>\n", "\xA4"},
    {"utf16le_unmarked_crlf", utf16le("<p>"), utf16le("x</p>\r\n"), utf16le("y")},
    {"utf16le_unmarked_lf", utf16le("<p>"), utf16le("x</p>\n"), ""},
    {"utf16_marked_odd_length", "\xFF\xFE" + utf16le("<p>"), utf16le("x</p>\r\n"), "\n"},
    {"nul_bytes", "\0\0"s, "\0\r\n\0\n\0\r"s, ""},
};

class hostile_pages_saved_unedited : public ::testing::TestWithParam<hostile_page> {};

// Only the text is moved out of read, so read.encoding is still there for the write. A failed
// ASSERT leaves this function but not the calling test, so callers make this their last step.
void expect_round_trip(const std::string& bytes) {
    testing::temp_folder folder;
    const std::string path = folder.write("page.html", bytes);
    page_read_result read = read_page_file(path);
    ASSERT_TRUE(read.ok);
    const std::string held = with_opened_line_ends(std::move(read.text));
    ASSERT_TRUE(write_page_file(path, held, read.encoding).ok);
    const file_read_result saved = read_whole_file(path);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.bytes.size(), bytes.size());
    EXPECT_TRUE(saved.bytes == bytes) << "not EXPECT_EQ: a failure would print the whole page";
}

TEST_P(hostile_pages_saved_unedited, come_back_byte_for_byte) {
    const hostile_page& page = GetParam();
    expect_round_trip(page.head + page.body + page.tail);
}

// Pages of 50 MB, one of each way of reading a page: UTF-8 and Windows-1252 by their declaration,
// UTF-8 keeping bytes, UTF-16 told by its NUL bytes, a charset read by lines and one read
// character by character.
class large_hostile_pages_saved_unedited : public ::testing::TestWithParam<hostile_page> {};

TEST_P(large_hostile_pages_saved_unedited, come_back_byte_for_byte_at_50_mb) {
    const hostile_page& page = GetParam();
    std::string bytes = page.head;
    // The loop stops at the first size of 52,428,800 bytes or more, less than one body past it,
    // and the reserve covers that without moving the string. With an empty body the loop would
    // never end.
    bytes.reserve(50 * 1024 * 1024 + page.body.size() + page.tail.size());
    while (bytes.size() < 50 * 1024 * 1024) bytes += page.body;
    expect_round_trip(bytes + page.tail);
}

INSTANTIATE_TEST_SUITE_P(page_files, hostile_pages_saved_unedited, ::testing::ValuesIn(hostile_pages),
                         testing::case_name{});

// Picks rows by name, in table order. A name that matches no row adds nothing and raises no error,
// so a row renamed in the table has to be renamed here too.
std::vector<hostile_page> large_pages() {
    std::vector<hostile_page> pages;
    for (const hostile_page& page : hostile_pages)
        for (const char* name : {"utf8_declared_stray_byte", "ascii_declaring_1252", "utf16le_unmarked_crlf",
                                 "iso_2022_jp_stray_escape", "shift_jis_ibm_extension_and_stray_byte", "nul_bytes"})
            if (page.name == name) pages.push_back(page);
    return pages;
}

INSTANTIATE_TEST_SUITE_P(page_files, large_hostile_pages_saved_unedited, ::testing::ValuesIn(large_pages()),
                         testing::case_name{});

}  // namespace
}  // namespace dravik
