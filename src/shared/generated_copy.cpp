#include "shared/generated_copy.h"

#include <filesystem>
#include <system_error>

#include "shared/file_replace.h"
#include "shared/text_files.h"

namespace dravik {

std::string copy_generated_file(const std::string& source, const std::string& destination) {
    std::error_code error;
    // Followed here on purpose: only a copy onto the very file it is made from is skipped.
    if (std::filesystem::equivalent(source, destination, error) && !error) return {};
    const file_read_result read = read_whole_file(source);
    if (!read.ok) return "the file " + source + " could not be read: " + read.error;
    const file_write_result written = write_file_replacing(destination, read.bytes, false, link_handling::replace);
    return written.ok ? std::string() : written.error;
}

}  // namespace dravik
