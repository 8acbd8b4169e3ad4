// Quoting every attribute value of a large page through the main window's command: the pass over
// the page, the changed span put into the real code editor, the visible lines coloured and the
// undo record. The page's values all stand in double quotes but for one tag in ten, whose values
// are bare. Each run's median of a few commands, each undone outside the timing.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string_view>
#include <vector>

#include "bench_window.h"
#include "commands/attribute_quoting.h"
#include "page_generator.h"

namespace {

using dravik::bench::one_mb;
using clock_type = std::chrono::steady_clock;

constexpr int commands_per_run = 5;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The generated page with every value in double quotes, then the quotes taken off the values of
// every tenth tag (those without blanks, quotes or brackets inside).
std::string page_with_bare_values(std::size_t bytes) {
    const std::string quoted = dravik::quote_attribute_values(dravik::bench::cached_page(bytes), '"');
    std::string out;
    out.reserve(quoted.size());
    std::size_t copied = 0;
    std::size_t tags = 0;
    for (std::size_t lt = quoted.find('<'); lt != std::string::npos; lt = quoted.find('<', lt + 1)) {
        if (lt + 1 >= quoted.size() || !std::isalpha(static_cast<unsigned char>(quoted[lt + 1]))) continue;
        if (++tags % 10 != 0) continue;
        const std::size_t gt = quoted.find('>', lt);
        if (gt == std::string::npos) break;
        for (std::size_t eq = quoted.find("=\"", lt); eq != std::string::npos && eq < gt; eq = quoted.find("=\"", eq + 1)) {
            const std::size_t close = quoted.find('"', eq + 2);
            if (close == std::string::npos || close > gt) break;
            const std::string_view value(quoted.data() + eq + 2, close - eq - 2);
            if (value.empty() || std::any_of(value.begin(), value.end(),
                                             [](char c) { return is_space(c) || c == '\'' || c == '>'; }))
                continue;
            out.append(quoted, copied, eq + 1 - copied);
            out.append(value);
            copied = close + 1;
            eq = close;
        }
    }
    out.append(quoted, copied);
    return out;
}

void quote_attributes(benchmark::State& state, std::size_t bytes) {
    const std::string page = page_with_bare_values(bytes);
    dravik::bench::bench_window shown;
    shown.new_document(page);
    dravik::main_window& window = shown.window;
    std::vector<double> times;
    std::size_t changed_bytes = 0;
    for (auto _ : state) {
        times.clear();
        for (int n = 0; n < commands_per_run; ++n) {
            shown.editor().set_selection({shown.editor().length() / 2, 0});
            const auto begin = clock_type::now();
            window.commands().run("mnuquote1_click");
            times.push_back(std::chrono::duration<double>(clock_type::now() - begin).count());
            changed_bytes = shown.editor().length() - page.size();
            window.commands().run("mnuundo1_click");
            QApplication::processEvents();
        }
        std::sort(times.begin(), times.end());
        state.SetIterationTime(times[times.size() / 2]);
    }
    if (shown.editor().text() != page) state.SkipWithError("the page did not come back after undo");
    if (changed_bytes == 0) state.SkipWithError("the page had no bare values");
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["quotes_added"] = static_cast<double>(changed_bytes);
    state.counters["page_bytes"] = static_cast<double>(page.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(page.size()));
}

void BM_QuoteAttributes_5MB(benchmark::State& state) { quote_attributes(state, 5 * one_mb); }
BENCHMARK(BM_QuoteAttributes_5MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_QuoteAttributes_1MB(benchmark::State& state) { quote_attributes(state, one_mb); }
BENCHMARK(BM_QuoteAttributes_1MB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
