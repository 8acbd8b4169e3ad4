/*
 * Checks the text form of a project file and the operations on its semicolon-separated list,
 * without documents or dialogs. The writer makes two CRLF-ended lines; the reader takes them back
 * by cutting a fixed count of characters from each, and answers with either both values or a
 * fault. The list functions treat the text between separators as entries, empty ones included,
 * which is what lets a list be read, searched and shortened without losing its form.
 */
#include "commands/project.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik::testing {
namespace {

TEST(project_file, is_written_as_two_lines_each_ended_by_crlf_with_the_bytes_as_they_are) {
    EXPECT_EQ(project_file_text("", ""), "base=\r\nfiles=\r\n");
    EXPECT_EQ(project_file_text("http://a/\xC3\xA9", "/p/a.html;/p/b.html;"),
              "base=http://a/\xC3\xA9\r\nfiles=/p/a.html;/p/b.html;\r\n");
}

// One input and the whole expected answer. When ok is false, base and list are expected empty, so
// a refused file gives no half-read values.
struct read_case {
    std::string name;
    std::string bytes;
    bool ok;
    std::string base;
    std::string list;
    std::string fault;
};

struct project_file_reading : ::testing::TestWithParam<read_case> {};

TEST_P(project_file_reading, takes_two_lines_and_drops_the_key_words_unchecked) {
    const read_case& c = GetParam();
    const project_file_contents read = read_project_file_text(c.bytes);
    EXPECT_EQ(read.ok, c.ok);
    EXPECT_EQ(read.base_address, c.base);
    EXPECT_EQ(read.file_list, c.list);
    EXPECT_EQ(read.fault, c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    cases, project_file_reading,
    ::testing::Values(
        read_case{"crlf", "base=http://a/\r\nfiles=/p/a.html;\r\n", true, "http://a/", "/p/a.html;", ""},
        read_case{"lone_cr", "base=b\rfiles=x;y\r", true, "b", "x;y", ""},
        read_case{"lone_lf", "base=b\nfiles=x\n", true, "b", "x", ""},
        read_case{"second_line_ends_the_file", "base=b\r\nfiles=x", true, "b", "x", ""},
        read_case{"third_line_ignored", "base=b\r\nfiles=x\r\nmore=1\r\n", true, "b", "x", ""},
        read_case{"empty_entries", "base=\r\nfiles=;;\r\n", true, "", ";;", ""},
        read_case{"key_word_not_compared", "xxxxxhttp://a/\r\nyyyyyy/p/a.html\r\n", true, "http://a/", "/p/a.html", ""},
        read_case{"empty", "", false, "", "", "it has no second line"},
        read_case{"one_line", "base=http://a/\r\n", false, "", "", "it has no second line"},
        read_case{"one_line_without_end", "base=http://a/", false, "", "", "it has no second line"},
        read_case{"short_first_line", "base\r\nfiles=x\r\n", false, "", "", "its first line is shorter than 5 characters"},
        read_case{"short_second_line", "base=b\r\nfiles\r\n", false, "", "", "its second line is shorter than 6 characters"},
        read_case{"binary", std::string("base=b\r\nfiles=\0x\r\n", 18), false, "", "", "it holds binary data"}),
    case_name{});

TEST(project_file_list, entries_keep_their_order_and_the_empty_ones) {
    EXPECT_EQ(file_list_entries(""), (std::vector<std::string_view>{""}));
    // Four separators make five entries, so a list that begins or ends with a separator has an
    // empty entry there.
    EXPECT_EQ(file_list_entries(";a;;b;"), (std::vector<std::string_view>{"", "a", "", "b", ""}));
}

TEST(project_file_list, holds_a_path_only_in_the_same_letter_case) {
    EXPECT_TRUE(file_list_holds("/p/a.html;/p/b.html;", "/p/b.html"));
    EXPECT_FALSE(file_list_holds("/p/a.html;/p/b.html;", "/P/b.html"));
    // A whole entry has to match; the beginning of one is not enough.
    EXPECT_FALSE(file_list_holds("/p/a.html;", "/p/a"));
}

TEST(project_file_list, removing_takes_the_first_equal_entry_and_the_separator_after_it) {
    // No value means that no entry was equal, while an empty string means that the last entry was
    // taken out. An empty path matches an empty entry: "a;;b" less "" becomes "a;b", the entry
    // going with the separator after it. A final entry has none after it, so ";a;b" less b keeps
    // ";a;".
    const struct {
        const char* list;
        const char* path;
        std::optional<std::string> rest;
    } cases[] = {
        {"/p/a.html;/p/b.html;", "/p/a.html", "/p/b.html;"},
        {";/p/a.html;/p/b.html", "/p/b.html", ";/p/a.html;"},
        {"/p/a.html;/p/b.html;/p/a.html;", "/p/a.html", "/p/b.html;/p/a.html;"},
        {"/p/a.html;;/p/b.html", "", "/p/a.html;/p/b.html"},
        {"/p/a.html", "/p/a.html", ""},
        {"/p/a.html;", "/P/a.html", std::nullopt},
        {"/p/a.html;/p/b.html", "", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(file_list_without(c.list, c.path), c.rest) << c.list << " less " << c.path;
}

}  // namespace
}  // namespace dravik::testing
