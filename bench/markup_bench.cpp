// The markup services over a whole page: the tag-node list and the attribute parse at the caret.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "page_generator.h"
#include "shared/attribute_parsing.h"
#include "shared/tag_nodes.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;

void BM_TagNodeList_5MB(benchmark::State& state) {
    // The page and the editor are set up before the loop, so the time is that of building the list
    // and freeing it.
    const dravik::memory_editor ed(cached_page(5 * one_mb));
    auto dictionary = dravik::make_builtin_tag_dictionary();
    std::size_t nodes = 0;
    for (auto _ : state) {
        nodes = dravik::build_tag_node_list(ed, *dictionary).size();
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ed.length()));
}
BENCHMARK(BM_TagNodeList_5MB)->Unit(benchmark::kMillisecond);

void BM_ParseTagAttributesAt_5MB(benchmark::State& state) {
    const dravik::memory_editor ed(cached_page(5 * one_mb));
    const dravik::editor_text_mirror mirror(ed);
    auto dictionary = dravik::make_builtin_tag_dictionary();
    // With a fixed seed, each run of one build parses at the same 10,000 offsets, so its results
    // can be compared.
    std::mt19937 random(42);
    // Both ends are included, so an offset equal to the length can be drawn as well.
    std::uniform_int_distribution<std::ptrdiff_t> pick(0, static_cast<std::ptrdiff_t>(ed.length()));
    std::vector<std::ptrdiff_t> offsets(10000);
    for (auto& offset : offsets) offset = pick(random);
    dravik::tag_attribute_lists lists;
    std::size_t attributes = 0;
    for (auto _ : state) {
        // Starts again for each pass, so the counter reports the attributes of one pass over the
        // offsets and not a sum that grows with the iterations.
        attributes = 0;
        for (std::ptrdiff_t offset : offsets) {
            dravik::parse_tag_attributes_at(lists, mirror, *dictionary, offset, false);
            attributes += lists.tag_attr_names.size();
        }
        benchmark::DoNotOptimize(attributes);
    }
    state.counters["attributes"] = static_cast<double>(attributes);
    // An item is one parse, so the rate shown is parses per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * offsets.size()));
}
BENCHMARK(BM_ParseTagAttributesAt_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
