/*
 * Registers a factory that builds the clean-up window on request and centres it on the parent's
 * screen, or the primary one. The services are put together once for all windows, while the look
 * is asked for anew each time.
 */
#include "tools/ui/cleanup_commands.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "shared/ui/widget_update_lock.h"

namespace dravik {

// services_ is built from redraw_lock_, so the lock must stay declared before it.
cleanup_commands::cleanup_commands(open_documents& documents, const tag_dictionary& tags,
                                   bool& suppress_editor_events, QWidget* code_editor, dravik::prompts& prompts,
                                   std::function<dialog_look()> look, dialog_interface& dialogs)
    : redraw_lock_(make_widget_update_lock()),
      services_{documents, tags, suppress_editor_events, redraw_lock_, code_editor, prompts},
      look_(std::move(look)) {
    // The callback uses this object's members, so the object must outlive any request for the
    // dialog.
    dialogs.register_dialog("cleanuphtml", [this](QWidget* parent, const dialog_parameters&) -> QWidget* {
        auto* window = new cleanuphtml(parent, services_, look_());
        const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
        if (screen)
            window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                                    screen->availableGeometry()));
        return window;
    });
}

}  // namespace dravik
