// What the recovery copies kept as pages change cost the window's thread: once the typing in a
// 50 MB page has rested, its text is copied into memory another thread made ready (and wrote the
// file from), and the first key after it moves the editor's gap back to the caret. Reports the
// time the text takes, and the key after it, each the median of ten.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench_window.h"
#include "editor/unsaved_pages.h"
#include "page_generator.h"
#include "platform/ui/code_editor.h"

namespace {

using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point start) {
    return std::chrono::duration<double>(clock_type::now() - start).count();
}

void BM_RecoveryCopyTaken_50MB(benchmark::State& state) {
    dravik::bench::bench_window bench;
    const std::string& page = dravik::bench::cached_page(50 * dravik::bench::one_mb);
    bench.new_document(page);
    dravik::code_editor& editbox = bench.editor();
    editbox.set_selection({bench.character_at(0.95), 0});
    dravik::open_documents& documents = bench.window.documents_area().documents();
    const auto key = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(&editbox, &press);
        QApplication::sendEvent(&editbox, &release);
    };
    key();
    QApplication::processEvents();
    std::vector<double> taken;
    std::vector<double> keys_after;
    for (auto _ : state) {
        std::string room(editbox.length() + editbox.length() / 16 + 4096, '\0');
        room.clear();
        auto start = clock_type::now();
        room.assign(dravik::page_text(documents, *documents.shown_document()));
        const double took = seconds_since(start);
        benchmark::DoNotOptimize(room.data());
        start = clock_type::now();
        key();
        keys_after.push_back(seconds_since(start));
        QApplication::processEvents();
        taken.push_back(took);
        state.SetIterationTime(took);
    }
    if (editbox.length() != page.size() + taken.size() + 1) state.SkipWithError("the keys did not all type");
    std::sort(taken.begin(), taken.end());
    std::sort(keys_after.begin(), keys_after.end());
    state.counters["taken_median_ms"] = taken[taken.size() / 2] * 1e3;
    state.counters["key_after_median_ms"] = keys_after[keys_after.size() / 2] * 1e3;
    state.counters["key_after_worst_ms"] = keys_after.back() * 1e3;
}
BENCHMARK(BM_RecoveryCopyTaken_50MB)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
