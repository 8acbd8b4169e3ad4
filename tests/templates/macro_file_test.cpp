/*
 * Checks that a macro's steps, kept as parallel lists of command names, pasted strings and caret
 * changes, survive being written as marked text lines and read back. Round trips go through
 * macro_file_text and read_macro_file_text and then write once more, because equal bytes show that
 * nothing was lost even where a caret change comes back as text instead of a number. Other checks
 * give handwritten text straight to the reader, to fix what it accepts and which steps it drops.
 */
#include "templates/macro_file.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

// A pasted text with a line break goes under the ESCAPED marker with its breaks spelled out, so
// each value takes exactly one line. An empty text still gets its own empty line.
TEST(macro_file, steps_are_written_as_marked_crlf_lines_and_read_back_equal) {
    const macro_steps steps{{"Clear", "Insert Font"}, {"", "a\r\nb"}, {0, 12}};
    const std::string expected =
        "###QRX_MACRO###COMMAND_NAME\r\nClear\r\n###QRX_MACRO###PASTED_STRING\r\n\r\n"
        "###QRX_MACRO###SELSTART_CHANGE\r\n 0 \r\n"
        "###QRX_MACRO###COMMAND_NAME\r\nInsert Font\r\n###QRX_MACRO###PASTED_STRING_ESCAPED\r\na\\r\\nb\r\n"
        "###QRX_MACRO###SELSTART_CHANGE\r\n 12 \r\n";
    EXPECT_EQ(macro_file_text(steps), expected);
    const macro_steps read = read_macro_file_text(expected);
    EXPECT_EQ(read.macro_command_names, steps.macro_command_names);
    EXPECT_EQ(read.macro_pasted_strings, steps.macro_pasted_strings);
    // Read caret changes are kept as their text and written back as read.
    EXPECT_EQ(read.macro_caret_changes, (std::vector<macro_caret_change>{std::string(" 0 "), std::string(" 12 ")}));
    EXPECT_EQ(macro_file_text(read), expected);
}

TEST(macro_file, texts_survive_writing_and_reading) {
    const macro_steps steps{{"Paste", "Keypress", "Paste", "Make Uppercase"},
                            {"ends with a break\r\n", "|||60|||98", "\r\n\r\n", "caf\xC3\xA9 \xE2\x82\xAC"},
                            {-3, 0, std::string("-3 "), 2147483647}};
    const std::string bytes = macro_file_text(steps);
    // A number is written with a blank behind it and, unless negative, one in front; the minus
    // sign takes that place. The text "-3 " among the steps is written as it stands and so gives
    // the same line.
    EXPECT_NE(bytes.find("\r\n-3 \r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n 2147483647 \r\n"), std::string::npos);
    const macro_steps read = read_macro_file_text(bytes);
    EXPECT_EQ(read.macro_command_names, steps.macro_command_names);
    EXPECT_EQ(read.macro_pasted_strings, steps.macro_pasted_strings);
    EXPECT_EQ(macro_file_text(read), bytes);
    EXPECT_EQ(macro_file_text({}), "") << "an empty macro";
}

// A real backslash followed by n must stay distinct from an escaped line break, as in the text
// that holds both. The second step shows that no break spills into the section after it.
TEST(macro_file, line_breaks_and_backslashes_in_a_pasted_text_come_back_as_they_were) {
    const std::vector<std::string> texts{"a\nb",       "a\rb",         "a\r\nb",     "\n",          "\r",
                                         "\r\r\n\n",   "end\n",        "\\r\n",     "a\\nb\nc",  "\\",
                                         "C:\\dir\\",  "x\\\r\\y", "\\\\\n", "caf\xC3\xA9\r"};
    for (const std::string& text : texts) {
        const macro_steps steps{{"Paste", "Cut"}, {text, "after"}, {0, 1}};
        const std::string bytes = macro_file_text(steps);
        const macro_steps read = read_macro_file_text(bytes);
        EXPECT_EQ(read.macro_pasted_strings, steps.macro_pasted_strings) << bytes;
        EXPECT_EQ(read.macro_command_names, steps.macro_command_names) << bytes;
        EXPECT_EQ(macro_file_text(read), bytes);
    }
}

// Under the plain marker nothing is unescaped, so the backslash and n after one stay two
// characters. The lines are joined with CRLF, which turns the single LF after two into CRLF.
TEST(macro_file, a_file_with_a_pasted_text_across_lines_still_loads) {
    const std::string old_file = "###QRX_MACRO###COMMAND_NAME\r\nPaste\r\n###QRX_MACRO###PASTED_STRING\r\n"
                                 "one\\n\r\ntwo\nthree\r\n###QRX_MACRO###SELSTART_CHANGE\r\n 4 \r\n";
    const macro_steps read = read_macro_file_text(old_file);
    EXPECT_EQ(read.macro_pasted_strings, std::vector<std::string>{"one\\n\r\ntwo\r\nthree"});
    EXPECT_EQ(read.macro_caret_changes, std::vector<macro_caret_change>{std::string(" 4 ")});
}

// A step counts only when its name, pasted text and caret line are all there; an incomplete one is
// dropped whole and the complete steps around it are kept. Markers must match in letter case.
// Bytes that are not valid UTF-8 are read as Windows-1252, so 80 becomes the euro sign.
TEST(macro_file, damaged_and_foreign_files_read_without_harm) {
    struct file_case {
        const char* name;
        std::string bytes;
        macro_steps expected;
    };
    const std::string good = "###QRX_MACRO###COMMAND_NAME\r\nCut\r\n###QRX_MACRO###PASTED_STRING\r\n\r\n"
                             "###QRX_MACRO###SELSTART_CHANGE\r\n 0 \r\n";
    const macro_steps good_steps{{"Cut"}, {""}, {std::string(" 0 ")}};
    const file_case cases[] = {
        {"no markers", "just some text\r\nand more\r\n", {}},
        {"empty file", "", {}},
        {"markers in other letter case",
         "###qrx_macro###COMMAND_NAME\r\nCut\r\n###QRX_MACRO###pasted_string\r\n\r\n", {}},
        {"last step without its caret marker",
         good + "###QRX_MACRO###COMMAND_NAME\r\nPaste\r\n###QRX_MACRO###PASTED_STRING\r\nx\r\n", good_steps},
        {"last step without its caret line",
         good + "###QRX_MACRO###COMMAND_NAME\r\nPaste\r\n###QRX_MACRO###PASTED_STRING\r\nx\r\n"
                "###QRX_MACRO###SELSTART_CHANGE\r\n",
         good_steps},
        {"name as the last line", good + "###QRX_MACRO###COMMAND_NAME\r\n", good_steps},
        {"a step with no name", "###QRX_MACRO###PASTED_STRING\r\nx\r\n###QRX_MACRO###SELSTART_CHANGE\r\n 1 \r\n" + good,
         good_steps},
        {"lines outside the sections and LF line ends",
         "junk\n###QRX_MACRO###COMMAND_NAME\nCut\nmore junk\n###QRX_MACRO###PASTED_STRING\n\n"
         "###QRX_MACRO###SELSTART_CHANGE\n 0 ",
         good_steps},
        {"Windows-1252 text",
         "###QRX_MACRO###COMMAND_NAME\r\nCaf\xE9\r\n###QRX_MACRO###PASTED_STRING\r\n\x80 \xE9\r\n"
         "###QRX_MACRO###SELSTART_CHANGE\r\n 0 \r\n",
         {{"Caf\xC3\xA9"}, {"\xE2\x82\xAC \xC3\xA9"}, {std::string(" 0 ")}}},
    };
    for (const file_case& c : cases) EXPECT_EQ(read_macro_file_text(c.bytes), c.expected) << c.name;

    // A pasted text of several megabytes comes back whole.
    std::string huge(6'000'000, 'x');
    // The line break at the end forces the escaped form, so the large text passes through escaping
    // and unescaping too.
    huge += "\r\n<p>";
    const macro_steps big{{"Paste"}, {huge}, {0}};
    EXPECT_EQ(read_macro_file_text(macro_file_text(big)).macro_pasted_strings, std::vector<std::string>{huge});
}

}  // namespace
}  // namespace dravik
