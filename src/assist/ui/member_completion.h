// The member lists after a "." typed in the code editor: the word before the caret goes through
// the member sources one at a time, as the key handling calls them, and what each leaves is put
// into the completion list.
#pragma once

#include <string>

#include "assist/member_list_state.h"
#include "assist/script_members.h"
#include "editor/editbox_hooks.h"

namespace dravik {

class code_completion;
class code_editor;

class member_completion {
public:
    member_completion(code_editor& editbox, code_completion& list, script_member_sources& sources);

    // Each does nothing unless `typed` is ".", which is not yet in the text.
    void autocomplete_javascript_builtin_members(const std::string& typed);
    void autocomplete_javascript_object_members(const std::string& typed);
    void autocomplete_dom_members(const std::string& typed);

    // One explanation per item of the last list filled from a data file.
    const std::vector<std::string>& member_explanations() const { return state_.member_explanations; }

private:
    template <typename source>
    void run(const std::string& typed, source fill_from);

    code_editor& editbox_;
    code_completion& list_;
    script_member_sources& sources_;
    // The sources' view of the list; the explanations outlive one dot.
    member_list_state state_;
};

// Lets the key handling's "." reach the member sources.
void connect_member_hooks(completion_hooks& hooks, member_completion& members);

}  // namespace dravik
