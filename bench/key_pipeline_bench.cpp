// One typed character through the whole key pipeline of the main window's code editor (key-down,
// key-press, the editor's typing, change, key-up, with the undo step, typing colour, gutter and
// caret status wired as the program wires them), at 95 % of a large page, where a per-key cost
// that grows with the caret's offset shows most. Reports the median and the worst of 1,000 keys,
// in wall time and in the thread's processor time (which a busy machine does not inflate).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "window_with_page.h"

namespace {

using dravik::bench::one_mb;
using clock_type = std::chrono::steady_clock;

constexpr int keys_per_run = 1000;

double thread_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double median(std::vector<double>& sorted) { return sorted[sorted.size() / 2]; }

void key_pipeline(benchmark::State& state, std::size_t bytes) {
    dravik::bench::window_with_page shown(bytes);
    const std::string& page = shown.page;
    dravik::code_editor& editbox = shown.editbox();
    const std::size_t caret = shown.offset_at_95_percent();
    editbox.set_selection({caret, 0});
    QApplication::processEvents();

    std::vector<double> wall;
    std::vector<double> processor;
    for (auto _ : state) {
        wall.clear();
        processor.clear();
        for (int n = 0; n < keys_per_run; ++n) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            const double processor_start = thread_seconds();
            const auto start = clock_type::now();
            QApplication::sendEvent(&editbox, &press);
            QApplication::sendEvent(&editbox, &release);
            wall.push_back(std::chrono::duration<double>(clock_type::now() - start).count());
            processor.push_back(thread_seconds() - processor_start);
            QApplication::processEvents();  // the repaints the key asked for, outside the key's time
        }
        std::sort(wall.begin(), wall.end());
        std::sort(processor.begin(), processor.end());
        state.SetIterationTime(median(wall));
    }
    if (editbox.length() != page.size() + keys_per_run || !shown.prompts.asked().empty())
        state.SkipWithError("the keys did not all type");
    state.counters["median_ms"] = median(wall) * 1e3;
    state.counters["worst_ms"] = wall.back() * 1e3;
    state.counters["median_cpu_ms"] = median(processor) * 1e3;
    state.counters["worst_cpu_ms"] = processor.back() * 1e3;
    state.counters["keys"] = static_cast<double>(wall.size());
    state.counters["caret_offset"] = static_cast<double>(caret);
}

void BM_KeyPipeline_5MB(benchmark::State& state) { key_pipeline(state, 5 * one_mb); }
BENCHMARK(BM_KeyPipeline_5MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyPipeline_1MB(benchmark::State& state) { key_pipeline(state, one_mb); }
BENCHMARK(BM_KeyPipeline_1MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
