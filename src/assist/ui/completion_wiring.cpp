/*
 * Fills the editor's completion hooks with small lambdas that forward to one code_completion
 * object. The hooks for members after a dot are not set here; connect_member_hooks sets those.
 */
#include "assist/ui/completion_wiring.h"

#include "assist/ui/code_completion.h"
#include "editor/editbox_hooks.h"
#include "platform/key_codes.h"

namespace dravik {

void connect_code_completion(completion_hooks& hooks, code_completion& completion) {
    code_completion* c = &completion;
    hooks.list_visible = [c] { return c->list_visible(); };
    // The explanation box never stays without its list.
    hooks.hide_list = [c] { c->hide_list_and_explanation(); };
    hooks.hide_list_and_explanation = [c] { c->hide_list_and_explanation(); };
    hooks.clear_list = [c] { c->clear_list(); };
    hooks.show_list = [c] { c->show_list(); };
    hooks.place_list_at_caret = [c] { c->place_at_caret(); };
    hooks.focus_list = [c] { c->focus_list(); };
    hooks.autoc_complete_at_caret = [c] { c->autoc_complete_at_caret(); };
    // Accepting is done by handing the list's key-press handler an Enter, as if the user had
    // pressed it there.
    hooks.accept_selected_item = [c] { c->autoclv_KeyPress(key_codes::enter); };
    hooks.autoc_show_tags = [c] { c->autoc_show_tags(); };
    hooks.autoc_show_values = [c](std::int32_t caret, int tag, const std::string& attribute) {
        c->autoc_show_values(caret, tag, attribute);
    };
    hooks.autoc_add_item = [c](const std::string& text, const std::string& source, int tag, int slot) {
        c->autoc_add_item(text, source, tag, slot);
    };
    hooks.autocomplete_select_matching_item = [c](std::int32_t caret) {
        // A negative caret is dropped before the cast: as an unsigned size, -1 would turn into the
        // largest value instead of staying recognisable as no position.
        if (caret >= 0) c->autocomplete_select_matching_item(static_cast<std::size_t>(caret));
    };
    hooks.auto_close_tag = [c] { return c->auto_close_tag(); };
}

}  // namespace dravik
