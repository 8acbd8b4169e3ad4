#include "platform/ui/jpeg_picture_decoder.h"

#include <QIODevice>
#include <QImageReader>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/jpeg_markers.h"

namespace dravik {

namespace {

constexpr std::size_t read_size = 64 * 1024;

// Everything one decoding needs, in one place the library's callbacks reach through client_data.
// libjpeg reports an error by calling error_exit, which must not return: we jump back to
// decode_into, whose frame holds no object with a destructor, so nothing is skipped on the way.
struct decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    QIODevice* file = nullptr;
    const std::atomic<bool>* stop = nullptr;
    bool stopped = false;
    bool too_many_scans = false;
    JOCTET buffer[read_size];
    QImage image;
    std::string refusal;
};

decoder& decoder_of(j_common_ptr info) { return *static_cast<decoder*>(info->client_data); }

[[noreturn]] void jump_back(j_common_ptr info) { std::longjmp(decoder_of(info).jump, 1); }

void stay_silent(j_common_ptr) {}

bool stop_asked(const decoder& d) { return d.stop && d.stop->load(std::memory_order_relaxed); }

[[noreturn]] void stop_here(j_common_ptr info) {
    decoder_of(info).stopped = true;
    jump_back(info);
}

// Called between rows of blocks while the scans are read, and between rows of output.
void look_at_stop(j_common_ptr info) {
    decoder& d = decoder_of(info);
    if (stop_asked(d)) stop_here(info);
    // The markers were counted before; this holds the bound should the decoder meet a scan the
    // count did not.
    if (d.info.input_scan_number > static_cast<int>(most_jpeg_scans)) {
        d.too_many_scans = true;
        jump_back(info);
    }
}

void start_source(j_decompress_ptr) {}

boolean fill_source(j_decompress_ptr info) {
    decoder& d = decoder_of(reinterpret_cast<j_common_ptr>(info));
    if (stop_asked(d)) stop_here(reinterpret_cast<j_common_ptr>(info));
    const qint64 read = d.file->read(reinterpret_cast<char*>(d.buffer), read_size);
    if (read <= 0) {
        // A file cut short ends as though its end marker came, as libjpeg advises: what was
        // read is shown.
        WARNMS(info, JWRN_JPEG_EOF);
        d.buffer[0] = 0xFF;
        d.buffer[1] = JPEG_EOI;
        d.source.bytes_in_buffer = 2;
    } else {
        d.source.bytes_in_buffer = static_cast<std::size_t>(read);
    }
    d.source.next_input_byte = d.buffer;
    return TRUE;
}

void skip_source(j_decompress_ptr info, long count) {
    decoder& d = decoder_of(reinterpret_cast<j_common_ptr>(info));
    if (count <= 0) return;
    auto left = static_cast<std::size_t>(count);
    while (left > d.source.bytes_in_buffer) {
        left -= d.source.bytes_in_buffer;
        fill_source(info);
    }
    d.source.next_input_byte += left;
    d.source.bytes_in_buffer -= left;
}

void end_source(j_decompress_ptr) {}

bool cmyk(J_COLOR_SPACE space) { return space == JCS_CMYK || space == JCS_YCCK; }

// The decoding itself; false when the library gave up, or the picture was refused or stopped.
bool decode_into(decoder& d) {
    if (setjmp(d.jump)) return false;
    jpeg_read_header(&d.info, TRUE);
    const qint64 limit = qint64{QImageReader::allocationLimit()} * 1024 * 1024;
    if (limit > 0 && qint64{d.info.image_width} * d.info.image_height * 4 > limit) {
        d.refusal = "at " + std::to_string(d.info.image_width) + " × " + std::to_string(d.info.image_height) +
                    " pixels it is too large to decode";
        return false;
    }
    const bool four_inks = cmyk(d.info.jpeg_color_space);
    d.info.out_color_space = four_inks ? JCS_CMYK : (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB);
    jpeg_start_decompress(&d.info);
    d.image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height), QImage::Format_RGB32);
    if (d.image.isNull()) {
        d.refusal = "there is not enough memory for it";
        return false;
    }
    // Four inks go through a row of the library's own, freed with it.
    JSAMPARRAY inks = four_inks ? (*d.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.info), JPOOL_IMAGE,
                                                             d.info.output_width * 4, 1)
                                : nullptr;
    while (d.info.output_scanline < d.info.output_height) {
        const int line = static_cast<int>(d.info.output_scanline);
        JSAMPROW row = four_inks ? inks[0] : d.image.scanLine(line);
        if (jpeg_read_scanlines(&d.info, &row, 1) != 1) break;
        if (four_inks) {
            // Stored inverted, as Adobe's programs write them, and read so by Qt.
            auto* out = reinterpret_cast<QRgb*>(d.image.scanLine(line));
            for (JDIMENSION x = 0; x < d.info.output_width; ++x) {
                const JSAMPLE* ink = inks[0] + 4 * x;
                out[x] = qRgb(ink[3] * ink[0] / 255, ink[3] * ink[1] / 255, ink[3] * ink[2] / 255);
            }
        }
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

}  // namespace

jpeg_decoding decode_jpeg(QIODevice& file, const std::atomic<bool>* stop) {
    auto d = std::make_unique<decoder>();
    d->file = &file;
    d->stop = stop;
    d->info.err = jpeg_std_error(&d->errors);
    d->errors.error_exit = jump_back;
    d->errors.output_message = stay_silent;
    d->info.client_data = d.get();
    jpeg_decoding decoding;
    if (setjmp(d->jump)) {
        decoding.refusal = "there is not enough memory for it";
        return decoding;
    }
    jpeg_create_decompress(&d->info);
    d->source.init_source = start_source;
    d->source.fill_input_buffer = fill_source;
    d->source.skip_input_data = skip_source;
    d->source.resync_to_restart = jpeg_resync_to_restart;
    d->source.term_source = end_source;
    d->info.src = &d->source;
    d->progress.progress_monitor = look_at_stop;
    d->info.progress = &d->progress;
    const bool decoded = decode_into(*d);
    jpeg_destroy_decompress(&d->info);
    decoding.stopped = d->stopped;
    if (d->too_many_scans)
        decoding.refusal = too_many_scans_refusal();
    else if (!d->stopped) decoding.refusal = std::move(d->refusal);
    if (decoded && !d->stopped) decoding.image = std::move(d->image);
    return decoding;
}

}  // namespace dravik
