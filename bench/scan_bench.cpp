// The floor every scan is compared with, and the regular-expression layer over a whole page.
#include <benchmark/benchmark.h>

#include <cstring>

#include "page_generator.h"
#include "platform/regexp.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;

void mem_scan(benchmark::State& state, std::size_t bytes) {
    const std::string& page = cached_page(bytes);
    for (auto _ : state) {
        std::size_t count = 0;
        const char* p = page.data();
        const char* end = p + page.size();
        while ((p = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p))))) {
            ++count;
            ++p;
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void BM_MemScan_5MB(benchmark::State& state) { mem_scan(state, 5 * one_mb); }
BENCHMARK(BM_MemScan_5MB)->Unit(benchmark::kMillisecond);

// The floor of the 1 MB benchmarks.
void BM_MemScan_1MB(benchmark::State& state) { mem_scan(state, one_mb); }
BENCHMARK(BM_MemScan_1MB)->Unit(benchmark::kMillisecond);

void BM_RegexGlobal_5MB(benchmark::State& state) {
    const std::string& page = cached_page(5 * one_mb);
    dravik::regexp tags("<[a-zA-Z!/][^>]*>", true);
    std::size_t matches = 0;
    for (auto _ : state) {
        matches = tags.execute(page).size();
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_RegexGlobal_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
