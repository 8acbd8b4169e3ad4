#include "editor/document_information.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::temp_folder;

TEST(document_information, status_follows_the_marks) {
    struct status_case {
        bool modified;
        bool new_doc;
        const char* status;
    } const cases[] = {
        {true, true, "Modified without save"},
        {true, false, "Modified without save"},
        {false, true, "New Document"},
        {false, false, "Not modified"},
    };
    for (const status_case& c : cases) {
        const document_information info = describe_document({"Untitiled-1.html", c.modified, c.new_doc, "", 1});
        EXPECT_EQ(info.status, c.status);
    }
}

TEST(document_information, size_counts_bytes_and_characters_count_characters) {
    // "é" is two bytes, "€" three; a CR LF counts as two characters.
    const std::string text = "<p>\xC3\xA9\xE2\x82\xAC</p>\r\n";
    const document_information info = describe_document({"Untitiled-2.html", true, true, text, 2});
    EXPECT_EQ(info.filename, "Untitiled-2.html");
    EXPECT_EQ(info.file_size, text.size());
    EXPECT_EQ(info.file_size, 14u);
    EXPECT_EQ(info.characters, 11u);
    EXPECT_EQ(info.lines, 2u);
}

// A page whose text now declares another charset is saved in that one: its size and encoding are
// the saved file's.
TEST(document_information, a_retyped_declaration_gives_the_encoding_and_size_save_writes) {
    const std::string text = "<meta charset=\"windows-1251\"><p>\xD0\x96</p>";  // Ж, one byte there
    const document_information info = describe_document({"/tmp/page.html", true, false, text, 1});
    EXPECT_EQ(info.encoding, "WINDOWS-1251");
    EXPECT_EQ(info.file_size, text.size() - 1);
}

TEST(document_information, characters_are_counted_as_the_file_will_hold_them) {
    // An LF file of 134 bytes: the editor holds each of its line ends as CR LF, the file does not.
    std::string file;
    while (file.size() < 123) file += "<p>line</p>\n";
    ASSERT_EQ(file.size(), 132u);
    file += "\xC3\xA9";
    std::string held;
    for (const char c : file) held += c == '\n' ? std::string("\r\n") : std::string(1, c);
    page_encoding lf_file;
    lf_file.line_ends = line_end_style::lf;
    const document_information lf = describe_document({"/tmp/lf.html", false, false, held, 13, lf_file});
    EXPECT_EQ(lf.file_size, 134u);
    EXPECT_EQ(lf.characters, 133u) << "132 ASCII characters and one é";
    const document_information crlf = describe_document({"/tmp/crlf.html", false, false, held, 13});
    EXPECT_EQ(crlf.characters, 133u + 11u) << "a CR LF file keeps both characters of each line end";

    struct count_case {
        const char* text;
        line_end_style ends;
        std::size_t characters;
    };
    const count_case cases[] = {
        {"", line_end_style::lf, 0},         {"\r\n", line_end_style::lf, 1},
        {"\r\n", line_end_style::crlf, 2},   {"\r\r\n\n", line_end_style::lf, 3},
        {"a\r\nb\r\n", line_end_style::lf, 4}, {"\xE2\x82\xAC\r\n", line_end_style::lf, 2},
    };
    for (const count_case& c : cases) EXPECT_EQ(saved_character_count(c.text, c.ends), c.characters) << c.text;
}

TEST(document_information, a_document_with_a_file_shows_the_file_dates) {
    temp_folder folder;
    // A name that is not UTF-8 is asked about by its own bytes too.
    for (const std::string name : {"page.html", "caf\xFF\xE9 page.html"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.write(name, "<p>");
        // 2001-02-03 04:05:06 UTC read last, 2002-03-04 05:06:07 UTC written last.
        const timespec times[2] = {{981173106, 0}, {1015218367, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

        const document_information info = describe_document({path, false, false, "<p>", 1});
        EXPECT_EQ(info.status, "Not modified");
        ASSERT_TRUE(info.dates.has_value());
        EXPECT_EQ(info.dates->last_accessed.toSecsSinceEpoch(), 981173106);
        EXPECT_EQ(info.dates->last_modified.toSecsSinceEpoch(), 1015218367);
        // Not every file system keeps a creation date; when it does, the file was made just now.
        if (info.dates->created.isValid()) {
            EXPECT_LE(std::abs(info.dates->created.secsTo(QDateTime::currentDateTime())), 600);
        }
    }
}

TEST(document_information, a_document_without_a_file_on_disk_has_no_dates) {
    temp_folder folder;
    for (const std::string& name : {std::string("Untitiled-1.html"), folder.file("gone.html"), folder.path(),
                                    std::string()}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(describe_document({name, false, false, "", 1}).dates.has_value());
    }
}

TEST(document_information, dates_read_as_short_date_and_long_time) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const std::string shown = general_date_text(QDateTime(QDate(2001, 2, 3), QTime(16, 5, 6)), us);
    EXPECT_EQ(shown.rfind("2/3/01 4:05:06", 0), 0u) << shown;
    EXPECT_EQ(general_date_text(QDateTime(), us), "");
}

}  // namespace
}  // namespace dravik
