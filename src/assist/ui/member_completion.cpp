/*
 * Offers member names when a dot is typed. The three public methods differ only in the source they
 * ask; run does the rest: it finds the word before the caret, brings the kept state up to date
 * with the list, lets the source change that state and copies the result back into the list. The
 * state survives between calls, so sources called in turn for one dot build on each other.
 */
#include "assist/ui/member_completion.h"

#include "assist/ui/code_completion.h"
#include "assist/ui/completion_list.h"
#include "platform/ui/code_editor.h"
#include "shared/editor_text_mirror.h"
#include "shared/tag_recognition.h"

namespace dravik {

member_completion::member_completion(code_editor& editbox, code_completion& list, script_member_sources& sources)
    : editbox_(editbox), list_(list), sources_(sources) {}

template <typename source>
void member_completion::run(const std::string& typed, source fill_from) {
    if (typed != ".") return;
    const editor_text_mirror mirror(editbox_);
    // With the dot not yet in the text, the selection's start stands directly behind the word.
    const std::string word = get_word_before(mirror, static_cast<std::ptrdiff_t>(editbox_.selection().start));

    // The items stay as the source before this one in the same dot left them.
    state_.visible = list_.list_visible();
    // Visibility and mode are read afresh, since the list may have changed after the last run.
    // Focus is a request by the source, so an old one must not linger.
    state_.autocomplete_mode = list_.autocomplete_mode();
    state_.focused = false;
    fill_from(word, state_);

    std::vector<completion_item> items;
    items.reserve(state_.items.size());
    for (const std::string& text : state_.items) items.push_back({text});
    // The rows are replaced even when the source left the items as they were.
    list_.fill(std::move(items));
    list_.set_autocomplete_mode(state_.autocomplete_mode);
    completion_list& shown = list_.autoclv();
    if (state_.visible) shown.show();
    shown.raise();
    if (state_.focused) list_.focus_list();
}

void member_completion::autocomplete_javascript_builtin_members(const std::string& typed) {
    run(typed, [this](const std::string& word, member_list_state& state) {
        sources_.autocomplete_javascript_builtin_members(word, state);
    });
}

void member_completion::autocomplete_javascript_object_members(const std::string& typed) {
    run(typed, [this](const std::string& word, member_list_state& state) {
        sources_.autocomplete_javascript_object_members(word, state);
    });
}

void member_completion::autocomplete_dom_members(const std::string& typed) {
    run(typed, [this](const std::string& word, member_list_state& state) {
        sources_.autocomplete_dom_members(word, state);
    });
}

// The lambdas hold a reference, so `members` must outlive the hooks.
void connect_member_hooks(completion_hooks& hooks, member_completion& members) {
    hooks.autocomplete_javascript_builtin_members = [&members](const std::string& typed) {
        members.autocomplete_javascript_builtin_members(typed);
    };
    hooks.autocomplete_javascript_object_members = [&members](const std::string& typed) {
        members.autocomplete_javascript_object_members(typed);
    };
    hooks.autocomplete_dom_members = [&members](const std::string& typed) {
        members.autocomplete_dom_members(typed);
    };
}

}  // namespace dravik
