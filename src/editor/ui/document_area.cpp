#include "editor/ui/document_area.h"

#include <QVBoxLayout>

#include <exception>

#include "editor/document_commands.h"
#include "editor/undo_commands.h"
#include "editor/ui/document_tab_bar.h"
#include "platform/ui/code_editor.h"

namespace dravik {

document_area::document_area(QWidget* parent, menu_bars& bars, dravik::prompts& prompts, std::string program_folder,
                             command_registry& commands)
    : QWidget(parent), editor_(new code_editor(this)), tabs_(new document_tab_bar(this)) {
    editor_->setObjectName(QStringLiteral("editbox"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(editor_, 1);
    column->addWidget(tabs_);

    document_hooks hooks;
    hooks.set_editing_controls = [this](bool on) { editor_->setVisible(on); };
    documents_ = std::make_unique<open_documents>(
        document_services{*editor_, *tabs_, bars, prompts, std::move(program_folder)}, std::move(hooks));
    // A click is an event: what goes wrong in the switch is told, never thrown out of it.
    tabs_->set_switch_handler([this, &prompts](int tab) {
        try {
            documents_->ebtab_TabClick(tab);
        } catch (const std::exception& error) {
            prompts.show(error.what());
        }
        editor_->setFocus();
    });
    register_document_commands(commands, *documents_);
    register_undo_commands(commands, *documents_);
}

// The widgets go first: their last events must not reach documents already gone.
document_area::~document_area() {
    delete tabs_;
    delete editor_;
}

}  // namespace dravik
