// Writing a picture buffer as a JPEG file through libjpeg-turbo.
#pragma once

#include <stdexcept>
#include <string>

#include "shared/dib_section.h"
#include "shared/file_replace.h"

namespace dravik {

// A failed save. `number` is 26001 when the encoder could not start or the file could not be
// written (the description then ends with the encoder's message code or the system's error
// number), 75 when an existing file may not be replaced.
class jpeg_save_error : public std::runtime_error {
public:
    jpeg_save_error(int number, const std::string& description, std::string reason)
        : std::runtime_error(description), number_(number), reason_(std::move(reason)) {}
    int number() const { return number_; }
    // Why the file was not written, in words for a message after its name.
    const std::string& reason() const { return reason_; }
    const std::string& source() const { return source_; }
    std::string description() const { return what(); }

private:
    int number_;
    std::string reason_;
    std::string source_ = "dravik.jpeg_writer";
};

inline constexpr int jpeg_library_error = 26001;
inline constexpr int file_access_error = 75;

struct jpeg_save_options {
    // Written into the file as its comment (a COM segment before the picture), when not empty.
    std::string comment;
    // The comment is sealed with a digest of the whole file (generated_file_seal.h), by which a
    // later run knows the file unchanged since it was written.
    bool sealed = false;
    link_handling links = link_handling::follow;
};

// Writes the whole buffer as `file_name` at `quality` (0..100, clamped), colour at full resolution,
// and answers true; every failure throws jpeg_save_error and leaves an existing file whole. An
// existing read-only file is refused before anything is written; any other existing file is
// replaced, the new one taking its permissions. The file gets the time it is written: a program
// that sends the newer files on must see it changed.
bool save_dib_to_jpeg(const cDIBSection& buffer, const std::string& file_name, int quality,
                      const jpeg_save_options& options = {});

}  // namespace dravik
