// Every reader of a user's picture meets the same hostile files: the reading beside the window
// (the gallery wizard's preview, the list wizard's bullet), the gallery run's loader, and the
// image dialog's measure. None holds the window or waits on what is no file; a JPEG of too many
// scans or too many pixels is refused with the reason; names of any bytes are read.
#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <QTimer>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "dialogs/ui/picture_measure.h"
#include "platform/ui/aside_picture_reader.h"
#include "support/many_scan_jpeg.h"
#include "support/temp_folder.h"
#include "support/event_wait.h"
#include "tools/ui/picture_file_loader.h"

namespace dravik {
namespace {

const std::string too_many_scans = "it is a JPEG of more than 500 scans (a photo has about ten), too many to decode";

struct hostile_picture {
    const char* name;
    std::function<std::string(testing::temp_folder&)> make;  // answers the path
    std::optional<QSize> shown;                              // what the preview and the run read
    std::string refusal;
    std::optional<QSize> measured;
};

std::string written(testing::temp_folder& folder, const std::string& name, const std::string& bytes) {
    const std::string path = folder.file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string huge_header() {
    std::string bytes = testing::encoded_jpeg(16, 16, testing::jpeg_coding::baseline);
    bytes.replace(bytes.find("\xFF\xC0") + 5, 4, std::string("\xEA\x60\xEA\x60", 4));
    return bytes;
}

const QSize photo(64, 48);

std::vector<hostile_picture> hostile_pictures() {
    return {
        {"thousands of scans", [](auto& f) { return written(f, "many.jpg", testing::many_scan_jpeg(640, 480, 16000)); },
         std::nullopt, too_many_scans, QSize(640, 480)},
        {"one scan past the bound", [](auto& f) { return written(f, "501.jpg", testing::many_scan_jpeg(64, 48, 501)); },
         std::nullopt, too_many_scans, photo},
        {"a few hundred scans", [](auto& f) { return written(f, "300.jpg", testing::many_scan_jpeg(64, 48, 300)); }, photo,
         "", photo},
        {"60000 × 60000 pixels", [](auto& f) { return written(f, "huge.jpg", huge_header()); }, std::nullopt,
         "at 60000 × 60000 pixels it is too large to decode", QSize(60000, 60000)},
        {"a JPEG's start and 2 GB of nothing",
         [](auto& f) {
             const std::string path = written(f, "sparse.jpg", std::string("\xFF\xD8", 2));
             std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
             return path;
         },
         std::nullopt, "", std::nullopt},
        {"a named pipe with no writer",
         [](auto& f) {
             const std::string path = f.file("pipe.jpg");
             EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
             return path;
         },
         std::nullopt, "", std::nullopt},
        {"text named .jpg", [](auto& f) { return written(f, "notes.jpg", "<img src=\"/dev/zero\">"); }, std::nullopt, "",
         std::nullopt},
        {"a folder", [](auto& f) { return f.path(); }, std::nullopt, "", std::nullopt},
        {"a missing file", [](auto& f) { return f.file("gone.jpg"); }, std::nullopt, "", std::nullopt},
        {"a name of blanks, quotes and right-to-left text",
         [](auto& f) {
             return written(f, "caf\xC3\xA9 \"<&'>\xE2\x80\xAE\xD7\xA9.jpg",
                            testing::encoded_jpeg(64, 48, testing::jpeg_coding::progressive));
         },
         photo, "", photo},
        // The image dialog's file box holds text, in which such a name cannot be written.
        {"a name of other bytes",
         [](auto& f) { return written(f, "caf\xFF\xE9.jpg", testing::encoded_jpeg(64, 48, testing::jpeg_coding::baseline)); },
         photo, "", std::nullopt},
    };
}

TEST(hostile_pictures, every_reader_of_a_users_picture_survives_them) {
    QObject window;
    aside_picture_reader aside(window);
    for (const hostile_picture& c : hostile_pictures()) {
        SCOPED_TRACE(c.name);
        testing::temp_folder folder;
        const std::string path = c.make(folder);

        // The preview's and the bullet's reading, beside the window, which answers meanwhile.
        std::optional<picture_read> read;
        aside.read(path, gallery_picture_formats(), [&read](const picture_read& answer) { read = answer; });
        bool answered = false;
        QTimer::singleShot(0, &window, [&answered] { answered = true; });
        EXPECT_TRUE(testing::wait_until([&answered] { return answered; }));
        ASSERT_TRUE(testing::wait_until([&read] { return read.has_value(); }));
        EXPECT_EQ(read->image.isNull() ? std::nullopt : std::optional<QSize>(read->image.size()), c.shown);
        EXPECT_EQ(read->refusal, c.refusal);

        // The gallery run's loader.
        const loaded_picture loaded = load_picture_file(path);
        EXPECT_EQ(loaded.picture ? std::optional<QSize>(QSize(loaded.picture->Width(), loaded.picture->Height())) : std::nullopt,
                  c.shown);
        EXPECT_EQ(loaded.refusal, c.refusal);

        // The image dialog's measure, on the window's thread: from the header alone.
        EXPECT_EQ(measure_picture(QString::fromStdString(path)), c.measured);
    }
}

}  // namespace
}  // namespace dravik
