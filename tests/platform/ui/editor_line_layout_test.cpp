// Where the code editor places each character of a line: ASCII in the fixed-pitch font it starts
// with (on every platform), other characters, tabs, a proportional font, and a change of font size, always where the
// font itself puts them, however the editor measures the line; and still there after edits that
// the editor lays out again only from the change on, on short lines and on lines longer than it
// lays out at once.
#include "platform/ui/code_editor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include <string>

namespace dravik {
namespace {

struct laid_out_line : ::testing::Test {
    laid_out_line() {
        editor.resize(1600, 400);
        editor.show();
    }

    double x_at(std::size_t position) {
        return static_cast<double>(
            editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, static_cast<long>(position)));
    }

    // The width Qt's own layout gives the characters of `text`, in the font of style 0.
    double qt_width(const std::string& text) {
        QFont font(QString::fromUtf8(family()));
        font.setPointSizeF(static_cast<double>(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, 0UL)));
        return QFontMetricsF(font, &editor).horizontalAdvance(QString::fromUtf8(text));
    }

    std::string family() {
        char name[256] = {};
        editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, 0UL, name);
        return name;
    }

    // Every character boundary of the editor's text against Qt's width of the text before it.
    void expect_where_the_font_puts_them(const std::string& line, const std::string& context) {
        const double start = x_at(0);
        for (std::size_t at = 1; at <= line.size(); ++at) {
            if (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) continue;
            EXPECT_NEAR(x_at(at) - start, qt_width(line.substr(0, at)), 1.0) << context << " at " << at;
        }
    }

    code_editor editor;
};

// Each case: the line, and the bytes after which the x position is checked against Qt's width of
// the text before them.
TEST_F(laid_out_line, characters_stand_where_the_font_puts_them) {
    ASSERT_TRUE(QFontInfo(QFont(QString::fromUtf8(family()))).fixedPitch()) << "the editor starts in " << family();
    const std::string lines[] = {
        std::string(400, 'W') + std::string(400, 'i'),
        "<p class=\"x\">a &amp; b</p><!-- ~`!@#$%^&*()_+-={}[]|\\:;'<>,.?/ -->",
        "caf\xC3\xA9 \xE6\xBC\xA2\xE5\xAD\x97 <b>bold</b> \xF0\x9F\x98\x80 end",  // é, two CJK, an emoji
    };
    for (const std::string& line : lines) {
        editor.set_text(line);
        QApplication::processEvents();
        expect_where_the_font_puts_them(line, line);
    }
}

// Each case: the line, laid out whole first, then one replacement in it.
TEST_F(laid_out_line, an_edit_moves_what_follows_it_and_nothing_before) {
    struct edit_case {
        const char* line;
        text_range replaced;
        const char* inserted;
    };
    const edit_case cases[] = {
        {"<p>caf\xC3\xA9</p>", {0, 0}, "x"},                          // typed at the start
        {"<p>caf\xC3\xA9</p>", {17, 0}, "\xE6\xBC\xA2"},             // a CJK character at the end
        {"<p>caf\xC3\xA9</p>", {6, 2}, "e\xF0\x9F\x98\x80"},          // é made "e" and an emoji
        {"\xE6\xBC\xA2\xE5\xAD\x97 <b>", {3, 0}, "wide text"},            // between two CJK characters
        {"0123456789 0123456789", {5, 10}, ""},                       // a deletion
    };
    for (const edit_case& c : cases) {
        editor.set_text(c.line);
        QApplication::processEvents();
        x_at(editor.length());
        editor.set_selection(c.replaced);
        editor.replace_selection(c.inserted);
        QApplication::processEvents();
        expect_where_the_font_puts_them(std::string(editor.text()), std::string(c.line) + " then " + c.inserted);
    }
}

// A line far longer than the editor lays out at once: positions asked for near its start first
// and farther on after (past a million pixels, where positions kept in single precision drift),
// then again after typing at either end.
TEST_F(laid_out_line, a_long_line_is_laid_out_right_however_far_is_asked) {
    std::string line;
    while (line.size() < 200000) line += "<p class=\"x\">caf\xC3\xA9 &amp; b</p> ";
    editor.set_text(line);  // no paint in between: nothing asks for the whole line until the end
    const auto expect_samples = [&](const std::string& text, const char* context) {
        const double start = x_at(0);
        for (std::size_t at : {std::size_t{1}, std::size_t{1000}, std::size_t{70000}, std::size_t{150001}, std::size_t{180000}, std::size_t{195000}, std::size_t{199990}, text.size()}) {
            while ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
            EXPECT_NEAR(x_at(at) - start, qt_width(text.substr(0, at)), 1.0) << context << " at " << at;
        }
    };
    expect_samples(line, "opened");
    editor.set_selection({0, 0});
    editor.replace_selection("x");
    expect_samples(std::string(editor.text()), "typed at the start");
    editor.set_selection({editor.length(), 0});
    editor.replace_selection("\xE6\xBC\xA2");
    expect_samples(std::string(editor.text()), "typed at the end");
}

TEST_F(laid_out_line, a_proportional_font_keeps_its_own_widths) {
    const QString proportional = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    ASSERT_FALSE(QFontInfo(QFont(proportional)).fixedPitch()) << "this system's general font is fixed-pitch";
    editor.SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, 0UL, proportional.toUtf8().constData());
    const std::string line = std::string(50, 'W') + std::string(50, 'i') + " <p>";
    editor.set_text(line);
    QApplication::processEvents();
    const double start = x_at(0);
    EXPECT_GT(x_at(50) - start, 2 * (x_at(100) - x_at(50))) << "W and i took one width";
    for (std::size_t at : {1, 50, 75, 100, 104})
        EXPECT_NEAR(x_at(at) - start, qt_width(line.substr(0, at)), 1.0) << at;
}

TEST_F(laid_out_line, a_new_font_size_moves_every_character) {
    const std::string line(300, 'x');
    editor.set_text(line);
    QApplication::processEvents();
    const double before = x_at(300) - x_at(0);
    editor.SendScintilla(QsciScintillaBase::SCI_STYLESETSIZE, 0UL, 2 * editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, 0UL));
    QApplication::processEvents();
    const double after = x_at(300) - x_at(0);
    EXPECT_GT(after, 1.5 * before);
    EXPECT_NEAR(after, qt_width(line), 1.0);
}

}  // namespace
}  // namespace dravik
