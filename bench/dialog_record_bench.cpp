// What a dialog command adds around the dialog's own edit: the text kept before the dialog, the
// change found between that and the text after it, and the undo record pushed. The dialog's edit
// (40 bytes replaced in the middle of the page, as a stand-in dialog would) and the undo that puts
// the page back run outside the timing. Each run's median of 50 commands.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <vector>

#include "editor/recorded_edit.h"
#include "editor/ui/document_area.h"
#include "editor/undo_commands.h"
#include "shared/text_difference.h"
#include "window_with_page.h"

namespace {

using dravik::bench::one_mb;
using clock_type = std::chrono::steady_clock;

constexpr int commands_per_run = 50;
constexpr std::size_t replaced_bytes = 40;

void dialog_record(benchmark::State& state, std::size_t bytes) {
    dravik::bench::window_with_page shown(bytes);
    dravik::main_window& window = shown.window;
    dravik::open_documents& documents = window.documents_area().documents();
    dravik::code_editor& editbox = shown.editbox();
    const std::size_t start = shown.character_at(0.5);
    const std::string markup(replaced_bytes, 'x');

    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (int n = 0; n < commands_per_run; ++n) {
            editbox.set_selection({start, replaced_bytes});
            auto begin = clock_type::now();
            const std::string before(editbox.text());
            double spent = std::chrono::duration<double>(clock_type::now() - begin).count();
            editbox.replace_selection(markup);
            begin = clock_type::now();
            const dravik::text_change change = dravik::change_between(before, editbox.text());
            dravik::push_undo_record(documents, dravik::undo_step(change.start, change.inserted, change.removed, "Insert Link"));
            spent += std::chrono::duration<double>(clock_type::now() - begin).count();
            times.push_back(spent);
            window.commands().run("mnuundo1_click");
            QApplication::processEvents();
        }
        std::sort(times.begin(), times.end());
        state.SetIterationTime(times[times.size() / 2]);
    }
    if (editbox.text() != shown.page) state.SkipWithError("the page did not come back after undo");
    state.counters["median_us"] = times[times.size() / 2] * 1e6;
    state.counters["page_bytes"] = static_cast<double>(shown.page.size());
}

void BM_DialogRecord_5MB(benchmark::State& state) { dialog_record(state, 5 * one_mb); }
BENCHMARK(BM_DialogRecord_5MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DialogRecord_1MB(benchmark::State& state) { dialog_record(state, one_mb); }
BENCHMARK(BM_DialogRecord_1MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
