// Copying a file the program supplies (a bullet or spacer image, a table style's image, the page's
// icon) into a folder of the user's, written as every generated file is: by its name alone.
#pragma once

#include <string>

namespace dravik {

// Copies the regular file `source` to `destination`, replacing the name `destination` only (a link
// there is replaced, not followed; another hard link of the old file keeps its bytes). "" when
// done, else the reason. A destination that already is the source is left as it is.
std::string copy_generated_file(const std::string& source, const std::string& destination);

}  // namespace dravik
