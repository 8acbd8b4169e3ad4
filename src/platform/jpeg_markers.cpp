#include "platform/jpeg_markers.h"

#include <algorithm>
#include <cstring>

namespace dravik {

namespace {

constexpr std::uint8_t start_of_image = 0xD8;
constexpr std::uint8_t end_of_image = 0xD9;
constexpr std::uint8_t start_of_scan = 0xDA;
constexpr std::uint8_t exif_segment = 0xE1;
constexpr std::uint16_t orientation_tag = 0x0112;
constexpr std::uint16_t short_type = 3;
constexpr std::size_t directory_entry_size = 12;
constexpr std::string_view exif_header("Exif\0\0", 6);

// The frame headers of every coding process; C4, C8 and CC are other segments.
bool is_frame_header(std::uint8_t code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Markers that stand alone, with no length after them.
bool stands_alone(std::uint8_t code) {
    return code == 0x01 || code == start_of_image || (code >= 0xD0 && code <= 0xD7);
}

// Just after the next 0xFF from `at`; npos when the bytes hold none.
std::size_t after_next_ff(std::string_view bytes, std::size_t at) {
    const void* mark = std::memchr(bytes.data() + at, 0xFF, bytes.size() - at);
    return mark ? static_cast<std::size_t>(static_cast<const char*>(mark) - bytes.data()) + 1 : std::string_view::npos;
}

}  // namespace

std::string too_many_scans_refusal() {
    return "it is a JPEG of more than " + std::to_string(most_jpeg_scans) +
           " scans (a photo has about ten), too many to decode";
}

int exif_orientation(std::string_view tiff) {
    bool little_endian = false;
    if (tiff.substr(0, 4) == std::string_view("II*\0", 4)) little_endian = true;
    else if (tiff.substr(0, 4) != std::string_view("MM\0*", 4)) return 0;
    const auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(tiff[at])); };
    const auto read16 = [&](std::size_t at) {
        return little_endian ? byte(at) | byte(at + 1) << 8 : byte(at) << 8 | byte(at + 1);
    };
    const auto read32 = [&](std::size_t at) {
        return little_endian ? read16(at) | read16(at + 2) << 16 : read16(at) << 16 | read16(at + 2);
    };
    if (tiff.size() < 8) return 0;
    const std::uint64_t directory = read32(4);
    if (directory + 2 > tiff.size()) return 0;
    const std::uint64_t held = (tiff.size() - directory - 2) / directory_entry_size;
    const std::uint64_t entries = std::min<std::uint64_t>(read16(directory), held);
    for (std::uint64_t i = 0; i < entries; ++i) {
        const std::size_t entry = directory + 2 + i * directory_entry_size;
        if (read16(entry) != orientation_tag) continue;
        if (read16(entry + 2) != short_type || read32(entry + 4) != 1) return 0;
        const std::uint32_t value = read16(entry + 8);
        return value >= 1 && value <= 8 ? static_cast<int>(value) : 0;
    }
    return 0;
}

bool jpeg_marker_reader::feed(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size() && state_ != state::done) {
        const auto c = static_cast<std::uint8_t>(bytes[at]);
        switch (state_) {
            case state::first_ff:
                state_ = c == 0xFF ? state::first_d8 : state::done;
                ++at;
                break;
            case state::first_d8:
                outline_.jpeg = c == start_of_image;
                state_ = outline_.jpeg ? state::seek_marker : state::done;
                ++at;
                break;
            case state::seek_marker:
            case state::entropy:
                // Bytes between segments are passed over, as the decoder passes them, and a scan's
                // data up to its next 0xFF.
                at = after_next_ff(bytes, at);
                if (at == std::string_view::npos) return true;
                state_ = state_ == state::seek_marker ? state::marker_code : state::entropy_ff;
                break;
            case state::marker_code:
                ++at;
                // 0xFF repeated is fill before the code. 0xFF 0x00 is no marker: the decoder
                // passes over it and looks on for the next 0xFF, following no length.
                if (c == 0x00) state_ = state::seek_marker;
                else if (c != 0xFF) marker_met(c);
                break;
            case state::length_high:
                left_ = std::size_t{c} << 8;
                state_ = state::length_low;
                ++at;
                break;
            case state::length_low:
                ++at;
                left_ |= c;
                // The length counts its own two bytes; a shorter one is a broken file.
                if (left_ < 2) {
                    state_ = state::done;
                    break;
                }
                left_ -= 2;
                keep_ = (is_frame_header(marker_) && !frame_seen_) || (marker_ == exif_segment && !exif_seen_);
                kept_.clear();
                state_ = state::payload;
                if (left_ == 0) segment_ended();
                break;
            case state::payload: {
                const std::size_t taken = std::min(left_, bytes.size() - at);
                if (keep_) kept_.append(bytes.substr(at, taken));
                at += taken;
                left_ -= taken;
                if (left_ == 0) segment_ended();
                break;
            }
            case state::entropy_ff:
                ++at;
                // A stuffed zero and the restart markers are part of the scan's data.
                if (c == 0x00 || (c >= 0xD0 && c <= 0xD7)) state_ = state::entropy;
                else if (c != 0xFF) marker_met(c);
                break;
            case state::done: break;
        }
    }
    return state_ != state::done;
}

void jpeg_marker_reader::marker_met(std::uint8_t code) {
    marker_ = code;
    if (code == end_of_image) {
        state_ = state::done;
        return;
    }
    if (code == start_of_scan) {
        ++outline_.scans;
        if (!every_scan_ || outline_.too_many_scans()) {
            state_ = state::done;
            return;
        }
    }
    state_ = stands_alone(code) ? state::seek_marker : state::length_high;
}

void jpeg_marker_reader::segment_ended() {
    state_ = marker_ == start_of_scan ? state::entropy : state::seek_marker;
    if (!keep_) return;
    keep_ = false;
    if (marker_ == exif_segment) {
        // Only a segment that says it is EXIF counts; others (XMP) share its marker.
        if (kept_.size() < exif_header.size() || std::string_view(kept_).substr(0, exif_header.size()) != exif_header) return;
        exif_seen_ = true;
        outline_.orientation = exif_orientation(std::string_view(kept_).substr(exif_header.size()));
        return;
    }
    frame_seen_ = true;
    if (kept_.size() < 5) return;
    const auto byte = [this](std::size_t at) { return static_cast<int>(static_cast<unsigned char>(kept_[at])); };
    outline_.height = byte(1) << 8 | byte(2);
    outline_.width = byte(3) << 8 | byte(4);
}

jpeg_outline read_jpeg_outline(std::string_view bytes, bool every_scan) {
    jpeg_marker_reader reader(every_scan);
    reader.feed(bytes);
    return reader.outline();
}

}  // namespace dravik
