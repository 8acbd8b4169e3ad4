// Right-to-left text between markup in the code editor: each run of Arabic or Hebrew is drawn in
// the width its characters take, inside the box the editor gives it, and the markup around it is
// drawn outside that box, on short lines and on a line of megabytes, wherever its view stands.
#include "platform/ui/code_editor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "support/named_case.h"

namespace dravik {
namespace {

// A piece of a line: markup, or a run of right-to-left text (with what may come inside one).
struct piece {
    std::string text;
    bool run = false;
};

struct run_line {
    std::string name;
    std::vector<piece> pieces;
};

// The markup is drawn red, the runs blue (colours as red + 256 × green + 65536 × blue).
constexpr style_number markup_style = text_styles::tag(0);
constexpr style_number run_style = text_styles::attribute_value;
constexpr colour_value red = 0x0000FF;
constexpr colour_value blue = 0xFF0000;

bool reddish(QRgb pixel) { return qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) > 80; }
bool bluish(QRgb pixel) { return qBlue(pixel) - std::max(qRed(pixel), qGreen(pixel)) > 80; }

// A glyph may reach this far past its character's box (its side bearings and antialiasing).
constexpr int glyph_overhang = 2;

class right_to_left_runs : public ::testing::Test {
protected:
    right_to_left_runs() {
        editor.resize(900, 120);
        editor.set_look(markup_style, {red});
        editor.set_look(run_style, {blue});
        editor.show();
    }

    // Loads the line made of `unit` repeated to at least `bytes` bytes, styled, and answers the
    // runs of one unit and the unit's size.
    std::vector<text_range> load(const std::vector<piece>& unit, std::size_t bytes) {
        std::string unit_text;
        std::vector<style_number> unit_styles;
        std::vector<text_range> runs;
        for (const piece& p : unit) {
            if (p.run) runs.push_back({unit_text.size(), p.text.size()});
            unit_text += p.text;
            unit_styles.insert(unit_styles.end(), p.text.size(), p.run ? run_style : markup_style);
        }
        unit_size = unit_text.size();
        std::string line;
        std::vector<style_number> styles;
        line.reserve(bytes + unit_size);
        styles.reserve(bytes + unit_size);
        do {
            line += unit_text;
            styles.insert(styles.end(), unit_styles.begin(), unit_styles.end());
        } while (line.size() < bytes);
        editor.set_text(line);
        editor.set_styles_from(0, styles);
        return runs;
    }

    long send(unsigned int message, unsigned long w = 0, long l = 0) { return editor.SendScintilla(message, w, l); }
    int x_at(std::size_t position) { return static_cast<int>(send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, static_cast<long>(position))); }

    // Draws the editor and checks, in the band of the first line, each run shown in the window
    // (the unit's runs, repeated) against the box from its first character's place to its end's:
    // no markup pixel inside it, no pixel of a run outside every box, and each run shown whole
    // drawn at all.
    void expect_runs_in_their_boxes(const std::vector<text_range>& unit_runs, const std::string& context) {
        const QImage image = editor.viewport()->grab().toImage();
        const int top = static_cast<int>(send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, 0));
        const int bottom = top + static_cast<int>(send(QsciScintillaBase::SCI_TEXTHEIGHT, 0));
        const int middle = (top + bottom) / 2;
        const auto shown_from = static_cast<std::size_t>(send(QsciScintillaBase::SCI_CHARPOSITIONFROMPOINT, 0, middle));
        const auto shown_to = static_cast<std::size_t>(
            send(QsciScintillaBase::SCI_CHARPOSITIONFROMPOINT, static_cast<unsigned long>(image.width()), middle));
        struct box {
            int left;
            int right;
        };
        std::vector<box> boxes;
        std::vector<box> whole;  // runs shown from end to end
        for (std::size_t unit_start = shown_from / unit_size * unit_size; unit_start <= shown_to; unit_start += unit_size)
            for (const text_range& run : unit_runs) {
                const std::size_t start = unit_start + run.start;
                if (start > editor.length() || start > shown_to + unit_size) continue;
                const box b{x_at(start), x_at(std::min(start + run.length, editor.length()))};
                ASSERT_LE(b.left, b.right) << context << ": the run at " << start << " ends before it starts";
                boxes.push_back(b);
                if (b.left >= 0 && b.right <= image.width()) whole.push_back(b);
            }
        ASSERT_FALSE(whole.empty()) << context << ": no run is shown whole";
        std::vector<int> run_pixels(whole.size());
        int markup_inside = 0;
        int run_outside = 0;
        for (int y = top; y < bottom && y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const auto inside = [&](int grown) {
                    return std::any_of(boxes.begin(), boxes.end(),
                                       [&](const box& b) { return x >= b.left - grown && x < b.right + grown; });
                };
                if (reddish(pixel) && inside(-glyph_overhang)) ++markup_inside;
                if (bluish(pixel) && !inside(glyph_overhang)) ++run_outside;
                if (bluish(pixel))
                    for (std::size_t n = 0; n < whole.size(); ++n)
                        if (x >= whole[n].left && x < whole[n].right) ++run_pixels[n];
            }
        EXPECT_EQ(markup_inside, 0) << context << ": markup drawn inside a run's box";
        EXPECT_EQ(run_outside, 0) << context << ": a run drawn outside its box";
        for (std::size_t n = 0; n < whole.size(); ++n)
            EXPECT_GT(run_pixels[n], 20) << context << ": the run at x " << whole[n].left << " is not drawn";
    }

    code_editor editor;
    std::size_t unit_size = 1;
};

// Arabic and Hebrew runs with what comes inside runs on pages: spaces, European and Arabic-Indic
// digits, brackets, marks over the letters, a right-to-left mark, Latin words and an emoji; with
// markup, an entity and an attribute's quotes around them.
const run_line run_lines[] = {
    {"arabic_before_markup", {{"<p>"}, {"\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 ", true}, {"<b>1</b> end</p>"}}},
    {"hebrew_before_markup", {{"<p>"}, {"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD ", true}, {"<b>1</b> end</p>"}}},
    {"digits_in_an_attribute_value", {{"<a title=\""}, {"\u0645\u0631\u062D\u0628\u0627 123 \u0661\u0662\u0663", true}, {"\">x</a>"}}},
    {"hebrew_points_and_brackets", {{"<li>"}, {"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD (\u05D0) [\u05D1]", true}, {"</li>"}}},
    {"runs_around_an_entity", {{"<p>"}, {"\u0645\u0631\u062D\u0628\u0627", true}, {"&amp;"}, {"\u05E9\u05DC\u05D5\u05DD", true}, {"</p>"}}},
    {"a_right_to_left_mark_inside", {{"<p>"}, {"\u0645\u0631\u062D\u0628\u0627\u200F\u0639\u0627\u0644\u0645", true}, {"</p>"}}},
    {"latin_and_emoji_inside", {{"<td>"}, {"abc \u0645\u0631\u062D\u0628\u0627 \U0001F600 \u05E9\u05DC\u05D5\u05DD def", true}, {"</td>"}}},
};

class right_to_left_short_line : public right_to_left_runs, public ::testing::WithParamInterface<run_line> {};

TEST_P(right_to_left_short_line, keeps_each_run_in_its_box) {
    const std::vector<text_range> runs = load(GetParam().pieces, 1);
    expect_runs_in_their_boxes(runs, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(lines, right_to_left_short_line, ::testing::ValuesIn(run_lines), testing::case_name());

// The same runs, all of them in one unit, repeated to a line of 10 MB. The view stands at the
// line's start, at its end (after End, which places the text between by estimate), and in the
// middle of what End estimated.
TEST_F(right_to_left_runs, a_line_of_megabytes_keeps_each_run_in_its_box_wherever_it_is_shown) {
    std::vector<piece> unit;
    for (const run_line& line : run_lines) {
        unit.insert(unit.end(), line.pieces.begin(), line.pieces.end());
        unit.push_back({" "});
    }
    const std::vector<text_range> runs = load(unit, 10'000'000);
    const std::size_t length = editor.length();
    editor.viewport()->repaint();
    expect_runs_in_their_boxes(runs, "at the start");
    QTest::keyClick(&editor, Qt::Key_End);
    ASSERT_EQ(editor.selection().start, length);
    expect_runs_in_their_boxes(runs, "at the end");
    editor.set_selection({length / 2 / unit_size * unit_size, 0});
    expect_runs_in_their_boxes(runs, "in the middle");
}

}  // namespace
}  // namespace dravik
