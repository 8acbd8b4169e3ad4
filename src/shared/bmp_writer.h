// Writing a picture buffer as an uncompressed 24-bit Windows bitmap file.
#pragma once

#include <stdexcept>
#include <string>

#include "shared/dib_section.h"
#include "shared/file_replace.h"

namespace dravik {

// A failed save. `number` is 75 when the file could not be written or an existing one may not be
// replaced (the description names the path and the system's reason), 481 when the buffer holds
// no picture.
class bmp_save_error : public std::runtime_error {
public:
    bmp_save_error(int number, const std::string& description, std::string reason)
        : std::runtime_error(description), number_(number), reason_(std::move(reason)) {}
    int number() const { return number_; }
    // Why the file was not written, in words for a message after its name.
    const std::string& reason() const { return reason_; }
    std::string description() const { return what(); }

private:
    int number_;
    std::string reason_;
};

inline constexpr int bmp_file_access_error = 75;
inline constexpr int bmp_invalid_picture_error = 481;

// Writes the whole buffer as `file_name`: a 14-byte file header, a 40-byte information header and
// the buffer's rows as they lie (bottom-up, blue-green-red, padded to four bytes); answers true.
// Every failure throws bmp_save_error and leaves an existing file whole. An existing read-only
// file is refused before anything is written; any other existing file is replaced, the new one
// taking its permissions; it gets the time it is written. `links` as for write_file_replacing.
bool save_dib_to_bmp(const cDIBSection& buffer, const std::string& file_name, link_handling links = link_handling::follow);

}  // namespace dravik
