// Where the code editor places each character of a line: ASCII in the fixed-pitch font it starts
// with (on every platform), other characters, tabs, a proportional font, and a change of font size, always where the
// font itself puts them, however the editor measures the line; and still there after edits that
// the editor lays out again only from the change on, on short lines and on lines longer than it
// lays out at once; and on a line of megabytes in any script, measured only around the caret and
// what is shown, however far apart they are, with positions kept only for what is measured, and
// split into lines of a width as if measured whole.
#include "platform/ui/code_editor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/event_wait.h"
#include "support/named_case.h"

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

// A line laid out to its far end first, which places the text between by each character's own
// advance, then split into lines of a width, which wraps it: it is split where the same line is
// that had nothing estimated.
TEST_F(laid_out_line, a_line_split_after_its_far_end_was_shown_splits_as_if_measured_whole) {
    std::string line;
    while (line.size() < 40000) line += "\xE6\xBC\xA2\xE5\xAD\x97 <b>caf\xC3\xA9</b> ";
    constexpr unsigned int estimated_bytes_message = 2991;
    code_editor never_estimated;
    never_estimated.resize(1600, 400);
    never_estimated.show();
    for (code_editor* split : {&editor, &never_estimated}) {
        split->set_text(line);
        split->viewport()->repaint();
    }
    const long estimated_before = editor.SendScintilla(estimated_bytes_message);
    editor.set_selection({line.size(), 0});
    editor.viewport()->repaint();
    ASSERT_GT(editor.SendScintilla(estimated_bytes_message), estimated_before) << "nothing was estimated";
    for (code_editor* split : {&editor, &never_estimated}) {
        split->SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, 0UL);
        split->SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, static_cast<unsigned long>(line.size()));
        split->SendScintilla(QsciScintillaBase::SCI_LINESSPLIT, 1000UL);
    }
    EXPECT_GT(never_estimated.line_count(), 10U);
    const std::string_view split = editor.text();
    const std::string_view expected = never_estimated.text();
    const auto same = std::mismatch(split.begin(), split.end(), expected.begin(), expected.end()).first - split.begin();
    EXPECT_EQ(static_cast<std::size_t>(same), expected.size()) << "split differently from byte " << same;
    EXPECT_EQ(split.size(), expected.size());
}

// A line of megabytes made of one unit of text in a script, with the usual line end after it.
// The control places the characters inside a run of right-to-left text by where it cut the run
// for measuring, so for such text a stretch measured alone is no measure of where they stand.
// Where the characters neither join nor combine, their own advances add up to the width the font
// gives the line, so what is estimated of it adds up to that too.
struct script_line {
    std::string name;
    std::string unit;
    bool right_to_left = false;
    bool advances_add_up = false;
};

class long_line_in_a_script : public laid_out_line, public ::testing::WithParamInterface<script_line> {
protected:
    // Our build of the control answers, to these messages, how many bytes of text its layouts
    // have measured so far, how many they have estimated (placed by each character's own
    // advance, far from the caret and the view), and how many bytes of positions they hold now.
    static constexpr unsigned int measured_bytes_message = 2990;
    static constexpr unsigned int estimated_bytes_message = 2991;
    static constexpr unsigned int position_bytes_message = 2992;

    long measured_bytes() { return editor.SendScintilla(measured_bytes_message); }
    long estimated_bytes() { return editor.SendScintilla(estimated_bytes_message); }
    long position_bytes() { return editor.SendScintilla(position_bytes_message); }

    // Each character start of `text` from `from` on, and its end.
    static std::vector<std::size_t> character_starts(const std::string& text, std::size_t from) {
        std::vector<std::size_t> starts;
        for (std::size_t i = from; i <= text.size(); ++i)
            if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
        return starts;
    }

    // The stretch of the line from `from` (a unit's start) to its end: each character starts where
    // the same stretch alone, measured whole, starts it, and a click on it puts the caret there.
    void expect_measured_as_alone(const std::string& line, std::size_t from, const std::string& context) {
        code_editor alone;
        alone.resize(1600, 400);
        alone.show();
        alone.set_text(line.substr(from));
        alone.viewport()->repaint();
        const auto alone_x = [&](std::size_t at) {
            return static_cast<double>(alone.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, static_cast<long>(at)));
        };
        const std::vector<std::size_t> starts = character_starts(line, from);
        const long y = editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, static_cast<long>(from)) +
                       editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL) / 2;
        // Where the text area starts in the window, and where the window ends.
        const double text_left = x_at(0) + static_cast<double>(editor.SendScintilla(QsciScintillaBase::SCI_GETXOFFSET));
        const double text_right = editor.viewport()->width();
        int clicked = 0;
        for (std::size_t n = 0; n + 1 < starts.size(); ++n) {
            const std::size_t at = starts[n];
            EXPECT_NEAR(x_at(at) - x_at(from), alone_x(at - from) - alone_x(0), 1.0) << context << " at " << at;
            const double middle = (x_at(at) + x_at(starts[n + 1])) / 2;
            // A mark drawn over the character before it has no place of its own to click.
            if (middle < text_left || middle >= text_right || x_at(starts[n + 1]) - x_at(at) < 2) continue;
            ++clicked;
            EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_CHARPOSITIONFROMPOINTCLOSE, static_cast<unsigned long>(middle), y),
                          static_cast<long>(at))
                    << context << " clicked at " << at;
        }
        EXPECT_GT(clicked, 10) << context << ": too few characters were shown to click on";
    }
};

// Each step: a key or an edit at one end of the line, or a move to the other, then the paint it
// asks for. A step measures a window of some kilobytes; the whole line is two megabytes. Only a
// move to the far end, past what is laid out, estimates the text between; a key estimates nothing.
// The layouts hold positions for the windows they measured, never one for each byte of the line.
// Then a line is added after it, and the caret goes into the middle of what was estimated, which
// is measured there.
TEST_P(long_line_in_a_script, is_measured_only_around_the_caret_and_the_view) {
    std::string line;
    while (line.size() < 2'000'000) line += GetParam().unit;
    editor.set_text(line + "\r\n");
    editor.viewport()->repaint();
    ASSERT_GT(measured_bytes(), 0) << "the control does not count what its layouts measure";
    ASSERT_GT(position_bytes(), 0) << "the control does not count the positions its layouts hold";
    const long positions_held_at_most = 64 * 1024 * static_cast<long>(sizeof(double));
    const auto type = [&](const char* typed) { editor.replace_selection(typed); };
    const auto delete_before_caret = [&] {
        const std::size_t caret = editor.selection().start;
        std::size_t before = caret - 1;
        while ((static_cast<unsigned char>(editor.text()[before]) & 0xC0) == 0x80) --before;
        editor.set_selection({before, caret - before});
        editor.replace_selection("");
    };
    struct step {
        const char* name;
        std::function<void()> act;
        std::size_t caret_after;
        bool to_the_far_end;
    };
    const std::size_t end = line.size();
    const step steps[] = {
        {"End", [&] { QTest::keyClick(&editor, Qt::Key_End); }, end, true},
        {"typed at the end", [&] { type("x"); }, end + 1, false},
        {"deleted at the end", delete_before_caret, end, false},
        {"Home", [&] { QTest::keyClick(&editor, Qt::Key_Home); }, 0, false},
        {"typed at the start", [&] { type("x"); }, 1, false},
        {"deleted at the start", delete_before_caret, 0, false},
        {"End again", [&] { QTest::keyClick(&editor, Qt::Key_End); }, end, true},
        {"a character of the script typed at the end", [&] { type(GetParam().unit.substr(0, GetParam().unit.find(' ')).c_str()); },
         end + GetParam().unit.find(' '), false},
    };
    for (const step& s : steps) {
        const long measured_before = measured_bytes();
        const long estimated_before = estimated_bytes();
        s.act();
        editor.viewport()->repaint();
        x_at(editor.length());  // the line after it, laid out as drawing it does
        EXPECT_EQ(editor.selection().start, s.caret_after) << s.name;
        EXPECT_LT(measured_bytes() - measured_before, 64 * 1024) << s.name;
        if (s.to_the_far_end)
            EXPECT_LE(estimated_bytes() - estimated_before, static_cast<long>(end)) << s.name;
        else
            EXPECT_EQ(estimated_bytes(), estimated_before) << s.name;
        EXPECT_LT(position_bytes(), positions_held_at_most) << s.name;
    }
    const std::string typed(editor.text().substr(0, editor.line_end(0)));
    ASSERT_EQ(typed, line + GetParam().unit.substr(0, GetParam().unit.find(' ')));
    // A line added after it makes the control check the line's layout against its text again.
    editor.set_selection({editor.length(), 0});
    editor.replace_selection("\r\n");
    editor.set_selection({typed.size(), 0});
    editor.viewport()->repaint();
    if (GetParam().advances_add_up) EXPECT_NEAR(x_at(typed.size()) - x_at(0), qt_width(typed), 1.0) << "the line's width";
    if (GetParam().right_to_left) return;
    // Near the caret at the end, in the middle of what End estimated, and at the start.
    expect_measured_as_alone(typed, line.size() - 20 * GetParam().unit.size(), "at the end");
    const std::size_t middle = line.size() / GetParam().unit.size() / 2 * GetParam().unit.size();
    editor.set_selection({middle + 5 * GetParam().unit.size(), 0});
    editor.viewport()->repaint();
    EXPECT_LT(position_bytes(), positions_held_at_most) << "in the middle";
    expect_measured_as_alone(typed.substr(0, middle + 20 * GetParam().unit.size()), middle, "in the middle");
    QTest::keyClick(&editor, Qt::Key_Home);
    editor.viewport()->repaint();
    expect_measured_as_alone(typed.substr(0, 20 * GetParam().unit.size()), 0, "at the start");
}

// A line of megabytes the caret rests on is laid out to its far end between events, so End then
// measures only the window at the end and adds up none of the line; again after an edit at its
// start, which drops its layout from there, once the caret rested on it again. The layout holds
// positions only for windows, as one End made it would.
TEST_P(long_line_in_a_script, is_laid_out_to_its_end_while_the_caret_rests) {
    std::string line;
    while (line.size() < 2'000'000) line += GetParam().unit;
    editor.set_text(line + "\r\n");
    editor.viewport()->repaint();
    const auto laid_out = [&] { return measured_bytes() + estimated_bytes(); };
    const auto rest_then_end = [&](const std::string& after) {
        const long before = laid_out();
        ASSERT_TRUE(testing::wait_until([&] { return laid_out() - before > static_cast<long>(line.size()) - 64 * 1024; }))
            << after << ": the line was not laid out while the caret rested";
        EXPECT_LT(position_bytes(), 64 * 1024 * static_cast<long>(sizeof(double))) << after;
        const long measured_before = measured_bytes();
        const long estimated_before = estimated_bytes();
        QTest::keyClick(&editor, Qt::Key_End);
        editor.viewport()->repaint();
        EXPECT_EQ(editor.selection().start, editor.line_end(0)) << after;
        EXPECT_LT(measured_bytes() - measured_before, 64 * 1024) << after;
        EXPECT_EQ(estimated_bytes(), estimated_before) << after << ": End added up what rest had laid out";
    };
    rest_then_end("opened");
    QTest::keyClick(&editor, Qt::Key_Home);
    editor.replace_selection("x");
    editor.viewport()->repaint();
    rest_then_end("typed at the start");
}

INSTANTIATE_TEST_SUITE_P(
    scripts, long_line_in_a_script,
    ::testing::Values(
        script_line{"cjk", "\xE6\xBC\xA2\xE5\xAD\x97\xE4\xBB\xAE\xE5\x90\x8D\xE4\xBA\xA4\xE3\x81\x98\xE3\x82\x8A\xE6\x96\x87"
                               "\xE3\x81\xAE\xE8\xA6\x8B\xE6\x9C\xAC\xE3\x81\xA7\xE3\x81\x99\xE3\x80\x82 ",
                    false, true},
        script_line{"arabic", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD8\xA8\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85 ", true},
        script_line{"emoji", "\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD \xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB "},
        script_line{"combining_marks", "cafe\xCC\x81 nai\xCC\x88ve man\xCC\x83" "ana "},
        script_line{"mixed", "<p class=\"x\">\xE6\xBC\xA2\xE5\xAD\x97 \xD0\x9A\xD0\xB8\xD1\x80\xD0\xB8\xD0\xBB\xD0\xBB\xD0\xB8\xD1\x86\xD0\xB0 "
                             "\xF0\x9F\x98\x80 e\xCC\x81 &amp;</p> "},
        // A picture's data written into an attribute: printable ASCII in one style, whose runs
        // the estimate adds up at once.
        script_line{"ascii_picture_data", "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg== ",
                    false, true},
        script_line{"mixed_with_right_to_left", "<p>\xE6\xBC\xA2\xE5\xAD\x97 \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xF0\x9F\x98\x80 e\xCC\x81</p> ", true}),
    testing::case_name());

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
