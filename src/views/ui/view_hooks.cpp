#include "views/ui/view_hooks.h"

#include "editor/document_hooks.h"
#include "editor/editbox_hooks.h"
#include "views/ui/view_switches.h"

namespace dravik {

void connect_view_hooks(view_switches& views, document_hooks& documents, editbox_hooks& editbox) {
    documents.view_mode = [&views] { return views.view_mode(); };
    documents.switch_to_preview_view = [&views] { views.switch_to_preview_view(); };
    documents.switch_to_split_view = [&views] { views.switch_to_split_view(); };
    // A document opened after the last one closed shows the editor only where the view has it.
    documents.set_editing_controls = [show = documents.set_editing_controls, &views](bool on) {
        show(on);
        views.set_editing_controls(on);
    };
    // The pictures and pages beside the new name resolve now: the preview shows them at once.
    documents.saved_as = [&views] { views.refresh_now(); };
    documents.document_closed = [&views] { views.document_closed(); };
    editbox.view_mode = [&views] { return views.view_mode(); };
    editbox.refresh_split_preview = [&views] { views.text_changed(); };
}

}  // namespace dravik
