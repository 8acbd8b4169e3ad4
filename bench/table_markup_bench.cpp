// The table wizard's main table and its ruled style at the largest size the wizard builds and at a
// tenth of it, with every row and cell writing its colours.
#include <benchmark/benchmark.h>

#include <string>

#include "tables/border_table_styles.h"
#include "tables/main_table_markup.h"

namespace {

// Times two writers of table markup on square tables. Settings are filled once for each run, with
// the row and column counts given as text, and the chosen writer then gets the same settings
// object in every iteration.
dravik::table_wizard_settings square_table(int side) {
    dravik::table_wizard_settings s;
    s.Text1[dravik::rows_field] = std::to_string(side);
    s.Text1[dravik::columns_field] = std::to_string(side);
    s.chktoprow = true;
    s.chkleftcolumn = true;
    s.chkswapcol = true;
    s.cmbswapcol_rc = "Cell(s)";
    s.txtfirstbc = "#FFFFFF";
    s.txtsecbc = "#770000";
    s.txtthinbl_lc = "#000000";
    return s;
}

// The writer is a template argument, so each benchmark names its function at compile time and
// shares this one loop. It takes the settings by non-const reference, hence the local copy that
// outlives the iterations.
template <dravik::table_markup (*write)(dravik::table_wizard_settings&)>
void table_markup(benchmark::State& state, int side) {
    dravik::table_wizard_settings s = square_table(side);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const dravik::table_markup made = write(s);
        bytes = made.html.size();
        benchmark::DoNotOptimize(made.html.data());
    }
    // Uses the size of the last result for all iterations, which holds as long as the writer
    // returns equally long markup each time.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_MainTableMarkup_10000Cells(benchmark::State& state) { table_markup<dravik::calculate_main_table_html>(state, 100); }
// 316 by 316 gives 99,856 cells, the largest square that stays within 100,000.
void BM_MainTableMarkup_100000Cells(benchmark::State& state) { table_markup<dravik::calculate_main_table_html>(state, 316); }
void BM_ThinLineTable_10000Cells(benchmark::State& state) {
    table_markup<dravik::calculate_thin_border_with_line_html>(state, 100);
}
void BM_ThinLineTable_100000Cells(benchmark::State& state) {
    table_markup<dravik::calculate_thin_border_with_line_html>(state, 316);
}
BENCHMARK(BM_MainTableMarkup_10000Cells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainTableMarkup_100000Cells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThinLineTable_10000Cells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThinLineTable_100000Cells)->Unit(benchmark::kMillisecond);

}  // namespace
