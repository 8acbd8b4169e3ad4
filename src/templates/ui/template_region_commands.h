// The commands a template's author runs by name: marking editable, optional and repeated
// regions, removing every marker, copying repeat entries, and checking the marker syntax.
#pragma once

#include <QObject>

#include <functional>
#include <string>

#include "editor/editor_switches.h"
#include "editor/open_documents.h"
#include "shared/hand_over_values.h"
#include "shared/ui/customize_form.h"
#include "shared/window_update_lock.h"
#include "shell/command_registry.h"
#include "templates/template_edit_texts.h"

namespace dravik {

struct template_region_services {
    QWidget* owner;  // the main window: its redrawing is locked, and it owns the prompt
    open_documents& documents;
    dravik::prompts& prompts;
    hand_over_values& hand_over;
    editor_switches& switches;
    window_update_lock& redraw;
    std::function<dialog_look()> look;
};

class template_region_commands {
public:
    // Registers the nine commands by their names.
    template_region_commands(template_region_services services, command_registry& commands);

    void mnuedittempl_click();
    void mnuopttempl_click();
    void mnureptempl_click();
    void mnuremtempl_click();
    void mnurepentryafter_click();
    void mnurepentrybefore_click();
    void mnurepentrybegining_click();
    void mnurepentryend_click();
    void mnuchecktemplsyntax_click();

private:
    void mark_region(region_kind kind, const std::string& caption);
    void insert_repeat_entry(entry_placement placement);
    // One undo record of the change from `before` to the shown text; an empty one at `caret` when
    // nothing changed.
    void push_change(const std::string& before, std::size_t caret, const std::string& caption);
    editor& shown() { return services_.documents.text_editor(); }

    template_region_services services_;
};

}  // namespace dravik
