// The thumbnail maker: one 640 × 480 JPEG read, scaled to a fifth and written, and a whole run over
// a thousand such pictures, the page included, which should cost little beyond its pictures.
#include <benchmark/benchmark.h>

#include <QImage>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "shared/jpeg_writer.h"
#include "tools/thumbnail_gallery.h"
#include "tools/ui/picture_file_loader.h"

namespace {

namespace fs = std::filesystem;

// A photograph's smooth gradients with grain, saved as a JPEG file.
void write_photo(const std::string& path) {
    QImage image(640, 480, QImage::Format_RGB32);
    std::uint32_t noise = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Unsigned arithmetic wraps modulo 2^32 and the seed is fixed, so every call draws the
            // same picture. The top four bits give a grain of 0 to 15.
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>(noise >> 28);
            // The mask makes red and green wrap instead of clamping: at x = 639 the gradient is
            // 254, and a grain of 15 gives 269, stored as 13. Blue peaks at 126 + 15 = 141 and
            // does not wrap.
            image.setPixel(x, y, qRgb((x * 255 / 640 + grain) & 0xFF, (y * 255 / 480 + grain) & 0xFF, ((x + y) * 127 / 1120 + grain) & 0xFF));
        }
    image.save(QString::fromStdString(path), "JPEG", 90);
}

// Owns a temporary folder for one benchmark. An empty path means it could not be made, which
// callers check before use.
struct bench_folder {
    std::string path;
    bench_folder() {
        // A writable array, because mkdtemp replaces the X's in place.
        char name[] = "/tmp/dravik-bench-XXXXXX";
        if (::mkdtemp(name)) path = name;
    }
    ~bench_folder() {
        // With an error code, remove_all reports a failed deletion without throwing out of the
        // destructor.
        std::error_code error;
        if (!path.empty()) fs::remove_all(path, error);
    }
};

void BM_Thumbnail_640x480(benchmark::State& state) {
    const bench_folder folder;
    if (folder.path.empty()) return state.SkipWithError("no temporary folder");
    const std::string photo = folder.path + "/photo.jpg";
    write_photo(photo);
    const std::string thumbnail = folder.path + "/thumb_photo.jpg";
    for (auto _ : state) {
        const std::optional<dravik::cDIBSection> picture = dravik::load_picture_file(photo).picture;
        // Height comes before width: 480 / 5 = 96 and 640 / 5 = 128.
        const std::optional<dravik::cDIBSection> small = picture->Resample(96, 128);
        dravik::save_dib_to_jpeg(*small, thumbnail, 90);
        state.PauseTiming();
        ::unlink(thumbnail.c_str());  // each round writes a new file, as a run does
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Thumbnail_640x480)->Unit(benchmark::kMillisecond);

void BM_Gallery_1000Pictures(benchmark::State& state) {
    const bench_folder folder;
    if (folder.path.empty()) return state.SkipWithError("no temporary folder");
    fs::create_directories(folder.path + "/p");
    const std::string first = folder.path + "/p/photo0.jpg";
    write_photo(first);
    dravik::gallery_settings settings;
    settings.images.push_back(first);
    for (int i = 1; i < 1000; ++i) {
        const std::string copy = folder.path + "/p/photo" + std::to_string(i) + ".jpg";
        // Copying one encoded file gives every picture the same content and keeps the setup short.
        fs::copy_file(first, copy);
        settings.images.push_back(copy);
    }
    // Both output folders lie beside "p", so clearing them between rounds leaves the source
    // pictures alone.
    settings.thumbnails_folder = folder.path + "/t";
    settings.page_folder = folder.path + "/w";
    for (auto _ : state) {
        state.PauseTiming();
        // In the first round the folder does not exist yet, which remove_all accepts.
        fs::remove_all(settings.thumbnails_folder);
        fs::remove_all(settings.page_folder);
        fs::create_directories(settings.thumbnails_folder);
        fs::create_directories(settings.page_folder);
        state.ResumeTiming();
        // Each round starts from its own copy, leaving the prepared settings unchanged.
        dravik::gallery_settings run = settings;
        const dravik::gallery_run_report report = dravik::make_gallery(run, {dravik::load_picture_file});
        if (!dravik::gallery_run_message(report).empty()) state.SkipWithError("the run left pictures out");
    }
    // Must match the list above: the first photo plus 999 copies.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Gallery_1000Pictures)->Unit(benchmark::kMillisecond);

}  // namespace
