/*
 * Builds the complete bitmap file in memory, then hands it to write_file_replacing in one piece.
 * The buffer and the target are checked before any encoding, and a failed check or write becomes a
 * bmp_save_error. The headers are written field by field through two little-endian helpers, so
 * their calls must stay in the order of the file format.
 */
#include "shared/bmp_writer.h"

#include <cstdint>

#include "shared/file_replace.h"

namespace dravik {

namespace {

constexpr std::uint32_t file_header_size = 14;
constexpr std::uint32_t info_header_size = 40;

// Low byte first, whatever the machine's own order: 24 becomes the bytes 18 00 in hexadecimal.
void put16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void put32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::string encode(const cDIBSection& buffer) {
    // Uses the padded row length, not width times three: a picture 3 pixels wide and 2 high has
    // rows of 9 bytes padded to 12, so 24 bytes of pixels and a file of 78.
    const auto image_size = static_cast<std::uint32_t>(buffer.BytesPerScanLine()) *
                            static_cast<std::uint32_t>(buffer.Height());
    // The pixels follow the headers directly, at byte 54, because a 24-bit bitmap needs no
    // palette.
    const std::uint32_t offset = file_header_size + info_header_size;
    std::string out;
    out.reserve(offset + image_size);
    out += "BM";
    put32(out, offset + image_size);
    put32(out, 0);  // two reserved words
    put32(out, offset);
    put32(out, info_header_size);
    put32(out, static_cast<std::uint32_t>(buffer.Width()));
    put32(out, static_cast<std::uint32_t>(buffer.Height()));  // positive: rows stored bottom-up
    put16(out, 1);                                            // planes
    put16(out, 24);                                           // bits per pixel
    put32(out, 0);                                            // no compression
    put32(out, image_size);
    put32(out, 0);  // horizontal and vertical resolution: none stated
    put32(out, 0);
    put32(out, 0);  // no palette
    put32(out, 0);
    out.append(reinterpret_cast<const char*>(buffer.DIBSectionBitsPtr()), image_size);
    return out;
}

}  // namespace

bool save_dib_to_bmp(const cDIBSection& buffer, const std::string& file_name, link_handling links) {
    // Comes first because `encode` reads through the buffer's pixel pointer.
    if (!buffer.has_pixels()) throw bmp_save_error(bmp_invalid_picture_error, "Invalid picture", "the picture is empty");
    if (is_read_only_file(file_name))
        throw bmp_save_error(bmp_file_access_error, "Path/File access error: " + file_name, "the file is read-only");
    const file_write_result written = write_file_replacing(file_name, encode(buffer), false, links);
    if (!written.ok)
        throw bmp_save_error(bmp_file_access_error, "Path/File access error: " + file_name + ": " + written.error, written.error);
    return true;
}

}  // namespace dravik
