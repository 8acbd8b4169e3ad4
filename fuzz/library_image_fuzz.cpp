// A library's file of any bytes: the reading never reads past them, refuses or names a build id of
// hexadecimal digits, never both, and a file accepted is read alike with bytes added after it
// (nothing of it is read from past its end).
#include <string>

#include "fuzz_support.h"
#include "platform/library_image.h"

using namespace dravik;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const library_image_reading read = read_library_image(std::as_bytes(std::span(data, size)));
    require(read.refusal.empty() != read.build_id.empty(), "a file is refused or names its build, never both", all);
    require(read.build_id.size() % 2 == 0 && read.build_id.find_first_not_of("0123456789abcdef") == std::string::npos,
            "a build id is hexadecimal digits, two a byte", all);
    if (read.refusal.empty()) {
        std::string longer(all);
        longer.append(64, '\x5a');
        const library_image_reading read_longer = read_library_image(std::as_bytes(std::span(longer.data(), longer.size())));
        require(read_longer.refusal.empty() && read_longer.build_id == read.build_id, "what follows a whole file is not read", all);
    }
    return 0;
}
