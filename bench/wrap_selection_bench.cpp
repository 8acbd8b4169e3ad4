// Bold over 20 bytes at 95 % of a large page, through the main window's command with its real code
// editor, colouring and undo record, the macro recorder off. The command's cost must not grow with
// the page: only the 20 bytes, the markup and the recoloured range are its work. Each run's
// median of 200 commands, each undone outside the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/ui/main_window.h"
#include "editor/ui/document_area.h"
#include "page_generator.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;
using clock_type = std::chrono::steady_clock;

constexpr int commands_per_run = 200;
constexpr std::size_t selected_bytes = 20;

void wrap_selection(benchmark::State& state, std::size_t bytes) {
    QTemporaryDir settings_folder;
    dravik::settings_store settings(settings_folder.filePath(QStringLiteral("dravik.ini")).toStdString());
    dravik::scripted_prompts prompts;
    dravik::main_window window(std::string(DRAVIK_PROGRAM_DATA) + "/", prompts, settings);
    window.resize(1280, 900);
    window.show();
    dravik::document_area& area = window.documents_area();
    const std::string& page = cached_page(bytes);
    area.documents().hooks().new_document_chooser = [&page] { return std::optional<std::string>(page); };
    window.commands().run("mnunew_click");
    dravik::code_editor& editbox = area.editor();
    std::size_t start = editbox.length() * 95 / 100;
    const std::string_view text = editbox.text();
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;  // a character's start
    QApplication::processEvents();

    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (int n = 0; n < commands_per_run; ++n) {
            editbox.set_selection({start, selected_bytes});
            const auto begin = clock_type::now();
            window.commands().run("mnubold_click");
            times.push_back(std::chrono::duration<double>(clock_type::now() - begin).count());
            window.commands().run("mnuundo1_click");
            QApplication::processEvents();
        }
        std::sort(times.begin(), times.end());
        state.SetIterationTime(times[times.size() / 2]);
    }
    if (editbox.text() != page) state.SkipWithError("the page did not come back after undo");
    state.counters["median_us"] = times[times.size() / 2] * 1e6;
    state.counters["worst_us"] = times.back() * 1e6;
    state.counters["page_bytes"] = static_cast<double>(page.size());
}

void BM_WrapSelection_5MB(benchmark::State& state) { wrap_selection(state, 5 * one_mb); }
BENCHMARK(BM_WrapSelection_5MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WrapSelection_1MB(benchmark::State& state) { wrap_selection(state, one_mb); }
BENCHMARK(BM_WrapSelection_1MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
