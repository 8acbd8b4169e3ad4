// The encoding work every Open and Save of a page does: the UTF-8 check, and Windows-1252 both
// ways on a page where one byte in twenty is accented.
#include <benchmark/benchmark.h>

#include "page_generator.h"
#include "platform/utf8.h"
#include "shared/windows_1252.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;

// The generated page in Windows-1252: its own non-ASCII bytes become letters, and every
// twentieth byte that is a letter becomes an accented one.
const std::string& windows_1252_page() {
    static const std::string page = [] {
        std::string bytes = cached_page(5 * one_mb);
        const char accented[] = {'\xE9', '\xE8', '\xE0', '\xFC', '\x80', '\xE7'};
        std::size_t n = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (static_cast<unsigned char>(bytes[i]) >= 0x80) bytes[i] = 'a';
            if (i % 20 == 0) bytes[i] = accented[n++ % std::size(accented)];
        }
        return bytes;
    }();
    return page;
}

void BM_DecodeWindows1252_5MB(benchmark::State& state) {
    const std::string& bytes = windows_1252_page();
    for (auto _ : state) {
        std::string text = dravik::decode_windows_1252(bytes);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeWindows1252_5MB)->Unit(benchmark::kMillisecond);

void BM_EncodeWindows1252_5MB(benchmark::State& state) {
    const std::string text = dravik::decode_windows_1252(windows_1252_page());
    for (auto _ : state) {
        dravik::encoded_text bytes = dravik::encode_windows_1252(text);
        benchmark::DoNotOptimize(bytes.bytes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EncodeWindows1252_5MB)->Unit(benchmark::kMillisecond);

void BM_ValidateUtf8_5MB(benchmark::State& state) {
    const std::string& page = cached_page(5 * one_mb);
    for (auto _ : state) {
        bool valid = dravik::utf8_valid(page);
        benchmark::DoNotOptimize(valid);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_ValidateUtf8_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
