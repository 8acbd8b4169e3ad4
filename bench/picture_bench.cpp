// Making a thumbnail: a photo-sized picture buffer shrunk bilinearly and written as a JPEG file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "shared/dib_section.h"
#include "shared/jpeg_writer.h"

namespace {

// Smooth gradients with some texture, as a photograph has, so the encoder has real work.
dravik::cDIBSection photo_like(int width, int height) {
    dravik::cDIBSection dib;
    dib.Create(width, height);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = dib.DIBSectionBitsPtr() + static_cast<std::size_t>(y) * dib.BytesPerScanLine();
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 28);
            row[3 * x] = static_cast<std::uint8_t>((x * 255 / width + grain) & 0xFF);
            row[3 * x + 1] = static_cast<std::uint8_t>((y * 255 / height + grain) & 0xFF);
            row[3 * x + 2] = static_cast<std::uint8_t>(((x + y) * 127 / (width + height) + grain) & 0xFF);
        }
    }
    return dib;
}

void BM_ResampleJpeg_2000x1500(benchmark::State& state) {
    const dravik::cDIBSection photo = photo_like(2000, 1500);
    char folder[] = "/tmp/dravik-bench-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string file = std::string(folder) + "/thumb.jpg";
    for (auto _ : state) {
        std::optional<dravik::cDIBSection> thumb = photo.Resample(150, 200);
        dravik::save_dib_to_jpeg(*thumb, file, 85);
        state.PauseTiming();
        ::unlink(file.c_str());  // each round writes a new file, as a gallery does
        state.ResumeTiming();
    }
    ::rmdir(folder);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResampleJpeg_2000x1500)->Unit(benchmark::kMillisecond);

}  // namespace
