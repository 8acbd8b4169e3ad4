// A file's name as a list or a field shows it: its bytes decoded as UTF-8, what is no UTF-8 as a
// replacement mark, and nothing that could rearrange or break the line it stands on.
#pragma once

#include <QString>

#include <string_view>

namespace dravik {

// A control character shows as its picture (a line break as "␊"); a character that changes the
// direction of the text after it (an override, an embedding, an isolate) shows as a replacement
// mark, so "a\u202Elmth.exe" cannot pass for "aexe.html".
QString shown_file_name(std::string_view bytes);

}  // namespace dravik
