#include "tools/ui/cleanup_commands.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "shared/ui/widget_update_lock.h"

namespace dravik {

cleanup_commands::cleanup_commands(QWidget* owner, open_documents& documents, const tag_dictionary& tags,
                                   bool& suppress_editor_events, QWidget* code_editor, dravik::prompts& prompts,
                                   std::function<dialog_look()> look, command_registry& commands)
    : owner_(owner),
      redraw_lock_(make_widget_update_lock()),
      services_{documents, tags, suppress_editor_events, redraw_lock_, code_editor, prompts},
      look_(std::move(look)) {
    commands.add("mnucleanup_click", [this] { mnucleanup_Click(); });
}

void cleanup_commands::mnucleanup_Click() {
    if (!window_) {
        window_ = new cleanuphtml(owner_, services_, look_());
        const QScreen* screen = owner_ && owner_->screen() ? owner_->screen() : QGuiApplication::primaryScreen();
        if (screen)
            window_->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window_->size(),
                                                     screen->availableGeometry()));
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace dravik
