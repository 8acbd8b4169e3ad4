// Hands the code editor control's events to the system's handlers.
#pragma once

namespace dravik {

class code_editor;
class editbox_events;

// From here on every key, change, mouse release and focus of `editbox` runs `handlers`, which
// must live as long as the control.
void connect_editbox_events(code_editor& editbox, editbox_events& handlers);

}  // namespace dravik
