// The find dialog's searches and the results window's Replace All over a whole page.
#include <benchmark/benchmark.h>

#include <chrono>

#include "editor/open_documents.h"
#include "page_generator.h"
#include "platform/scripted_prompts.h"
#include "tools/document_search.h"
#include "tools/listed_replacement.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;

// A letter that the generated page holds about 29,000 times per megabyte in either case.
constexpr const char* common_query = "p";
// A literal that the 5 MB page holds ten times.
constexpr const char* rare_query = "pic494.";

dravik::find_outcome find_all(const std::string& page, const char* query, bool match_case) {
    const dravik::searched_document documents[] = {{1, "page.html", page}};
    return dravik::find_in_documents(documents, {query, {match_case, false, false}, false}, false);
}

void find_list_all(benchmark::State& state, std::size_t size) {
    const std::string& page = cached_page(size);
    std::size_t lines = 0;
    for (auto _ : state) {
        const dravik::find_outcome outcome = find_all(page, common_query, false);
        lines = outcome.results.line_count;
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void BM_FindListAll_5MB(benchmark::State& state) { find_list_all(state, 5 * one_mb); }
BENCHMARK(BM_FindListAll_5MB)->Unit(benchmark::kMillisecond);

void BM_FindListAll_1MB(benchmark::State& state) { find_list_all(state, one_mb); }
BENCHMARK(BM_FindListAll_1MB)->Unit(benchmark::kMillisecond);

void BM_FindRare_5MB(benchmark::State& state) {
    const std::string& page = cached_page(5 * one_mb);
    std::size_t lines = 0;
    for (auto _ : state) {
        lines = find_all(page, rare_query, false).results.line_count;
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_FindRare_5MB)->Unit(benchmark::kMillisecond);

// An expression that backtracks at every start position of a 1 MB line of words, each attempt
// within the engine's limits: unbounded, minutes. The search ends once its budget is spent and
// says so, with the line it had reached.
void BM_FindRegexBacktracking_1MB(benchmark::State& state) {
    std::string line;
    while (line.size() < one_mb) line += "lorem ipsum dolor sit amet, ";
    line += "x@\r\n";
    const dravik::searched_document documents[] = {{1, "page.html", line}};
    dravik::find_outcome outcome;
    double seconds = 0;
    for (auto _ : state) {
        dravik::regexp_watch watch;
        const auto start = std::chrono::steady_clock::now();
        outcome = dravik::find_in_documents(documents, {"(\\w+\\s?)+@", {false, false, true}, false}, false, &watch);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double budget = std::chrono::duration<double>(dravik::regexp_search_budget).count();
    if (outcome.what != dravik::find_outcome::kind::too_complex) state.SkipWithError("the search did not stop");
    state.counters["budget_s"] = budget;
    state.counters["seconds"] = seconds;
    state.counters["within_budget"] = seconds <= budget + 1.0 ? 1 : 0;
    state.SetLabel(dravik::search_stop_message(outcome.results.stop) + " (" + outcome.results.stop.reason + ")");
}
BENCHMARK(BM_FindRegexBacktracking_1MB)->Iterations(1)->Unit(benchmark::kMillisecond);

// Replace All of every listed line of the page, kept in the record of a document not shown.
void BM_ReplaceAllListed_5MB(benchmark::State& state) {
    const std::string& page = cached_page(5 * one_mb);
    dravik::memory_editor shown;
    dravik::memory_document_tabs tabs;
    dravik::menu_bars bars;
    dravik::scripted_prompts prompts;
    dravik::open_documents documents({shown, tabs, bars, prompts, ""});
    documents.add_document(page, dravik::clscodewindow{"page.html"});
    documents.add_document("", dravik::clscodewindow{"shown.html"});
    dravik::clscodewindow& kept = *documents.document_numbered(1);
    const dravik::rich_text original = kept.rtfText;
    dravik::search_results listed = find_all(page, common_query, false).results;
    for (auto _ : state) {
        state.PauseTiming();
        kept.rtfText = original;
        kept.UNDOSTACK.clear();
        dravik::search_results results = listed;
        state.ResumeTiming();
        dravik::replace_all_listed(documents, prompts, results, "q");
        benchmark::DoNotOptimize(kept.rtfText.text.data());
    }
    state.counters["lines"] = static_cast<double>(listed.line_count);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_ReplaceAllListed_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
