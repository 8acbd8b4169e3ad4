// The judge of the JPEG marker walk: what libjpeg itself reads of a JPEG held in memory, decoding
// every scan to the end of the picture as its decoder goes through them.
#pragma once

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// After <cstdio>: it names FILE and size_t without including what declares them.
#include <jpeglib.h>

namespace dravik::testing {

struct libjpeg_reading {
    bool read = false;  // the library read the header and every scan without giving up
    int width = 0;      // as stored
    int height = 0;
    int scans = 0;                  // the scans its decoder went through
    long warnings = 0;              // what it passed over and said so (extraneous bytes among them)
    std::vector<std::string> app1;  // the APP1 segments it kept, in order, each its payload
};

namespace libjpeg_detail {

struct reader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
};

[[noreturn]] inline void jump_back(j_common_ptr info) {
    std::longjmp(static_cast<reader*>(info->client_data)->jump, 1);
}

inline void stay_silent(j_common_ptr) {}

// Every scan read into the library's buffer of coefficients; false when it gave up. The frame
// holds no object with a destructor, so the jump back skips nothing.
inline bool read_every_scan(reader& r, const std::string& bytes) {
    if (setjmp(r.jump)) return false;
    jpeg_mem_src(&r.info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&r.info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&r.info, TRUE);
    r.info.buffered_image = TRUE;
    jpeg_start_decompress(&r.info);
    while (!jpeg_input_complete(&r.info))
        if (jpeg_consume_input(&r.info) == JPEG_SUSPENDED) return false;
    return true;
}

}  // namespace libjpeg_detail

inline libjpeg_reading read_with_libjpeg(const std::string& bytes) {
    auto r = std::make_unique<libjpeg_detail::reader>();
    r->info.err = jpeg_std_error(&r->errors);
    r->errors.error_exit = libjpeg_detail::jump_back;
    r->errors.output_message = libjpeg_detail::stay_silent;
    r->info.client_data = r.get();
    jpeg_create_decompress(&r->info);
    libjpeg_reading reading;
    reading.read = libjpeg_detail::read_every_scan(*r, bytes);
    reading.width = static_cast<int>(r->info.image_width);
    reading.height = static_cast<int>(r->info.image_height);
    reading.scans = r->info.input_scan_number;
    reading.warnings = r->errors.num_warnings;
    for (jpeg_saved_marker_ptr marker = r->info.marker_list; marker; marker = marker->next)
        if (marker->marker == JPEG_APP0 + 1)
            reading.app1.emplace_back(reinterpret_cast<const char*>(marker->data), marker->data_length);
    jpeg_destroy_decompress(&r->info);
    return reading;
}

}  // namespace dravik::testing
