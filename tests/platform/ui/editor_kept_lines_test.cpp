// Replacing a range of the code editor's text by text with as many line ends (a Replace All over
// a page, one match on each line): the text, the start of every line, the markers and line states
// that stay on their lines, and the control's own undo and redo, byte for byte; and replacements
// that change the lines, which must come out as right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/code_editor.h"

namespace dravik {
namespace {

// The start of every line of `text`, counted from its bytes: after LF, after CR not before LF.
std::vector<std::size_t> line_starts_of(const std::string& text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')))
            starts.push_back(at + 1);
    }
    return starts;
}

struct replaced_range {
    const char* name;
    std::string page;
    std::size_t start;
    std::size_t length;  // std::string::npos: to the end of the page
    std::string replacement;
    bool lines_stay;  // every line of the page is still a line of the result, holding its marker
};

struct kept_lines : ::testing::Test {
    static constexpr int marker = 1;

    std::size_t send(unsigned int message, unsigned long w = 0, long l = 0) {
        return static_cast<std::size_t>(editor.SendScintilla(message, w, l));
    }

    std::string text() { return std::string(editor.text()); }

    void expect_lines_of(const std::string& expected, const std::string& context) {
        ASSERT_EQ(text(), expected) << context;
        const std::vector<std::size_t> starts = line_starts_of(expected);
        ASSERT_EQ(editor.line_count(), starts.size()) << context;
        for (std::size_t line = 0; line < starts.size(); ++line)
            EXPECT_EQ(editor.line_start(line), starts[line]) << context << ", line " << line;
    }

    code_editor editor;
};

TEST_F(kept_lines, a_replacement_keeps_or_remakes_every_line_and_undoes_byte_for_byte) {
    std::string one_per_line;
    for (int n = 0; n < 2000; ++n) one_per_line += "a\r\n";
    std::string replaced_per_line = one_per_line.substr(0, one_per_line.size() - 2);
    for (char& c : replaced_per_line)
        if (c == 'a') c = 'b';
    const replaced_range cases[] = {
        {"same line ends, LF", "a\nb\nc\nd\n", 0, 7, "w\nx\ny\nz", true},
        {"longer lines, CR LF", "<p>a</p>\r\n<p>b</p>\r\n<p>c</p>\r\n", 3, 21, "AAA</p>\r\n<p>BBB</p>\r\n<p>CCC",
         true},
        {"shorter lines, CR", "one\rtwo\rthree\rfour", 0, 14, "1\r2\r3\r", true},
        {"mixed line ends in the same order", "a\r\nb\nc\rd\r\ne", 0, 11, "aa\r\nbb\ncc\rdd\r\nee", true},
        {"LF becomes CR LF", "a\nb\nc\n", 0, 5, "x\r\ny\r\nz", true},
        {"a match on each line", one_per_line, 0, one_per_line.size() - 2, replaced_per_line, true},
        {"the whole page", "x\ny\nz\n", 0, std::string::npos, "1\n2\n3\n", true},
        {"one at the end", "head\nmiddle\ntail", 5, std::string::npos, "MID\nTAIL", true},
        {"UTF-8 text", "\xc3\xa9t\xc3\xa9\n\xe2\x82\xac\n\xf0\x9d\x84\x9e\n", 0, 12,
         "\xc3\xbc\n\xe2\x9c\x93\xe2\x9c\x93\n\xf0\x9d\x84\x9e\xf0\x9d\x84\x9e", true},
        {"fewer line ends", "a\nb\nc\nd\n", 0, 7, "w x\ny z", false},
        {"more line ends", "a\nb\nc\n", 0, 3, "1\n2\n3\n4", false},
        {"a start splitting CR LF", "a\r\nb\r\nc\r\n", 2, 3, "\nB\r", false},
        {"an end splitting CR LF", "a\r\nb\r\nc\r\n", 0, 5, "A\r\nB\r", false},
        {"a replacement ending in CR before other text", "a\nb\nc", 0, 4, "x\ry\r", true},
    };
    for (const replaced_range& c : cases) {
        const std::size_t length = c.length == std::string::npos ? c.page.size() - c.start : c.length;
        const std::string expected = std::string(c.page).replace(c.start, length, c.replacement);
        editor.set_text(c.page);
        const std::size_t lines = editor.line_count();
        for (std::size_t line = 0; line < lines; ++line) {
            send(QsciScintillaBase::SCI_MARKERADD, line, marker);
            send(QsciScintillaBase::SCI_SETLINESTATE, line, static_cast<long>(line + 100));
        }
        send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1);
        send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);

        editor.replace_in_place({c.start, length}, c.replacement);

        expect_lines_of(expected, c.name);
        if (c.lines_stay) {
            for (std::size_t line = 0; line < lines; ++line) {
                EXPECT_TRUE(send(QsciScintillaBase::SCI_MARKERGET, line) & (1U << marker)) << c.name << ", line " << line;
                EXPECT_EQ(send(QsciScintillaBase::SCI_GETLINESTATE, line), line + 100) << c.name << ", line " << line;
            }
        }
        send(QsciScintillaBase::SCI_UNDO);
        expect_lines_of(c.page, std::string(c.name) + " undone");
        send(QsciScintillaBase::SCI_REDO);
        expect_lines_of(expected, std::string(c.name) + " redone");
        send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0);
        send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
        send(QsciScintillaBase::SCI_MARKERDELETEALL, static_cast<unsigned long>(-1));
    }
}

// The control tells its listeners of a replacement that keeps the lines, as of any other.
TEST_F(kept_lines, a_replacement_keeping_the_lines_reaches_the_listeners_once) {
    editor.set_text("a\nb\nc\n");
    int changes = 0;
    editor.add_change_listener([&] { ++changes; });
    editor.replace_in_place({0, 5}, "x\ny\nz");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(text(), "x\ny\nz\n");
}

}  // namespace
}  // namespace dravik
