// Save of a large page whose file has LF line ends: the editor's CR LF text becomes the file's
// bytes in memory, every CR LF written as LF.
#include <benchmark/benchmark.h>

#include "page_generator.h"
#include "shared/page_files.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;

void BM_WritePageLf_5MB(benchmark::State& state) {
    const std::string& text = cached_page(5 * one_mb);
    const dravik::page_encoding lf_file{dravik::page_encoding::form::utf8, false, "", dravik::line_end_style::lf};
    std::size_t written = 0;
    for (auto _ : state) {
        const dravik::encoded_text file = dravik::page_file_bytes(text, lf_file);
        written = file.bytes.size();
        benchmark::DoNotOptimize(file.bytes.data());
    }
    if (written == 0 || written >= text.size()) state.SkipWithError("no line end was written as LF");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_WritePageLf_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
