// The marker walk counts every scan a decoder would meet, whatever the entropy-coded data holds
// and however the bytes are cut into pieces, and reads the stored size and the EXIF orientation
// from the header; bytes between segments are passed over as libjpeg passes them.
#include "platform/jpeg_markers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/libjpeg_reading.h"
#include "support/many_scan_jpeg.h"
#include "support/oriented_jpeg.h"

namespace dravik {
namespace {

std::string segment(unsigned char marker, const std::string& payload) {
    const std::size_t length = payload.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)} +
           payload;
}

// A frame header of `width` × `height`, one component.
std::string frame(int width, int height, unsigned char marker = 0xC2) {
    return segment(marker, std::string{8, static_cast<char>(height >> 8), static_cast<char>(height & 0xFF),
                                       static_cast<char>(width >> 8), static_cast<char>(width & 0xFF), 1, 1, 0x11, 0});
}

// A scan header and `data` as its entropy-coded bytes.
std::string scan(const std::string& data) { return segment(0xDA, std::string("\x01\x01\x00\x01\x3F\x00", 6)) + data; }

std::string exif(const std::string& tiff) { return segment(0xE1, std::string("Exif\0\0", 6) + tiff); }

const std::string soi("\xFF\xD8", 2);
const std::string eoi("\xFF\xD9", 2);

std::string scans(int count, const std::string& data = "\x12\x34") {
    std::string all;
    for (int i = 0; i < count; ++i) all += scan(data);
    return all;
}

struct outline_case {
    const char* name;
    std::string bytes;
    bool every_scan;
    bool jpeg;
    std::size_t scans;
    int width, height;
};

const outline_case outline_cases[] = {
    {"a baseline picture", soi + frame(40, 30, 0xC0) + scans(1) + eoi, true, true, 1, 40, 30},
    {"ten progressive scans", soi + frame(40, 30) + scans(10) + eoi, true, true, 10, 40, 30},
    {"the header alone stops at the first scan", soi + frame(40, 30) + scans(10) + eoi, false, true, 1, 40, 30},
    {"stuffed 0xFF and restarts are the scan's data",
     soi + frame(4, 3) + scans(3, std::string("\xFF\x00\xDA\xFF\xD0\xDA\xFF\xFF\x00\xFF\xD7", 11)) + eoi, true, true, 3, 4, 3},
    {"fill bytes and tables between scans",
     soi + frame(4, 3) + scan("\x01") + "\xFF\xFF\xFF" + segment(0xC4, std::string(20, '\xDA')) + scan("\x02") + eoi, true,
     true, 2, 4, 3},
    {"a frame header after others: the first counts", soi + frame(4, 3) + frame(9, 9) + scans(1) + eoi, true, true, 1, 4, 3},
    {"tables that look like a frame header are none",
     soi + segment(0xC4, std::string(8, '\x10')) + segment(0xCC, "\x01\x02") + frame(5, 6) + scans(1) + eoi, true, true,
     1, 5, 6},
    {"a few hundred scans are counted whole", soi + frame(4, 3) + scans(300) + eoi, true, true, 300, 4, 3},
    {"the bound itself", soi + frame(4, 3) + scans(500) + eoi, true, true, 500, 4, 3},
    {"past the bound the count stops", soi + frame(4, 3) + scans(16000) + eoi, true, true, 501, 4, 3},
    {"scans after the end marker are none", soi + frame(4, 3) + scans(2) + eoi + scans(5), true, true, 2, 4, 3},
    {"cut short inside a segment", soi + frame(4, 3).substr(0, 5), true, true, 0, 0, 0},
    {"a length shorter than itself ends the walk", soi + "\xFF\xE0\x00\x01" + frame(4, 3), true, true, 0, 0, 0},
    {"no start marker", std::string("GIF89a") + scans(3), true, false, 0, 0, 0},
    {"empty", "", true, false, 0, 0, 0},
};

TEST(jpeg_markers, count_scans_and_read_the_size_in_pieces_of_any_size) {
    for (const outline_case& c : outline_cases) {
        SCOPED_TRACE(c.name);
        for (const std::size_t piece : {c.bytes.size() + 1, std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
            SCOPED_TRACE(piece);
            jpeg_marker_reader reader(c.every_scan);
            for (std::size_t at = 0; at < c.bytes.size(); at += piece)
                if (!reader.feed(std::string_view(c.bytes).substr(at, piece))) break;
            const jpeg_outline& outline = reader.outline();
            EXPECT_EQ(outline.jpeg, c.jpeg);
            EXPECT_EQ(outline.scans, c.scans);
            EXPECT_EQ(outline.width, c.width);
            EXPECT_EQ(outline.height, c.height);
            EXPECT_EQ(outline.too_many_scans(), c.scans > most_jpeg_scans);
        }
    }
}

TEST(jpeg_markers, the_first_exif_segment_gives_the_orientation_and_turns_the_size) {
    const std::string tiff6("MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26);
    const std::string tiff3("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x03\0\0\0\0\0\0\0", 26);
    const struct {
        const char* name;
        std::string header;
        int orientation;
    } cases[] = {
        {"one EXIF segment", exif(tiff6), 6},
        {"Intel byte order", exif(tiff3), 3},
        {"the first of two EXIF segments", exif(tiff3) + exif(tiff6), 3},
        {"an XMP segment shares the marker", segment(0xE1, "http://ns.adobe.com/xap/1.0/") + exif(tiff6), 6},
        {"after the first scan it is not read", "", 0},
        {"none", segment(0xE0, "JFIF"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string late = c.header.empty() ? exif(tiff6) : "";
        const jpeg_outline outline = read_jpeg_outline(soi + c.header + frame(40, 30) + scans(1) + late + scans(1) + eoi, false);
        EXPECT_EQ(outline.orientation, c.orientation);
        EXPECT_EQ(outline.seen_width(), c.orientation >= 5 ? 30 : 40);
        EXPECT_EQ(outline.seen_height(), c.orientation >= 5 ? 40 : 30);
    }
}

// Where each marker of a well-formed JPEG starts, after its start marker: a scan's data runs to
// the first 0xFF that is neither a stuffed zero nor a restart.
std::vector<std::size_t> marker_offsets(const std::string& jpeg) {
    const auto byte = [&jpeg](std::size_t i) { return static_cast<unsigned char>(jpeg.at(i)); };
    std::vector<std::size_t> offsets;
    std::size_t at = 2;
    while (true) {
        offsets.push_back(at);
        const unsigned char code = byte(at + 1);
        if (code == 0xD9) return offsets;
        at += 2 + (std::size_t{byte(at + 2)} << 8 | byte(at + 3));
        if (code == 0xDA)
            while (!(byte(at) == 0xFF && byte(at + 1) != 0x00 && (byte(at + 1) < 0xD0 || byte(at + 1) > 0xD7))) ++at;
    }
}

// Which markers get bytes before them: by their code, how many of that code came before, and
// the code of the marker before them.
using marker_choice = std::function<bool(unsigned char code, int nth_of_code, unsigned char previous)>;

// `jpeg` with `stray` put before the markers `where` picks, last first so the offsets found stay
// true.
std::string with_stray_bytes(const std::string& jpeg, const std::string& stray, const marker_choice& where) {
    std::vector<std::size_t> chosen;
    std::vector<int> met(256, 0);
    unsigned char previous = 0xD8;
    for (const std::size_t at : marker_offsets(jpeg)) {
        const auto code = static_cast<unsigned char>(jpeg[at + 1]);
        if (where(code, met[code]++, previous)) chosen.push_back(at);
        previous = code;
    }
    EXPECT_FALSE(chosen.empty()) << "no marker to put the bytes before";
    std::string bytes = jpeg;
    for (auto at = chosen.rbegin(); at != chosen.rend(); ++at) bytes.insert(*at, stray);
    return bytes;
}

// Files of each coding a camera or an editor writes, stored 48 × 32 with an EXIF segment that
// turns them a quarter (orientation 6), and bytes between their segments where a damaged or
// carelessly written file has them. libjpeg passes over every byte up to the next 0xFF and a code
// other than 0x00 and 0xFF, and over 0xFF fill: the walk must meet the same segments and scans.
TEST(jpeg_markers, bytes_between_segments_are_passed_over_as_libjpeg_passes_them) {
    constexpr unsigned char app1 = 0xE1, scan_marker = 0xDA, end = 0xD9;
    const auto frame_marker = [](unsigned char code) { return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC; };
    const std::string stuffed_length("\xFF\x00\x00\x26", 4);  // 0xFF 0x00 read as a marker of 36 bytes
    const struct {
        const char* name;
        std::string stray;
        marker_choice where;
        // libjpeg warns of bytes it passed over, and takes fill silently; bytes after a scan's
        // data its reader may take ahead into the scan instead, as the walk does.
        std::optional<bool> passed_over;
    } rows[] = {
        {"0xFF 0x00 and a length before the EXIF segment", stuffed_length, [](unsigned char c, int n, unsigned char) { return c == app1 && n == 0; }, true},
        {"0xFF 0x00 with a long length before the frame header", std::string("\xFF\x00\x12\xFF\x00\x7F", 6),
         [&](unsigned char c, int, unsigned char) { return frame_marker(c); }, true},
        {"bytes without 0xFF before the first scan", std::string("\x00\x26\x01\x02", 4),
         [](unsigned char c, int n, unsigned char) { return c == scan_marker && n == 0; }, true},
        {"0xFF 0x00 after every scan's data", std::string("\xFF\x00\xFF\x00\x00\x01", 6),
         [](unsigned char, int, unsigned char previous) { return previous == scan_marker; }, std::nullopt},
        {"0xFF 0x00 before the end marker", stuffed_length, [](unsigned char c, int, unsigned char) { return c == end; },
         std::nullopt},
        {"fill before every marker", std::string("\xFF\xFF\xFF", 3), [](unsigned char, int, unsigned char) { return true; }, false},
        {"fill, then 0xFF 0x00, before every marker", std::string("\xFF\xFF\x00\x26\xFF\xFF", 6),
         [](unsigned char, int, unsigned char) { return true; }, true},
    };
    const struct {
        const char* name;
        testing::jpeg_coding coding;
    } codings[] = {
        {"baseline", testing::jpeg_coding::baseline},
        {"progressive", testing::jpeg_coding::progressive},
        {"four inks", testing::jpeg_coding::cmyk},
        {"arithmetic", testing::jpeg_coding::arithmetic},
    };
    for (const auto& coding : codings) {
        const std::string photo = testing::with_exif(testing::encoded_jpeg(48, 32, coding.coding), testing::orientation_tiff(6));
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(coding.name) + ": " + row.name);
            const std::string bytes = with_stray_bytes(photo, row.stray, row.where);
            const testing::libjpeg_reading judge = testing::read_with_libjpeg(bytes);
            ASSERT_TRUE(judge.read);
            if (row.passed_over) EXPECT_EQ(judge.warnings > 0, *row.passed_over);
            ASSERT_FALSE(judge.app1.empty()) << "libjpeg met the EXIF segment";
            const int orientation = exif_orientation(std::string_view(judge.app1.front()).substr(6));
            ASSERT_EQ(orientation, 6);
            for (const std::size_t piece : {bytes.size(), std::size_t{1}, std::size_t{7}}) {
                SCOPED_TRACE(piece);
                for (const bool every_scan : {true, false}) {
                    jpeg_marker_reader reader(every_scan);
                    for (std::size_t at = 0; at < bytes.size(); at += piece)
                        if (!reader.feed(std::string_view(bytes).substr(at, piece))) break;
                    const jpeg_outline& outline = reader.outline();
                    EXPECT_EQ(outline.scans, every_scan ? static_cast<std::size_t>(judge.scans) : 1u);
                    EXPECT_EQ(outline.width, judge.width);
                    EXPECT_EQ(outline.height, judge.height);
                    EXPECT_EQ(outline.orientation, orientation);
                    EXPECT_EQ(outline.seen_width(), judge.height);
                    EXPECT_EQ(outline.seen_height(), judge.width);
                }
            }
        }
    }
}

}  // namespace
}  // namespace dravik
