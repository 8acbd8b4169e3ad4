// One typed character through the whole key pipeline of the main window's code editor, in the
// code view and in the code-and-preview view (key-down,
// key-press, the editor's typing, change, key-up, with the undo step, typing colour, gutter and
// caret status wired as the program wires them), at 95 % of a large page, where a per-key cost
// that grows with the caret's offset shows most, and near the start, where one that grows with the
// text after the caret does; at both ends of a one-line page; and at the end of the text of
// one-line pages in other scripts. Reports the median and the worst of
// 1,000 keys, in wall time and in the thread's processor time (which a busy machine does not inflate). The
// recording variant runs the same keys with a macro being recorded: one typing step of 1,000 keys. The
// accessible variants run them on a display with the accessibility layer active, as under a screen
// reader, the display variant on such a display without it. Beside them, the first End key on a
// freshly opened one-line page of CJK text, which lays out the line to its far end, and again after
// the caret comes back to the line from another, at once and after a pause on it, against the same
// End on the same text with line ends; and End, BackSpace and Left at the end of a line that is
// one long attribute value.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench_window.h"
#include "page_generator.h"
#include "platform/ui/code_editor.h"
#include "templates/ui/macro_commands.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;
using clock_type = std::chrono::steady_clock;

constexpr int keys_per_run = 1000;

double thread_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double median(std::vector<double>& sorted) { return sorted[sorted.size() / 2]; }

// The line the keys of the pages compared with the 1 MB page are typed at the end of: a key costs
// what its line and the tags around it cost, so pages compared for a cost that grows with the
// page must have their keys on the same line. A row's end, which every table of the generated
// pages has many of.
constexpr std::string_view compared_line = "\t</tr>";

// The end of the first `compared_line` at or after `fraction` of `page` (npos: none).
std::size_t end_of_compared_line(const std::string& page, double fraction) {
    const std::string wanted = "\n" + std::string(compared_line) + "\r\n";
    const std::size_t found = page.find(wanted, static_cast<std::size_t>(static_cast<double>(page.size()) * fraction));
    return found == std::string::npos ? found : found + 1 + compared_line.size();
}

// Where the keys go: a fraction of the page; the end of the first `compared_line` after 95 % of the
// page; or, with `on_line_of_1mb_key`, the place in the first megabyte (which every generated page
// shares) where the 1 MB page's keys go, so that the same line on a larger page shows a cost that
// grows with the text after the caret, and nothing else.
struct caret_place {
    caret_place(double at) : fraction(at) {}  // implicit: most benchmarks give a fraction
    static caret_place on_compared_line() {
        caret_place place(0.0);
        place.compared = true;
        return place;
    }
    static caret_place on_line_of_the_1mb_key() {
        caret_place place(0.0);
        place.on_line_of_1mb_key = true;
        return place;
    }
    // At the end of the first line: on a one-line page with a final line end, the end of its text.
    static caret_place end_of_the_first_line() {
        caret_place place(0.0);
        place.end_of_first_line = true;
        return place;
    }
    double fraction;
    bool compared = false;
    bool on_line_of_1mb_key = false;
    bool end_of_first_line = false;
};

// The processor time of the thread and the wall time of one key through the editor.
struct key_cost {
    double wall = 0;
    double processor = 0;
};

// The caret put at the start of `line` and shown; answers the line's start and end.
std::pair<std::size_t, std::size_t> caret_to_line_start(dravik::code_editor& editbox, std::size_t line) {
    const std::size_t start = editbox.line_start(line);
    editbox.set_selection({start, 0});
    QApplication::processEvents();
    return {start, editbox.line_end(line)};
}

// A user's pause with the caret on a line of `line_bytes`: events run until the control has laid the
// line out to its far end in idle time (its counts of bytes laid out grew by the line's length,
// less one piece) and the editor has counted its characters to there, or a minute has passed.
// Gives the seconds it took.
double pause_on_line(dravik::code_editor& editbox, std::size_t line_bytes) {
    constexpr unsigned int measured_bytes_message = 2990;
    constexpr unsigned int estimated_bytes_message = 2991;
    constexpr std::size_t piece = 0x40000;
    const auto laid_out = [&editbox] {
        return static_cast<std::size_t>(editbox.SendScintilla(measured_bytes_message) +
                                        editbox.SendScintilla(estimated_bytes_message));
    };
    const std::size_t before = laid_out();
    const auto start = clock_type::now();
    while ((laid_out() - before + piece < line_bytes || !editbox.resting_count_done()) &&
           clock_type::now() - start < std::chrono::minutes(1))
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return std::chrono::duration<double>(clock_type::now() - start).count();
}

// The repaint the key asked for comes after the key's time; with `until_shown` within it, with all
// that answers the caret's move there (the caret's place for a screen reader, the status bar), as
// the user waits for it.
key_cost timed_key(dravik::code_editor& editbox, Qt::Key key, const QString& text = {}, bool until_shown = false) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    const double processor_start = thread_seconds();
    const auto start = clock_type::now();
    QApplication::sendEvent(&editbox, &press);
    QApplication::sendEvent(&editbox, &release);
    if (until_shown) QApplication::processEvents();
    const key_cost cost{std::chrono::duration<double>(clock_type::now() - start).count(), thread_seconds() - processor_start};
    QApplication::processEvents();
    return cost;
}

// What the page is and how the keys reach it, besides its size.
struct key_setting {
    bool recording = false;
    const char* view_command = "";  // lays out the view the keys are typed in ("" for the code view)
    bool one_line = false;
    bool ascii = false;
    const dravik::bench::script* text_script = nullptr;  // a one-line page of text in that script
    // The accessibility bridge active, as under a screen reader; or, with `display_reference`, on
    // a display as the accessible variants but without the bridge: the same keys without a screen
    // reader.
    bool accessible = false;
    bool display_reference = false;
};

void key_pipeline(benchmark::State& state, std::size_t bytes, caret_place place, key_setting setting = {}) {
    dravik::bench::bench_window bench;
    if (setting.accessible && !dravik::bench::accessibility_bridge_active()) {
        state.SkipWithError(dravik::bench::accessibility_bridge_missing);
        return;
    }
    if (setting.display_reference && !dravik::bench::on_display_without_bridge()) {
        state.SkipWithError(dravik::bench::display_reference_missing);
        return;
    }
    std::string page = setting.text_script ? dravik::bench::cached_one_line_page_in(*setting.text_script, bytes)
                       : setting.one_line   ? dravik::bench::cached_one_line_page(bytes)
                                            : cached_page(bytes);
    if (setting.ascii)
        for (char& byte : page)
            if (static_cast<unsigned char>(byte) >= 0x80) byte = 'a';
    bench.new_document(page);
    if (*setting.view_command) bench.window.commands().run(setting.view_command);
    dravik::code_editor& editbox = bench.editor();
    const std::size_t caret = place.compared             ? end_of_compared_line(page, 0.95)
                              : place.on_line_of_1mb_key ? end_of_compared_line(cached_page(one_mb), 0.95)
                              : place.end_of_first_line  ? editbox.line_end(0)
                                                         : bench.character_at(place.fraction);
    if (caret == std::string::npos || caret > page.size()) {
        state.SkipWithError("the page has no line to type on");
        return;
    }
    editbox.set_selection({caret, 0});
    if (setting.recording) bench.window.commands().run("mnucomrecord_click");
    QApplication::processEvents();

    std::vector<double> wall;
    std::vector<double> processor;
    for (auto _ : state) {
        wall.clear();
        processor.clear();
        for (int n = 0; n < keys_per_run; ++n) {
            const key_cost cost = timed_key(editbox, Qt::Key_X, QStringLiteral("x"));
            wall.push_back(cost.wall);
            processor.push_back(cost.processor);
        }
        std::sort(wall.begin(), wall.end());
        std::sort(processor.begin(), processor.end());
        state.SetIterationTime(median(wall));
    }
    if (editbox.length() != page.size() + static_cast<std::size_t>(keys_per_run) || !bench.prompts.asked().empty())
        state.SkipWithError("the keys did not all type");
    const dravik::macro_recorder& macro = bench.window.macros().recorder();
    if (setting.recording && (macro.step_count() != 1 || macro.macro_pasted_strings[0].size() != keys_per_run * 6))
        state.SkipWithError("the keys were not all recorded as one typing step");
    state.counters["median_ms"] = median(wall) * 1e3;
    state.counters["worst_ms"] = wall.back() * 1e3;
    state.counters["median_cpu_ms"] = median(processor) * 1e3;
    state.counters["worst_cpu_ms"] = processor.back() * 1e3;
    state.counters["keys"] = static_cast<double>(wall.size());
    state.counters["caret_offset"] = static_cast<double>(caret);
}

void BM_KeyPipeline_5MB(benchmark::State& state) { key_pipeline(state, 5 * one_mb, 0.95); }
BENCHMARK(BM_KeyPipeline_5MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyPipelineRecording_5MB(benchmark::State& state) { key_pipeline(state, 5 * one_mb, 0.95, {.recording = true}); }
BENCHMARK(BM_KeyPipelineRecording_5MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A minified page: the whole page on one line, the key at its end.
void BM_KeyPipeline_OneLine_10MB(benchmark::State& state) { key_pipeline(state, 10 * one_mb, 1.0, {.one_line = true}); }
BENCHMARK(BM_KeyPipeline_OneLine_10MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A minified page in plain ASCII, as most are: the letters of other scripts made "a".
void BM_KeyPipeline_OneLineAscii_10MB(benchmark::State& state) {
    key_pipeline(state, 10 * one_mb, 1.0, {.one_line = true, .ascii = true});
}
BENCHMARK(BM_KeyPipeline_OneLineAscii_10MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same page with the key at its start, where all the line comes after the caret.
void BM_KeyPipeline_OneLine_Start_10MB(benchmark::State& state) {
    key_pipeline(state, 10 * one_mb, 0.0, {.one_line = true});
}
BENCHMARK(BM_KeyPipeline_OneLine_Start_10MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Minified pages of text in other scripts, which the fixed-pitch advance does not cover, the key
// at the end of their text (before the final line end).
void one_line_in(benchmark::State& state, dravik::bench::script text) {
    key_pipeline(state, 10 * one_mb, caret_place::end_of_the_first_line(), {.text_script = &text});
}

void BM_KeyPipeline_OneLineCjk_10MB(benchmark::State& state) { one_line_in(state, dravik::bench::script::cjk); }
BENCHMARK(BM_KeyPipeline_OneLineCjk_10MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyPipeline_OneLineArabic_10MB(benchmark::State& state) { one_line_in(state, dravik::bench::script::arabic); }
BENCHMARK(BM_KeyPipeline_OneLineArabic_10MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyPipeline_OneLineEmoji_10MB(benchmark::State& state) { one_line_in(state, dravik::bench::script::emoji); }
BENCHMARK(BM_KeyPipeline_OneLineEmoji_10MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyPipeline_OneLineCombiningMarks_10MB(benchmark::State& state) {
    one_line_in(state, dravik::bench::script::combining_marks);
}
BENCHMARK(BM_KeyPipeline_OneLineCombiningMarks_10MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The CJK page with a line end after every `sentences_per_line` of its sentences (0: none, one line
// with the usual final line end). End is pressed at the start of a line in the page's middle, on a
// freshly opened page, then again after the caret went to the next line and came back, and again
// so with a pause on the line before it: with line ends, what the same key costs on a line of
// ordinary length.
void key_end(benchmark::State& state, int sentences_per_line) {
    std::string page = dravik::bench::cached_one_line_cjk_page(10 * one_mb);
    if (sentences_per_line > 0) {
        const std::string full_stop = "\u3002";
        std::string with_line_ends;
        with_line_ends.reserve(page.size() + page.size() / 256);
        std::size_t from = 0;
        int sentences = 0;
        for (std::size_t found = page.find(full_stop); found != std::string::npos; found = page.find(full_stop, from)) {
            with_line_ends.append(page, from, found + full_stop.size() - from);
            from = found + full_stop.size();
            if (++sentences % sentences_per_line == 0) with_line_ends += "\r\n";
        }
        with_line_ends.append(page, from, std::string::npos);
        page = std::move(with_line_ends);
    }
    dravik::bench::bench_window bench;
    bench.new_document(page);
    dravik::code_editor& editbox = bench.editor();
    const auto [line_start, line_end] = caret_to_line_start(editbox, editbox.line_from_position(page.size() / 2));
    key_cost first;
    key_cost again;
    key_cost after_pause;
    double pause = 0;
    for (auto _ : state) {
        first = timed_key(editbox, Qt::Key_End);
        const auto come_back = [&] {
            timed_key(editbox, Qt::Key_Down);
            editbox.set_selection({line_start, 0});
            QApplication::processEvents();
        };
        come_back();
        again = timed_key(editbox, Qt::Key_End);
        come_back();
        pause = pause_on_line(editbox, line_end - line_start);
        after_pause = timed_key(editbox, Qt::Key_End);
        state.SetIterationTime(first.wall);
    }
    if (editbox.selection().start != line_end || editbox.length() != page.size())
        state.SkipWithError("End did not take the caret to the end of the line");
    state.counters["first_ms"] = first.wall * 1e3;
    state.counters["first_cpu_ms"] = first.processor * 1e3;
    state.counters["again_ms"] = again.wall * 1e3;
    state.counters["again_cpu_ms"] = again.processor * 1e3;
    state.counters["after_pause_ms"] = after_pause.wall * 1e3;
    state.counters["after_pause_cpu_ms"] = after_pause.processor * 1e3;
    state.counters["pause_ms"] = pause * 1e3;
    state.counters["line_bytes"] = static_cast<double>(line_end - line_start);
}

void BM_KeyEnd_OneLineCjk_10MB(benchmark::State& state) { key_end(state, 0); }
BENCHMARK(BM_KeyEnd_OneLineCjk_10MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyEnd_Lines_10MB(benchmark::State& state) { key_end(state, 20); }
BENCHMARK(BM_KeyEnd_Lines_10MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A page one line of which is an attribute value of `bytes` bytes (a picture's data written into
// its source), with short lines around it. End from the line's start as the caret arrives there,
// which lays the line out to its end; then away to the next line and back to its start, which
// drops that layout, a pause on the line, and End again; then BackSpace and Left at its end, then a
// character typed and taken back at the end of the value, each once, timed until the window shows
// it: what each costs after the pause must not grow with the line.
// With `accessible`, the same with the accessibility bridge active.
void keys_at_end_of_long_value(benchmark::State& state, std::size_t bytes, bool accessible = false) {
    dravik::bench::bench_window bench;
    if (accessible && !dravik::bench::accessibility_bridge_active()) {
        state.SkipWithError(dravik::bench::accessibility_bridge_missing);
        return;
    }
    constexpr std::string_view base64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string value = "data:image/png;base64,";
    value.reserve(bytes);
    while (value.size() < bytes) value += base64.substr(0, std::min(base64.size(), bytes - value.size()));
    const std::string page = "<!DOCTYPE html>\r\n<html>\r\n<body>\r\n<p><img alt=\"picture\" src=\"" + value +
                             "\"></p>\r\n</body>\r\n</html>\r\n";
    value = {};
    bench.new_document(page);
    dravik::code_editor& editbox = bench.editor();
    const auto [line_start, line_end] = caret_to_line_start(editbox, 3);
    key_cost end_on_arrival;
    key_cost end;
    key_cost backspace;
    key_cost left;
    key_cost typed;
    key_cost typed_backspace;
    double pause = 0;
    for (auto _ : state) {
        end_on_arrival = timed_key(editbox, Qt::Key_End, {}, true);
        // Away to the next line, whose layout takes the place of this one's, and back to the
        // start; End again after a pause on the line.
        timed_key(editbox, Qt::Key_Down);
        caret_to_line_start(editbox, 3);
        pause = pause_on_line(editbox, line_end - line_start);
        end = timed_key(editbox, Qt::Key_End, {}, true);
        backspace = timed_key(editbox, Qt::Key_Backspace, QStringLiteral("\b"), true);
        left = timed_key(editbox, Qt::Key_Left, {}, true);
        // Back over `"></` to the end of the value, its "<" the line's length away.
        for (int n = 0; n < 4; ++n) timed_key(editbox, Qt::Key_Left);
        typed = timed_key(editbox, Qt::Key_A, QStringLiteral("A"), true);
        typed_backspace = timed_key(editbox, Qt::Key_Backspace, QStringLiteral("\b"), true);
        state.SetIterationTime(std::max({end.wall, backspace.wall, left.wall, typed.wall, typed_backspace.wall}));
    }
    if (editbox.selection().start != line_end - 6 || editbox.length() != page.size() - 1 ||
        editbox.bytes_in({line_end - 6, 1}) != "\"")
        state.SkipWithError("the keys did not act at the line's end and the value's");
    state.counters["end_on_arrival_ms"] = end_on_arrival.wall * 1e3;
    state.counters["end_on_arrival_cpu_ms"] = end_on_arrival.processor * 1e3;
    state.counters["pause_ms"] = pause * 1e3;
    state.counters["end_ms"] = end.wall * 1e3;
    state.counters["end_cpu_ms"] = end.processor * 1e3;
    state.counters["backspace_ms"] = backspace.wall * 1e3;
    state.counters["backspace_cpu_ms"] = backspace.processor * 1e3;
    state.counters["left_ms"] = left.wall * 1e3;
    state.counters["left_cpu_ms"] = left.processor * 1e3;
    state.counters["typed_in_value_ms"] = typed.wall * 1e3;
    state.counters["backspace_in_value_ms"] = typed_backspace.wall * 1e3;
    state.counters["line_bytes"] = static_cast<double>(line_end - line_start);
}

void BM_KeysAtLineEnd_LongValue_10MB(benchmark::State& state) { keys_at_end_of_long_value(state, 10 * one_mb); }
BENCHMARK(BM_KeysAtLineEnd_LongValue_10MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeysAtLineEnd_LongValue_100MB(benchmark::State& state) { keys_at_end_of_long_value(state, 100 * one_mb); }
BENCHMARK(BM_KeysAtLineEnd_LongValue_100MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeysAtLineEnd_Accessible_LongValue_10MB(benchmark::State& state) {
    keys_at_end_of_long_value(state, 10 * one_mb, true);
}
BENCHMARK(BM_KeysAtLineEnd_Accessible_LongValue_10MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeysAtLineEnd_Accessible_LongValue_100MB(benchmark::State& state) {
    keys_at_end_of_long_value(state, 100 * one_mb, true);
}
BENCHMARK(BM_KeysAtLineEnd_Accessible_LongValue_100MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// With the accessibility bridge active, whose character offsets must not cost a count of the page;
// beside it, on a display of the same kind, the 1 MB page with the bridge active and without it.
// The keys go to the code view, the preview put away, so the window is flushed as a plain one
// between them, as offscreen: these compare with the offscreen figures as well as with each other.
void BM_KeyPipeline_Accessible_50MB(benchmark::State& state) {
    key_pipeline(state, 50 * one_mb, caret_place::on_compared_line(), {.accessible = true});
}
BENCHMARK(BM_KeyPipeline_Accessible_50MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyPipeline_Accessible_1MB(benchmark::State& state) {
    key_pipeline(state, one_mb, caret_place::on_compared_line(), {.accessible = true});
}
BENCHMARK(BM_KeyPipeline_Accessible_1MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyPipeline_Display_1MB(benchmark::State& state) {
    key_pipeline(state, one_mb, caret_place::on_compared_line(), {.display_reference = true});
}
BENCHMARK(BM_KeyPipeline_Display_1MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyPipeline_1MB(benchmark::State& state) { key_pipeline(state, one_mb, caret_place::on_compared_line()); }
BENCHMARK(BM_KeyPipeline_1MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyPipeline_50MB(benchmark::State& state) { key_pipeline(state, 50 * one_mb, caret_place::on_compared_line()); }
BENCHMARK(BM_KeyPipeline_50MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Near the start of the page, where the text after the caret is nearly all of it: on the line the
// 1 MB page's keys go to, 2 % into this page.
void BM_KeyPipeline_Start_50MB(benchmark::State& state) { key_pipeline(state, 50 * one_mb, caret_place::on_line_of_the_1mb_key()); }
BENCHMARK(BM_KeyPipeline_Start_50MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// In the code-and-preview view a key only restarts the preview's pause; the refresh comes after.
void BM_SplitViewKey_5MB(benchmark::State& state) {
    key_pipeline(state, 5 * one_mb, 0.95, {.view_command = "mnuviewboth_click"});
}
BENCHMARK(BM_SplitViewKey_5MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SplitViewKey_1MB(benchmark::State& state) { key_pipeline(state, one_mb, 0.95, {.view_command = "mnuviewboth_click"}); }
BENCHMARK(BM_SplitViewKey_1MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
