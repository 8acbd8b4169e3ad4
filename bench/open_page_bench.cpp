// File > Open of a large page through the main window, from the bytes on disk to the page in the
// code editor, its shown lines coloured (also one whose charset is declared past its first 1,024
// bytes, a plain ASCII page that declares Windows-1252, which
// is read in its declared charset, and a UTF-7 page of many lines each in a form of its own); and a command's many replacements near the start of a large page,
// through the main window's editor with its edit listeners, where a replacement that moved the
// text after it would cost the whole page each time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <fstream>

#include "bench_window.h"
#include "page_generator.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;

// Where a page is opened: offscreen as most benchmarks; with the accessibility bridge active, as
// under a screen reader (on a display, as scripts/bench runs the *_Accessible_* benchmarks); or
// on such a display without the bridge, their reference.
enum class open_setting { offscreen, accessible, display_reference };

// `text_length`: the bytes of the page as the editor holds it, UTF-8.
void open_page(benchmark::State& state, const std::string& page, std::size_t text_length,
               open_setting setting = open_setting::offscreen) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("page.html")).toStdString();
    std::ofstream(path, std::ios::binary) << page;
    dravik::bench::bench_window bench;
    if (setting == open_setting::accessible && !dravik::bench::accessibility_bridge_active()) {
        state.SkipWithError(dravik::bench::accessibility_bridge_missing);
        return;
    }
    if (setting == open_setting::display_reference && !dravik::bench::on_display_without_bridge()) {
        state.SkipWithError(dravik::bench::display_reference_missing);
        return;
    }
    for (auto _ : state) {
        bench.prompts.answer_open(path);
        bench.window.commands().run("mnuopen_click");
        state.PauseTiming();
        if (bench.editor().length() != text_length) state.SkipWithError("the page did not open whole");
        bench.window.commands().run("mnuclose_click");
        QApplication::processEvents();
        state.ResumeTiming();
    }
    for (const dravik::asked_prompt& asked : bench.prompts.asked())
        if (asked.kind != dravik::prompt_kind::open_file) state.SkipWithError("a message was shown");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void open_page(benchmark::State& state, const std::string& page) { open_page(state, page, page.size()); }

void BM_OpenPage_5MB(benchmark::State& state) { open_page(state, cached_page(5 * one_mb)); }
BENCHMARK(BM_OpenPage_5MB)->Unit(benchmark::kMillisecond);

// The same page with a licence comment of 2 KB before its charset declaration, which then lies
// past the first 1,024 bytes and is found in the head.
void BM_OpenPage_LateDeclaration_5MB(benchmark::State& state) {
    std::string page = cached_page(5 * one_mb);
    const std::size_t declaration = page.find("<meta http-equiv");
    if (declaration == std::string::npos) {
        state.SkipWithError("the page declares no charset");
        return;
    }
    page.insert(declaration, "<!-- " + std::string(2048, 'l') + " -->\r\n");
    open_page(state, page);
}
BENCHMARK(BM_OpenPage_LateDeclaration_5MB)->Unit(benchmark::kMillisecond);

// A minified page, and the same bytes with their line ends, which it should cost no more than.
void BM_OpenPage_OneLine_10MB(benchmark::State& state) {
    open_page(state, dravik::bench::cached_one_line_page(10 * one_mb));
}
BENCHMARK(BM_OpenPage_OneLine_10MB)->Unit(benchmark::kMillisecond);

// A minified page of CJK text, which the fixed-pitch advance does not cover; and the same with the
// accessibility bridge active, which counts the characters of its one line, beside it on a display
// without the bridge.
void BM_OpenPage_OneLineCjk_10MB(benchmark::State& state) {
    open_page(state, dravik::bench::cached_one_line_cjk_page(10 * one_mb));
}
BENCHMARK(BM_OpenPage_OneLineCjk_10MB)->Unit(benchmark::kMillisecond);

void BM_OpenPage_Accessible_OneLineCjk_10MB(benchmark::State& state) {
    const std::string& page = dravik::bench::cached_one_line_cjk_page(10 * one_mb);
    open_page(state, page, page.size(), open_setting::accessible);
}
BENCHMARK(BM_OpenPage_Accessible_OneLineCjk_10MB)->Unit(benchmark::kMillisecond);

void BM_OpenPage_Display_OneLineCjk_10MB(benchmark::State& state) {
    const std::string& page = dravik::bench::cached_one_line_cjk_page(10 * one_mb);
    open_page(state, page, page.size(), open_setting::display_reference);
}
BENCHMARK(BM_OpenPage_Display_OneLineCjk_10MB)->Unit(benchmark::kMillisecond);

void BM_OpenPage_10MB(benchmark::State& state) { open_page(state, cached_page(10 * one_mb)); }
BENCHMARK(BM_OpenPage_10MB)->Unit(benchmark::kMillisecond);

void BM_OpenPage_1MB(benchmark::State& state) { open_page(state, cached_page(one_mb)); }
BENCHMARK(BM_OpenPage_1MB)->Unit(benchmark::kMillisecond);

// With the accessibility bridge active, which must cost no pass over the page of its own; beside
// it, the same page without.
void BM_OpenPage_Accessible_50MB(benchmark::State& state) {
    const std::string& page = cached_page(50 * one_mb);
    open_page(state, page, page.size(), open_setting::accessible);
}
BENCHMARK(BM_OpenPage_Accessible_50MB)->Unit(benchmark::kMillisecond);

void BM_OpenPage_50MB(benchmark::State& state) { open_page(state, cached_page(50 * one_mb)); }
BENCHMARK(BM_OpenPage_50MB)->Unit(benchmark::kMillisecond);

// The generated page with its letters of other scripts made ASCII, under a declaration of
// Windows-1252: bytes that are valid UTF-8 too, read in the declared charset.
void BM_OpenPage_Declared1252_5MB(benchmark::State& state) {
    std::string page = "<meta charset=\"windows-1252\">\r\n" + cached_page(5 * one_mb);
    for (char& byte : page)
        if (static_cast<unsigned char>(byte) >= 0x80) byte = 'a';
    open_page(state, page);
}
BENCHMARK(BM_OpenPage_Declared1252_5MB)->Unit(benchmark::kMillisecond);

// A UTF-7 page of 50,000 lines, each with an "A" written in base64 as a writer may write it,
// which this program would write otherwise: each line is kept in its own form, and read looks
// up the lines kept before it. Beside it, the same page in the forms this program writes.
std::string utf7_lines_page(bool own_forms) {
    std::string page = "<meta charset=\"utf-7\">\r\n";
    for (int n = 0; n < 50000; ++n) page += (own_forms ? "<p>+AEE-" : "<p>A") + std::to_string(n) + "</p>\r\n";
    return page;
}

void BM_OpenPage_OwnFormLines_50k(benchmark::State& state) {
    const std::string page = utf7_lines_page(true);
    open_page(state, page, utf7_lines_page(false).size());
}
BENCHMARK(BM_OpenPage_OwnFormLines_50k)->Unit(benchmark::kMillisecond);

void BM_OpenPage_ConverterFormLines_50k(benchmark::State& state) { open_page(state, utf7_lines_page(false)); }
BENCHMARK(BM_OpenPage_ConverterFormLines_50k)->Unit(benchmark::kMillisecond);

constexpr int replacements = 200;
constexpr std::size_t replaced_length = 20;

void replace_near_start(benchmark::State& state, std::size_t bytes) {
    dravik::bench::bench_window bench;
    bench.new_document(cached_page(bytes));
    dravik::code_editor& editor = bench.editor();
    const std::size_t first = bench.character_at(0.05);
    const std::string replacement(replaced_length, 'r');
    const auto replace_all = [&] {
        for (int n = 0; n < replacements; ++n) {
            // Whole characters, so the text stays UTF-8.
            const std::size_t start = bench.character_start(first + static_cast<std::size_t>(n) * 2 * replaced_length);
            const std::size_t end = bench.character_start(start + replaced_length);
            editor.set_selection({start, end - start});
            editor.replace_selection(replacement);
        }
    };
    // The first edit after a page is loaded scrolls to its place and lets the editor enlarge its
    // buffers, once per page; what is measured is every command after that.
    replace_all();
    for (auto _ : state) replace_all();
    if (editor.bytes_in({bench.character_start(first), replaced_length}) != replacement)
        state.SkipWithError("nothing was replaced");
}

void BM_ReplaceNearStart_50MB(benchmark::State& state) { replace_near_start(state, 50 * one_mb); }
BENCHMARK(BM_ReplaceNearStart_50MB)->Unit(benchmark::kMillisecond);

void BM_ReplaceNearStart_1MB(benchmark::State& state) { replace_near_start(state, one_mb); }
BENCHMARK(BM_ReplaceNearStart_1MB)->Unit(benchmark::kMillisecond);

}  // namespace
