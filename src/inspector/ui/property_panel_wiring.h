// The property panel in the main window: filled by the code editor's keys, shown beside the
// side panel, writing into the shown document.
#pragma once

#include <functional>
#include <string>

#include "inspector/inspector_state.h"
#include "inspector/ui/property_panel.h"

namespace dravik {

class common_file_dialog;
class document_area;
class editbox_handling;

struct property_panel_wiring {
    QWidget& surface;
    // The panel is shown, hidden, enabled and disabled with this one.
    QWidget& side_panel;
    document_area& area;
    editbox_handling& editing;
    const tag_dictionary& dictionary;
    inspector_state& state;
    prompts& asker;
    common_file_dialog& editdialog;
    picture_lookup pictures;
    std::function<std::string()> choose_colour;
};

// Builds the panel on the surface and hooks it to the editor's key handling.
property_panel* add_property_panel(const property_panel_wiring& wiring);

}  // namespace dravik
