// The views on the document editor's hooks: the view mode it asks for, the switches a document
// tab switch runs again, and the preview following the text.
#pragma once

namespace dravik {

struct document_hooks;
struct editbox_hooks;
class view_switches;

void connect_view_hooks(view_switches& views, document_hooks& documents, editbox_hooks& editbox);

}  // namespace dravik
