// The side panel's trees and buttons in the main window: tied to the code editor, the property
// panel's refill and the window's redrawing lock.
#pragma once

#include "inspector/inspector_state.h"
#include "inspector/ui/side_panel_pages.h"
#include "inspector/ui/tag_inspector.h"
#include "platform/prompts.h"
#include "shared/tag_dictionary.h"
#include "shared/window_update_lock.h"

class QWidget;

namespace dravik {

class document_area;
class editbox_handling;
class side_panel;

struct side_panel_wiring {
    side_panel& panel;
    document_area& area;
    editbox_handling& editing;
    const tag_dictionary& dictionary;
    inspector_state& state;
    window_update_lock& redraw_lock;
    QWidget& window;
    prompts& asker;
};

struct side_panel_handlers {
    tag_inspector* tags = nullptr;
    side_panel_pages* pages = nullptr;
};

// Both live as long as the panel.
side_panel_handlers add_side_panel_handlers(const side_panel_wiring& wiring);

}  // namespace dravik
