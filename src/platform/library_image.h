// What a shared library's file must be before the loader maps it: a library of this system whose
// every segment lies within the file, and which names the build it came from.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace dravik {

struct library_image_reading {
    // Why the file may not be loaded, a phrase for the user ("it is cut short"); "" when it may.
    std::string refusal;
    // Its build id (the linker's note of a hash of what it linked), in lower-case hexadecimal:
    // two builds of the library differ in it however alike their entry points are. "" when
    // refused.
    std::string build_id;
};

// Reads the whole file `bytes` as the loader would read it. The loader maps each segment from the
// file, and a segment reaching past the file's end (a file cut short by an interrupted copy or
// unpacking) is found only when a page of it is first touched, as a bus error that ends the
// program; so a header or segment not wholly in `bytes` refuses the file, as does a file of
// another kind, class, byte order or machine than the program's, and one without a build id.
library_image_reading read_library_image(std::span<const std::byte> bytes);

}  // namespace dravik
