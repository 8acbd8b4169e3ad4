/*
 * Creates the tag inspector and the side panel pages and gives both the same editor, focus and
 * caret callbacks.
 */
#include "inspector/ui/side_panel_wiring.h"

#include <QPushButton>

#include "editor/ui/document_area.h"
#include "editor/ui/editbox_handling.h"
#include "platform/ui/code_editor.h"
#include "shell/ui/side_panel.h"

namespace dravik {

side_panel_handlers add_side_panel_handlers(const side_panel_wiring& wiring) {
    code_editor& editbox = wiring.area.editor();
    const auto focus_editor = [&editbox] { editbox.setFocus(); };
    // Held by reference, so the lambdas call whatever function a hook holds when they run, not the
    // one set now.
    editbox_hooks& hooks = wiring.editing.hooks();
    const auto caret_moved = [&hooks] { hooks.show_caret_position(); };
    side_panel_handlers made;
    made.tags = new tag_inspector({wiring.panel.tag_tree(), wiring.panel.refresh_button(), editbox, wiring.dictionary,
                                   wiring.state, wiring.editing.switches(), wiring.asker,
                                   // The property panel sets the hook after this runs.
                                   [&hooks] { hooks.fill_properties_panel(); }, focus_editor, caret_moved});
    // The trailing {} leaves site_new empty until set_site_new supplies it. The pages object makes
    // the panel its QObject parent, which deletes it.
    made.pages = new side_panel_pages(
        {wiring.panel, editbox, focus_editor, caret_moved, wiring.redraw_lock, &wiring.window, {}});
    return made;
}

}  // namespace dravik
