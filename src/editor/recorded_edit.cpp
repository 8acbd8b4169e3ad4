#include "editor/recorded_edit.h"

#include <utility>

namespace dravik {

void take_macro_snapshot(open_documents& documents, const std::string& caption) {
    const document_hooks& hooks = documents.hooks();
    if (hooks.macro_recording()) hooks.take_macro_snapshot(caption);
}

void record_macro_step(open_documents& documents) {
    const document_hooks& hooks = documents.hooks();
    if (hooks.macro_recording()) hooks.record_macro_step();
}

clsundo undo_step(std::size_t start, std::string_view inserted, std::string_view removed, std::string caption) {
    return clsundo{std::string(inserted), std::string(removed), static_cast<std::int32_t>(start), std::move(caption)};
}

clsundo undo_step(text_change change, std::string caption) {
    return clsundo{std::move(change.inserted), std::move(change.removed), static_cast<std::int32_t>(change.start),
                   std::move(caption)};
}

}  // namespace dravik
