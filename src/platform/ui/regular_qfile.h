// Opening a regular file as a QFile by its path's own bytes.
#pragma once

#include <string>

class QFile;

namespace dravik {

// Opens `file` for reading on the regular file at `path` (a QFile's name is text, which not every
// path is). Never waits on what is no regular file, as opening a pipe put at the name would.
bool open_regular_qfile(QFile& file, const std::string& path);

}  // namespace dravik
