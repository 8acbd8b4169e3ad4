// Collecting the links of a whole page, as a link check run does for every listed file.
#include <benchmark/benchmark.h>

#include "page_generator.h"
#include "publish/link_collection.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;

// The page and the dictionary are made ready before the loop, so their cost stays out of the
// measured time.
void collect_links(benchmark::State& state, std::size_t bytes) {
    const std::string& page = cached_page(bytes);
    const auto dictionary = dravik::make_builtin_tag_dictionary();
    // One object serves every iteration, while the collected links start empty each time, so the
    // count below is that of a single pass.
    dravik::tag_attribute_lists lists;
    std::size_t links = 0;
    for (auto _ : state) {
        dravik::link_lists collected;
        dravik::get_res_links(collected, lists, *dictionary, page, "/site/page.html");
        links = collected.size();
        benchmark::DoNotOptimize(links);
    }
    state.counters["links"] = static_cast<double>(links);
    // Counts the page's real size, which can run a little past the size asked for.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void BM_CollectLinks_1MB(benchmark::State& state) { collect_links(state, one_mb); }
BENCHMARK(BM_CollectLinks_1MB)->Unit(benchmark::kMillisecond);

void BM_CollectLinks_5MB(benchmark::State& state) { collect_links(state, 5 * one_mb); }
BENCHMARK(BM_CollectLinks_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
