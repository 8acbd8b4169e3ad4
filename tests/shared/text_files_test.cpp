#include "shared/text_files.h"

#include <gtest/gtest.h>

#include "platform/scripted_prompts.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::temp_folder;

TEST(text_files, reads_the_bytes_as_they_are) {
    temp_folder folder;
    const std::string bytes = std::string("caf\xC3\xA9\r\nline\0two\r\n\xFF", 17);
    scripted_prompts ui;
    EXPECT_EQ(read_text_file(ui, folder.write("a.html", bytes)), bytes);
    EXPECT_TRUE(ui.asked().empty());
}

TEST(text_files, an_empty_file_is_no_error) {
    temp_folder folder;
    scripted_prompts ui;
    EXPECT_EQ(read_text_file(ui, folder.write("empty.html", "")), "");
    EXPECT_TRUE(ui.asked().empty());
}

TEST(text_files, failures_are_reported_with_path_and_reason) {
    temp_folder folder;
    struct failure_case {
        std::string path;
        const char* reason;
    };
    const failure_case cases[] = {
        {folder.file("missing.html"), "No such file or directory"},
        {folder.path(), "Is a directory"},
    };
    for (const failure_case& c : cases) {
        SCOPED_TRACE(c.path);
        scripted_prompts ui;
        ui.answer_message(message_answer::ok);
        EXPECT_EQ(read_text_file(ui, c.path), "");
        ASSERT_EQ(ui.asked().size(), 1u);
        EXPECT_EQ(ui.asked()[0].text, "Error while opening file : " + c.path + " " + c.reason);
        EXPECT_EQ(ui.asked()[0].icon, message_icon::warning);
    }
}

TEST(text_files, every_kind_of_line_end_becomes_cr_lf) {
    EXPECT_EQ(with_crlf_line_ends("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(with_crlf_line_ends("\n\n"), "\r\n\r\n");
    EXPECT_EQ(with_crlf_line_ends("\r\r\n"), "\r\n\r\n") << "a lone CR before a CR LF is a line of its own";
    EXPECT_EQ(with_crlf_line_ends("x\r"), "x\r\n");
    EXPECT_EQ(with_crlf_line_ends(""), "");
    EXPECT_EQ(with_crlf_line_ends("caf\xC3\xA9"), "caf\xC3\xA9");
}

}  // namespace
}  // namespace dravik
