// File-dialog filters: the system writes "Description|*.htm;*.html|All files|*.*"; Qt wants
// "Description (*.htm *.html *.HTM *.HTML);;All files (*)". File names on Linux are case-sensitive,
// so each pattern is offered in both letter cases, and "*.*" becomes "*" (it would hide files without a dot).
#pragma once

#include <string>

namespace dravik {

std::string to_qt_file_filter(const std::string& system_filter);

// The entry of the converted filter that the dialog starts on: pair `filter_index` counted from 1,
// where 0 means the first too; "" when the filter has no such pair.
std::string qt_selected_filter(const std::string& system_filter, int filter_index);

}  // namespace dravik
