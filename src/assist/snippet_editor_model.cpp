/*
 * Keeps a working copy of one snippet, its text and name, beside the list of names read from the
 * store. Selecting fills the copy, edits touch only the copy, and saving writes it to the store
 * and rereads the list. The selection is an index into that list, so code that changes the list
 * also clears or recomputes it.
 */
#include "assist/snippet_editor_model.h"

#include <algorithm>

namespace dravik {

void snippet_editor_model::load() {
    store_.ensure_folder();
    reload_names();
    if (!names_.empty()) select(0);
}

void snippet_editor_model::reload_names() {
    names_ = store_.names();
    selected_.reset();
}

void snippet_editor_model::select(std::size_t index) {
    if (index >= names_.size()) return;
    selected_ = index;
    code_ = store_.read(names_[index]).value_or("");
    name_ = names_[index];
}

void snippet_editor_model::start_new() {
    selected_.reset();
    code_.clear();
    name_.clear();
}

bool snippet_editor_model::save() {
    if (!accept_name()) return false;
    std::optional<std::string_view> previous;
    // This views a string inside the name list, so it must be used before reload_names replaces
    // that list.
    if (selected_) previous = names_[*selected_];
    const snippet_result saved = store_.save(name_, code_, previous);
    if (!saved.ok) ui_.show(saved.message, message_icon::warning);
    // Reread after a failure too: when only removing the old name's file failed, both names now
    // exist.
    reload_names();
    auto same = std::find(names_.begin(), names_.end(), name_);
    if (same != names_.end()) selected_ = static_cast<std::size_t>(same - names_.begin());
    return saved.ok;
}

void snippet_editor_model::remove() {
    if (!selected_ || names_[*selected_].empty()) return;
    if (!store_.remove(names_[*selected_])) return;
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(*selected_));
    selected_.reset();
}

bool snippet_editor_model::accept_name() {
    std::optional<std::string> problem = snippet_name_problem(name_);
    if (problem) ui_.show(*problem, message_icon::warning);
    return !problem;
}

std::string snippet_text_for_box(std::string_view file_text) {
    std::string box;
    box.reserve(file_text.size());
    for (std::size_t i = 0; i < file_text.size(); ++i) {
        // CR LF and a lone CR each become one LF: "a\r\nb\rc" gives "a\nb\nc".
        if (file_text[i] == '\r') {
            if (i + 1 < file_text.size() && file_text[i + 1] == '\n') ++i;
            box += '\n';
        } else {
            box += file_text[i];
        }
    }
    return box;
}

std::string snippet_text_for_file(std::string_view box_text) {
    std::string file;
    file.reserve(box_text.size() + box_text.size() / 16);
    for (char c : box_text) {
        if (c == '\n') file += '\r';
        file += c;
    }
    return file;
}

}  // namespace dravik
