// What a JPEG file's markers tell before any of its picture is decoded: the size it is stored at,
// the EXIF orientation it is shown at, and how many scans the decoder would have to go through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dravik {

// The most scans a JPEG may hold and still be decoded. A photo holds about ten, a carefully
// tuned progressive one a few dozen; every scan costs the decoder a pass over the whole picture,
// so a small file of thousands of near-empty scans holds it for minutes.
inline constexpr std::size_t most_jpeg_scans = 500;

// Why a JPEG of more scans than that is not read, as the user is told.
std::string too_many_scans_refusal();

// The orientation (1 to 8) that the TIFF block of an EXIF segment gives, read as browsers read
// it: the first orientation entry of the first directory decides, and only a single 16-bit value
// from 1 to 8 counts; the entries announced are read as far as the block holds them. 0 when the
// block gives none: no byte order mark, a directory outside the block, an absurd value.
int exif_orientation(std::string_view tiff);

struct jpeg_outline {
    bool jpeg = false;      // the bytes begin with a start-of-image marker
    int width = 0;          // as stored, from the first frame header; 0 when none was met
    int height = 0;
    int orientation = 0;    // from the first EXIF segment: 1 to 8, or 0 when it gives none
    std::size_t scans = 0;  // start-of-scan markers met, counted up to most_jpeg_scans + 1

    // The size as it is seen: width and height trade places for orientations 5 to 8.
    int seen_width() const { return orientation >= 5 ? height : width; }
    int seen_height() const { return orientation >= 5 ? width : height; }
    bool too_many_scans() const { return scans > most_jpeg_scans; }
};

// Walks a JPEG's markers as the decoder would meet them, from bytes fed in pieces of any size,
// without keeping more than one segment. Entropy-coded data is passed over (a stuffed 0xFF 0x00
// and the restart markers belong to it), so every start-of-scan marker is counted. Between
// segments, bytes up to the next 0xFF and a code other than 0x00 and 0xFF are passed over, as the
// decoder passes them: only a real marker's length is followed.
class jpeg_marker_reader {
public:
    // `every_scan`: read on to the end-of-image marker, counting scans; else stop at the first scan,
    // when the header is known.
    explicit jpeg_marker_reader(bool every_scan) : every_scan_(every_scan) {}

    // Takes the next bytes; false once nothing more is needed (the outline is complete, the scans
    // passed the bound, or the bytes are no JPEG).
    bool feed(std::string_view bytes);
    const jpeg_outline& outline() const { return outline_; }

private:
    enum class state : std::uint8_t {
        first_ff, first_d8, seek_marker, marker_code, length_high, length_low, payload, entropy, entropy_ff, done
    };
    void marker_met(std::uint8_t code);
    void segment_ended();

    bool every_scan_;
    state state_ = state::first_ff;
    std::uint8_t marker_ = 0;
    std::size_t left_ = 0;  // payload bytes of the segment still to come
    bool keep_ = false;     // the payload is kept to be read: the frame header and the first EXIF segment
    bool frame_seen_ = false;
    bool exif_seen_ = false;
    std::string kept_;
    jpeg_outline outline_;
};

// The outline of bytes held whole.
jpeg_outline read_jpeg_outline(std::string_view bytes, bool every_scan);

}  // namespace dravik
