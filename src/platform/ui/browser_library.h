// The library the browser lives in (browser_control), loaded from the program's own folder the
// first time a view starts its browser, once for the process.
#pragma once

#include <string>

#include "platform/ui/browser_control.h"

namespace dravik {

struct browser_library {
    // Makes a browser; null when the library could not be loaded.
    make_browser_function make = nullptr;
    // Why it could not be, a sentence for the user.
    std::string failure;
};

// The library, loaded and set up with `setup` on the first call; every later call answers the same.
// A library already in the process (a test program linked with it) is used as it is.
const browser_library& load_browser_library(const browser_setup& setup);

// The library's file name, beside the executable.
inline constexpr const char* browser_library_file = "libdravik_browser.so";

// The build id (library_image) of the library this program was linked beside, recorded as the
// program was linked; a library of any other build, however alike its entry points, is not
// loaded. Given by the program before a view first starts its browser.
void expect_browser_build(std::string build_id);

// Loads the library in `folder` and sets it up. Code loaded into the program must be no easier to
// replace than the program itself: the library is read through a descriptor opened without
// following a link, and only when it is a regular file of the owner of the program's file at
// `program` (or root's) that no one else may write unless that file is as open. It must be whole
// and of the build `build_id` (library_image): what is checked and loaded is a sealed copy of
// the file, which nothing written to the file afterwards reaches.
browser_library load_browser_library_from(const std::string& folder, const std::string& program, const std::string& build_id,
                                          const browser_setup& setup);

}  // namespace dravik
