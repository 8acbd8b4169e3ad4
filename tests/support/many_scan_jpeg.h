// Progressive JPEGs of as many scans as a test asks for, written with libjpeg: a flat grey
// picture coded in three scans (its DC, its AC coefficients but their last bit, that last bit),
// whose last scan (every block one run of zeros, a few bytes for the whole picture) is then
// repeated. Each repeat costs the decoder a pass over every block, as the files that hold a
// decoder for minutes do. Also ordinary photos' codings: baseline, progressive, four inks,
// arithmetic-coded.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

// After <cstdio>: it names FILE and size_t without including what declares them.
#include <jpeglib.h>

namespace dravik::testing {

enum class jpeg_coding { baseline, progressive, cmyk, three_scans_grey, arithmetic };

// A `width` × `height` JPEG in `coding`: a colour gradient, or flat grey for three_scans_grey.
inline std::string encoded_jpeg(int width, int height, jpeg_coding coding) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    const bool grey = coding == jpeg_coding::three_scans_grey;
    info.input_components = grey ? 1 : coding == jpeg_coding::cmyk ? 4 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : coding == jpeg_coding::cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    static const jpeg_scan_info three_scans[] = {{1, {0}, 0, 0, 0, 0}, {1, {0}, 1, 63, 0, 1}, {1, {0}, 1, 63, 1, 0}};
    if (grey) {
        info.scan_info = three_scans;
        info.num_scans = 3;
    }
    if (coding == jpeg_coding::progressive) jpeg_simple_progression(&info);
    if (coding == jpeg_coding::arithmetic) info.arith_code = TRUE;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width * info.input_components));
    while (info.next_scanline < info.image_height) {
        const auto y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < info.input_components; ++c)
                row[static_cast<std::size_t>(x * info.input_components + c)] =
                    grey ? 128 : static_cast<JSAMPLE>((c == 0 ? x * 255 / width : c == 1 ? y * 255 / height : 96 + 64 * c) & 0xFF);
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    jpeg_destroy_compress(&info);
    return bytes;
}

// A flat grey `width` × `height` progressive JPEG of `scans` scans (at least three).
inline std::string many_scan_jpeg(int width, int height, int scans) {
    const std::string three = encoded_jpeg(width, height, jpeg_coding::three_scans_grey);
    // The last scan runs from its marker to the end-of-image marker; the markers are walked, since
    // tables may hold any byte.
    std::size_t at = 2, last_scan = std::string::npos;
    const auto byte = [&three](std::size_t i) { return static_cast<unsigned char>(three.at(i)); };
    while (byte(at + 1) != 0xD9) {
        const std::size_t length = std::size_t{byte(at + 2)} << 8 | byte(at + 3);
        const bool scan = byte(at + 1) == 0xDA;
        if (scan) last_scan = at;
        at += 2 + length;
        // A scan's data ends at the first marker that is neither a stuffed zero nor a restart.
        while (scan && !(byte(at) == 0xFF && byte(at + 1) != 0x00 && (byte(at + 1) < 0xD0 || byte(at + 1) > 0xD7))) ++at;
    }
    if (last_scan == std::string::npos) throw std::logic_error("libjpeg wrote no scan");
    const std::string repeated = three.substr(last_scan, at - last_scan);
    std::string bytes = three.substr(0, at);
    for (int i = 3; i < scans; ++i) bytes += repeated;
    return bytes + "\xFF\xD9";
}

}  // namespace dravik::testing
