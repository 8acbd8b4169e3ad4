// The recording steps around a command that changes the shown document: the macro recorder's
// snapshot before the change and its step after it (both only while a macro is recorded), and the
// undo record with the refresh of the Undo menu.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "editor/open_documents.h"
#include "editor/undo_record.h"
#include "shared/text_difference.h"

namespace dravik {

void take_macro_snapshot(open_documents& documents, const std::string& caption);
void record_macro_step(open_documents& documents);

// The undo record of a change at `start` that put `inserted` where `removed` stood.
clsundo undo_step(std::size_t start, std::string_view inserted, std::string_view removed, std::string caption);
// The same for a change found by comparing two versions, taking over its texts: after a rewrite of
// a whole page they are page-sized.
clsundo undo_step(text_change change, std::string caption);

}  // namespace dravik
