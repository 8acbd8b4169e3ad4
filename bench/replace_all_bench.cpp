// Replace All in the Search Results window over a listing of a million matches, each on its own
// line of the page in the editor: the path a user takes, with the listing's model, the editor's
// one replacement and its recolouring.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

#include "bench_window.h"
#include "tools/document_finder.h"
#include "tools/document_search.h"
#include "tools/ui/frm_find_result.h"

namespace {

constexpr std::size_t match_count = 1'000'000;

void BM_ReplaceAllListed_1M(benchmark::State& state) {
    std::string page;
    page.reserve(match_count * 3);
    for (std::size_t n = 0; n < match_count; ++n) page += "a\r\n";  // 3 MB
    dravik::bench::bench_window bench;
    bench.new_document(page);
    dravik::open_documents& documents = bench.window.documents_area().documents();
    dravik::document_finder finder(documents, bench.prompts, {});
    dravik::frm_find_result results(documents, finder, bench.prompts, {}, &bench.window);
    results.findChild<QPlainTextEdit*>(QStringLiteral("txt_replace"))->setPlainText(QStringLiteral("b"));
    results.show();
    std::size_t listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.editor().set_text(page);
        const dravik::searched_document shown[] = {{documents.shown_document()->number, "page.html", page}};
        dravik::find_outcome outcome = dravik::find_in_documents(shown, {"a", {true, false, false}, false}, false);
        listed = outcome.results.match_count;
        results.show_results(std::move(outcome.results));
        QApplication::processEvents();
        state.ResumeTiming();
        results.cmd_replace_all_Click();
        QApplication::processEvents();  // the repaints of the window and the editor
    }
    if (listed != match_count || bench.editor().text().find('a') != std::string_view::npos ||
        !bench.prompts.asked().empty())
        state.SkipWithError("not every listed match was replaced");
    state.counters["matches"] = static_cast<double>(listed);
}
BENCHMARK(BM_ReplaceAllListed_1M)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
