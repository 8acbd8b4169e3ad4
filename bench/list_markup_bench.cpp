// The list wizard's markup from a megabyte of lines, as each preview refresh builds it.
#include <benchmark/benchmark.h>

#include <string>

#include "builders/list_markup.h"
#include "page_generator.h"

namespace {

void BM_ListMarkup_1MB(benchmark::State& state) {
    std::string lines;
    for (int i = 0; lines.size() < dravik::bench::one_mb; ++i)
        lines += "List item " + std::to_string(i) + " with <b>some</b> words in it\r\n";
    const dravik::list_fields fields{dravik::list_type::numbers, "1", "3", lines};
    for (auto _ : state) benchmark::DoNotOptimize(dravik::calculate_list_html(fields, ""));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * lines.size()));
}
BENCHMARK(BM_ListMarkup_1MB)->Unit(benchmark::kMillisecond);

}  // namespace
