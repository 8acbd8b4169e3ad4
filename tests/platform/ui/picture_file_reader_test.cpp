// Reading a picture file: a JPEG is decoded as Qt's own reader decodes it, whatever its coding;
// one of more scans than the bound is refused before any of it is decoded, with the reason; a few
// hundred scans still read; and a stop ends the decoding with no picture.
#include "platform/ui/picture_file_reader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include <cmath>
#include <fstream>
#include <thread>

#include "platform/jpeg_markers.h"
#include "platform/ui/jpeg_picture_decoder.h"
#include "support/many_scan_jpeg.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::encoded_jpeg;
using testing::jpeg_coding;
using testing::many_scan_jpeg;

std::string written(testing::temp_folder& folder, const std::string& name, const std::string& bytes) {
    const std::string path = folder.file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The mean difference of two pictures' channels, 0 to 255.
double difference(const QImage& ours, const QImage& qts) {
    const QImage a = ours.convertToFormat(QImage::Format_RGB32), b = qts.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST(picture_file_reader, decodes_every_coding_as_qt_does) {
    testing::temp_folder folder;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a baseline photo", encoded_jpeg(97, 61, jpeg_coding::baseline)},
        {"a progressive photo", encoded_jpeg(97, 61, jpeg_coding::progressive)},
        {"four inks", encoded_jpeg(97, 61, jpeg_coding::cmyk)},
        {"arithmetic-coded", encoded_jpeg(97, 61, jpeg_coding::arithmetic)},
        {"grey in three scans", encoded_jpeg(97, 61, jpeg_coding::three_scans_grey)},
        {"three hundred scans", many_scan_jpeg(97, 61, 300)},
        {"as many scans as the bound", many_scan_jpeg(97, 61, static_cast<int>(most_jpeg_scans))},
        {"cut short in its scans", many_scan_jpeg(97, 61, 50).substr(0, 1000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = written(folder, "photo.jpg", c.bytes);
        const picture_read read = read_picture_file(path);
        QImageReader qt(QString::fromStdString(path));
        const QImage expected = qt.read();
        ASSERT_FALSE(expected.isNull()) << qt.errorString().toStdString();
        ASSERT_EQ(read.image.size(), expected.size());
        EXPECT_LT(difference(read.image, expected), 1.0);
        EXPECT_EQ(read.refusal, "");
        EXPECT_FALSE(read.stopped);
    }
}

TEST(picture_file_reader, refuses_a_jpeg_of_too_many_scans_before_decoding_it) {
    testing::temp_folder folder;
    for (const int scans : {static_cast<int>(most_jpeg_scans) + 1, 16000}) {
        SCOPED_TRACE(scans);
        const std::string path = written(folder, "many.jpg", many_scan_jpeg(64, 48, scans));
        // A stop already asked for would end any decoding with nothing to say: the refusal comes
        // from the markers alone.
        const std::atomic<bool> stop{false};
        const picture_read read = read_picture_file(path, {"jpeg"}, &stop);
        EXPECT_TRUE(read.image.isNull());
        EXPECT_EQ(read.refusal, "it is a JPEG of more than 500 scans (a photo has about ten), too many to decode");
        EXPECT_EQ(picture_size_as_seen(path), QSize(64, 48)) << "its header is still measured";
    }
}

// A file rewritten between the count and the decoding (another program's, a copy still
// arriving) may hold more scans than were counted: the decoder holds the bound by itself.
TEST(picture_file_reader, the_decoder_holds_the_bound_on_scans_by_itself) {
    QByteArray bytes = QByteArray::fromStdString(many_scan_jpeg(64, 48, 600));
    QBuffer file(&bytes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const jpeg_decoding decoding = decode_jpeg(file, nullptr);
    EXPECT_TRUE(decoding.image.isNull());
    EXPECT_EQ(decoding.refusal, too_many_scans_refusal());
    EXPECT_FALSE(decoding.stopped);
}

TEST(picture_file_reader, a_stop_ends_the_decoding_with_no_picture) {
    testing::temp_folder folder;
    const std::string path = written(folder, "slow.jpg", many_scan_jpeg(2048, 2048, 400));
    const std::atomic<bool> stopped_at_once{true};
    const picture_read at_once = read_picture_file(path, {}, &stopped_at_once);
    EXPECT_TRUE(at_once.image.isNull());
    EXPECT_TRUE(at_once.stopped);
    EXPECT_EQ(at_once.refusal, "");

    // Stopped from another thread while it reads: whenever the flag turns, the reading ends with
    // no picture, or (had it ended first) with the whole one.
    std::atomic<bool> stop{false};
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop = true;
    });
    const picture_read cut = read_picture_file(path, {}, &stop);
    stopper.join();
    EXPECT_EQ(cut.stopped, cut.image.isNull());
    EXPECT_EQ(cut.refusal, "");
}

// A header that claims more pixels than Qt allows a picture is refused before anything is
// allocated for it.
TEST(picture_file_reader, a_jpeg_larger_than_a_picture_may_be_is_refused) {
    testing::temp_folder folder;
    std::string bytes = encoded_jpeg(16, 16, jpeg_coding::baseline);
    const std::size_t frame = bytes.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    bytes.replace(frame + 5, 4, std::string("\xEA\x60\xEA\x60", 4));  // 60000 × 60000
    const picture_read read = read_picture_file(written(folder, "huge.jpg", bytes));
    EXPECT_TRUE(read.image.isNull());
    EXPECT_EQ(read.refusal, "at 60000 × 60000 pixels it is too large to decode");
}

TEST(picture_file_reader, formats_are_told_by_the_content) {
    testing::temp_folder folder;
    const std::string jpeg_named_gif = written(folder, "photo.gif", encoded_jpeg(20, 10, jpeg_coding::baseline));
    EXPECT_EQ(read_picture_file(jpeg_named_gif, {"jpeg"}).image.size(), QSize(20, 10));
    EXPECT_TRUE(read_picture_file(jpeg_named_gif, {"gif", "bmp"}).image.isNull());
    EXPECT_TRUE(read_picture_file(written(folder, "text.jpg", "\xFF\xD8 not really")).image.isNull());
    EXPECT_TRUE(read_picture_file(folder.path()).image.isNull());
}

}  // namespace
}  // namespace dravik
