/*
 * Creates the property panel and ties it to the shown document, the editor's key handling and the
 * side panel. Control reaches the panel through the fill_properties_panel hook, and its edits go
 * back out through record_change into the undo records. A small event filter copies the side
 * panel's visibility and enabled state.
 */
#include "inspector/ui/property_panel_wiring.h"

#include <QEvent>

#include "editor/open_documents.h"
#include "editor/recorded_edit.h"
#include "editor/undo_commands.h"
#include "editor/ui/document_area.h"
#include "editor/ui/editbox_handling.h"
#include "platform/ui/code_editor.h"
#include "shared/file_pickers.h"

namespace dravik {

namespace {

// Keeps the panel shown, hidden, enabled and disabled as the side panel is.
class side_panel_follower : public QObject {
public:
    // The follower is also the QObject parent, so this filter is deleted with the panel it drives.
    side_panel_follower(QWidget& leader, QWidget& follower) : QObject(&follower), follower_(follower) {
        leader.installEventFilter(this);
        // isHidden() tells only whether the leader itself was hidden, so a leader whose window is
        // not shown yet still counts as shown.
        follower_.setVisible(!leader.isHidden());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto& leader = static_cast<QWidget&>(*watched);
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            follower_.setVisible(!leader.isHidden());
        else if (event->type() == QEvent::EnabledChange)
            follower_.setEnabled(leader.isEnabled());
        return false;
    }

private:
    QWidget& follower_;
};

}  // namespace

property_panel* add_property_panel(const property_panel_wiring& wiring) {
    open_documents& documents = wiring.area.documents();
    // The initialisers go by position, and three of the callbacks share the type
    // std::function<std::string()>, so swapping them would still compile.
    property_panel_services services{
        wiring.area.editor(),
        wiring.dictionary,
        wiring.editing.attribute_lists(),
        wiring.editing.switches(),
        wiring.state,
        wiring.asker,
        wiring.pictures,
        [&dialog = wiring.editdialog] { return browse_html_file(dialog); },
        wiring.choose_colour,
        [&documents] {
            const clscodewindow* shown = documents.shown_document();
            return shown ? shown->FILENAME : std::string();
        },
        [&documents](text_change change, const std::string& caption) {
            push_undo_record(documents, undo_step(std::move(change), caption));
        },
    };
    auto* panel = new property_panel(&wiring.surface, std::move(services));
    new side_panel_follower(wiring.side_panel, *panel);
    // With the panel as context object, the connection ends if the panel is destroyed first.
    QObject::connect(&wiring.area, &QObject::destroyed, panel, [panel] { panel->detach_from_text(); });
    wiring.editing.hooks().fill_properties_panel = [panel] { panel->fill_properties_panel(); };
    return panel;
}

}  // namespace dravik
