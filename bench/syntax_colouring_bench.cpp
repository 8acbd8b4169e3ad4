// Colouring a large page in the real code editor: the whole text as on opening, against
// QScintilla's own HTML lexer on the same page, and the visible lines after a keystroke, whose
// cost must not grow with the page.
#include <benchmark/benchmark.h>

#include <Qsci/qscilexerhtml.h>

#include <chrono>
#include <memory>

#include "assist/syntax_colouring.h"
#include "page_generator.h"
#include "platform/ui/code_editor.h"
#include "shell/syntax_styles.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;
using clock_type = std::chrono::steady_clock;

// Syntax styles like the shipped ones: every tag coloured, some bold, values in their own colour.
dravik::syntax_style_tables bench_styles() {
    dravik::syntax_style_tables styles;
    for (std::size_t tag = 0; tag < styles.tag_text_colors.size(); ++tag) {
        styles.tag_text_colors[tag] = std::to_string(0x800000 + tag * 0x0103);
        styles.tag_bold[tag] = tag % 7 == 0;
    }
    styles.attr_value_text_color = 0x0000C0;
    return styles;
}

// A shown editor of a usual size holding the page.
struct page_in_editor {
    explicit page_in_editor(std::size_t bytes) {
        editbox.resize(1000, 700);
        editbox.show();
        editbox.set_text(cached_page(bytes));
    }
    dravik::code_editor editbox;
    std::unique_ptr<dravik::tag_dictionary> dictionary = dravik::make_builtin_tag_dictionary();
    dravik::syntax_style_tables styles = bench_styles();
    bool suppress_editor_events = false;
    dravik::syntax_colouring colours{editbox, *dictionary, styles, suppress_editor_events};
};

template <typename colour>
void time_whole_page(benchmark::State& state, dravik::code_editor& editbox, colour&& run) {
    const std::size_t length = editbox.length();
    for (auto _ : state) {
        editbox.set_style({0, length}, dravik::text_styles::plain);  // as freshly opened
        const auto start = clock_type::now();
        run();
        state.SetIterationTime(std::chrono::duration<double>(clock_type::now() - start).count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
}

void BM_ColourWholePage_5MB(benchmark::State& state) {
    page_in_editor page(5 * one_mb);
    const auto length = static_cast<std::ptrdiff_t>(page.editbox.length());
    time_whole_page(state, page.editbox, [&] { page.colours.set_color_syntax_range(0, length); });
    const std::size_t html = page.editbox.text().find("<html>");
    if (page.editbox.style_at(html) != dravik::text_styles::tag(page.dictionary->findtag("html")))
        state.SkipWithError("the page was not coloured");
}
BENCHMARK(BM_ColourWholePage_5MB)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ColourWholePage_QsciLexerHTML_5MB(benchmark::State& state) {
    page_in_editor page(5 * one_mb);
    QsciLexerHTML lexer;
    page.editbox.setLexer(&lexer);
    time_whole_page(state, page.editbox, [&] { page.editbox.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L); });
    if (page.editbox.style_at(page.editbox.text().find("<html>")) == dravik::text_styles::plain)
        state.SkipWithError("the lexer coloured nothing");
}
BENCHMARK(BM_ColourWholePage_QsciLexerHTML_5MB)->UseManualTime()->Unit(benchmark::kMillisecond);

// Keys typed at 95 % of the page, each followed by the colouring of the visible lines; the
// keystrokes alternate between typing a character and taking it back, and only the colouring is
// timed.
void colour_visible_after_key(benchmark::State& state, std::size_t bytes) {
    page_in_editor page(bytes);
    page.colours.set_color_syntax_range(0, static_cast<std::ptrdiff_t>(page.editbox.length()));
    const std::size_t caret = page.editbox.length() * 95 / 100;
    const std::size_t line = page.editbox.line_from_position(caret);
    page.editbox.set_first_visible_line(line > 10 ? line - 10 : 0);
    bool typed = false;
    for (auto _ : state) {
        page.editbox.set_selection({caret, typed ? 1u : 0u});
        page.editbox.replace_selection(typed ? "" : "<");
        typed = !typed;
        const auto start = clock_type::now();
        page.colours.colorize_visible();
        state.SetIterationTime(std::chrono::duration<double>(clock_type::now() - start).count());
    }
    // How far one call reaches: the control's height in twips over the line height in pixels.
    const std::size_t top = page.editbox.first_visible_line();
    const auto lines = static_cast<std::size_t>(15 * page.editbox.view_height() / page.editbox.line_height());
    const std::size_t bottom = std::min(top + lines, page.editbox.line_count() - 1);
    state.counters["lines_reached"] = static_cast<double>(bottom - top + 1);
    state.counters["bytes_reached"] = static_cast<double>(page.editbox.line_end(bottom) - page.editbox.line_start(top));
}

void BM_ColourVisibleAfterKey_5MB(benchmark::State& state) { colour_visible_after_key(state, 5 * one_mb); }
BENCHMARK(BM_ColourVisibleAfterKey_5MB)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ColourVisibleAfterKey_1MB(benchmark::State& state) { colour_visible_after_key(state, one_mb); }
BENCHMARK(BM_ColourVisibleAfterKey_1MB)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
