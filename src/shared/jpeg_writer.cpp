#include "shared/jpeg_writer.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <new>
#include <string_view>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "shared/file_replace.h"
#include "shared/generated_file_seal.h"

namespace dravik {

namespace {

// libjpeg reports an error by calling error_exit, which must not return: we jump back to the
// encoder's frame, which holds only plain C data so that nothing is skipped on the way out.
struct error_handler {
    jpeg_error_mgr library;
    std::jmp_buf jump;
};

[[noreturn]] void jump_back(j_common_ptr info) {
    std::longjmp(reinterpret_cast<error_handler*>(info->err)->jump, 1);
}

void stay_silent(j_common_ptr) {}

// A destination that grows a byte vector, so the encoded file is complete in memory before the
// file on disk is touched.
struct vector_destination {
    jpeg_destination_mgr library;
    std::vector<JOCTET>* bytes;
};

vector_destination* destination_of(j_compress_ptr info) {
    return reinterpret_cast<vector_destination*>(info->dest);
}

bool grow(vector_destination& destination, std::size_t size) {
    try {
        destination.bytes->resize(size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void start_destination(j_compress_ptr info) {
    vector_destination* destination = destination_of(info);
    if (!grow(*destination, 64 * 1024)) ERREXIT1(info, JERR_OUT_OF_MEMORY, 1);
    destination->library.next_output_byte = destination->bytes->data();
    destination->library.free_in_buffer = destination->bytes->size();
}

boolean empty_destination(j_compress_ptr info) {
    vector_destination* destination = destination_of(info);
    const std::size_t used = destination->bytes->size();
    if (!grow(*destination, used * 2)) ERREXIT1(info, JERR_OUT_OF_MEMORY, 2);
    destination->library.next_output_byte = destination->bytes->data() + used;
    destination->library.free_in_buffer = destination->bytes->size() - used;
    return TRUE;
}

void finish_destination(j_compress_ptr info) {
    vector_destination* destination = destination_of(info);
    destination->bytes->resize(destination->bytes->size() - destination->library.free_in_buffer);
}

enum class encode_stage { starting, encoding, done };

// Encodes the buffer into `bytes`. The rows are handed over in place, bottom-up storage read
// top-down, blue-green-red as they lie. On failure answers the stage reached and the library's code.
encode_stage encode(const cDIBSection& buffer, int quality, const std::string& comment, std::vector<JOCTET>& bytes,
                    int& code) {
    jpeg_compress_struct info;
    error_handler errors;
    vector_destination destination;
    volatile encode_stage stage = encode_stage::starting;

    info.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = jump_back;
    errors.library.output_message = stay_silent;
    if (setjmp(errors.jump)) {
        code = errors.library.msg_code;
        jpeg_destroy_compress(&info);
        return stage;
    }
    jpeg_create_compress(&info);
    stage = encode_stage::encoding;

    destination.library.init_destination = start_destination;
    destination.library.empty_output_buffer = empty_destination;
    destination.library.term_destination = finish_destination;
    destination.bytes = &bytes;
    info.dest = &destination.library;

    const bool filled = buffer.has_pixels();
    info.image_width = filled ? static_cast<JDIMENSION>(buffer.Width()) : 0;
    info.image_height = filled ? static_cast<JDIMENSION>(buffer.Height()) : 0;
    info.input_components = 3;
    info.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 0, 100), TRUE);
    // Colour at full resolution (4:4:4): with the default halved colour planes a hard edge between
    // two colours, such as a table corner's arc, comes back tens of levels off.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    if (!comment.empty())
        jpeg_write_marker(&info, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()),
                          static_cast<unsigned>(std::min<std::size_t>(comment.size(), 65533)));

    const std::uint8_t* bits = buffer.DIBSectionBitsPtr();
    const std::size_t stride = static_cast<std::size_t>(buffer.BytesPerScanLine());
    while (info.next_scanline < info.image_height) {
        const std::size_t storage_row = info.image_height - 1 - info.next_scanline;
        JSAMPROW row = const_cast<JSAMPROW>(bits + storage_row * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return encode_stage::done;
}

}  // namespace

bool save_dib_to_jpeg(const cDIBSection& buffer, const std::string& file_name, int quality,
                      const jpeg_save_options& options) {
    if (is_read_only_file(file_name))
        throw jpeg_save_error(file_access_error, "Path/File access error: " + file_name, "the file is read-only");

    std::vector<JOCTET> bytes;
    int code = 0;
    const std::string comment = options.sealed ? unsealed_mark(options.comment) : options.comment;
    switch (encode(buffer, quality, comment, bytes, code)) {
        case encode_stage::starting:
            throw jpeg_save_error(jpeg_library_error, "Failed to initialise the IJL library: " + std::to_string(code),
                                  "the JPEG encoder could not start");
        case encode_stage::encoding:
            throw jpeg_save_error(jpeg_library_error, "Failed to save to JPG " + std::to_string(code),
                                  "the JPEG encoder failed");
        case encode_stage::done:
            break;
    }
    std::string encoded(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (options.sealed) seal_generated_bytes(encoded, options.comment);
    file_write_result written = write_file_replacing(file_name, encoded, false, options.links);
    if (!written.ok)
        throw jpeg_save_error(jpeg_library_error, "Failed to save to JPG " + std::to_string(written.error_number),
                              written.error);
    return true;
}

}  // namespace dravik
